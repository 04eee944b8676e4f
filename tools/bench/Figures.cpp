/*
 * Keeps the benchmarks' results in one list for the whole process and prints them as a table with
 * verdicts. Note may be called again for each iteration, as the text in `what` is the key and the
 * latest value wins, moving to the end.
 */
#include "bench/Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace hearthline::Figures {
namespace {

std::vector<Figure> figures;

/// With two decimals at the most, since a target may be worked out in the run.
std::string Shown(double target) {
    // The decimal point stops the trimming: 80.00 becomes "80." and then "80", while 12.50 becomes
    // "12.5".
    std::string text = fmt::format("{:.2f}", target);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Verdict(const Figure& figure) {
    if (!figure.target) return "";
    return fmt::format("{} (at most {})", figure.value <= *figure.target ? "met" : "MISSED", Shown(*figure.target));
}

}  // namespace

void Note(const Figure& figure) {
    std::erase_if(figures, [&](const Figure& earlier) { return earlier.what == figure.what; });
    figures.push_back(figure);
}

void Print() {
    fmt::print("\n");
    for (const Figure& figure : figures) {
        fmt::print("{:<72}{:>9.{}f} {:<6}{}\n", figure.what, figure.value, figure.decimals, figure.unit,
                   Verdict(figure));
    }
}

}  // namespace hearthline::Figures
