#pragma once

#include <optional>
#include <string>

namespace hearthline {

/// One line of the table that ends a run of the benchmarks.
struct Figure {
    std::string what;
    double value = 0;
    std::string unit;
    /// The most that it should be.
    std::optional<double> target;
    int decimals = 0;
};

namespace Figures {

/// It takes the place of an earlier figure for the same thing.
void Note(const Figure& figure);
void Print();

}  // namespace Figures

}  // namespace hearthline
