/*
 * Plays levels with bots of several styles and prints the results as a Markdown table. PrintReport
 * walks the range in rows, Measure plays the games of one level, and Tally::Add merges the levels
 * of a row before Row puts them into words. Win times are kept one by one until then, because a
 * median cannot be had from the medians of single levels.
 */
#include "campaign/Report.h"

#include "platform/core/Errors.h"

#include <fmt/core.h>
#include <algorithm>

namespace hearthline {
namespace {

constexpr int kLevelsPerRow = 10;
constexpr double kLeisurelyPace = 3;
/// Other games than those by which the builder chose the levels.
constexpr int kFirstGame = 100;
constexpr int kPercent = 100;

struct Tally {
    int levels = 0;
    int houses = 0;
    std::vector<double> winTimes;
    int leisurelyWins = 0;
    int carelessWins = 0;
    int carelessGames = 0;
    int idleLosses = 0;

    void Add(const Tally& other) {
        levels += other.levels;
        houses += other.houses;
        winTimes.insert(winTimes.end(), other.winTimes.begin(), other.winTimes.end());
        leisurelyWins += other.leisurelyWins;
        carelessWins += other.carelessWins;
        carelessGames += other.carelessGames;
        idleLosses += other.idleLosses;
    }
};

Tally Measure(Arena& arena, int index, int carelessGames) {
    const Level& level = At(arena.Campaign(), index);
    Tally tally{1, SizeOf(level.houses)};

    // A brisk game that is not won leaves no time, so the number of times is also the number of
    // wins.
    if (const Arena::Result brisk = arena.Play(level, index, {}); brisk.IsWon()) tally.winTimes = {brisk.seconds};
    tally.leisurelyWins = arena.Play(level, index, {Bot::Style::Competent, kLeisurelyPace}).IsWon() ? 1 : 0;
    // Only a real loss counts; a game that ends neither won nor lost adds nothing.
    tally.idleLosses = arena.Play(level, index, {Bot::Style::Idle}).IsLost() ? 1 : 0;

    // The tally's own count drives the loop, so it ends equal to the games played and gives each
    // game another number: 100, 101 and so on.
    for (; tally.carelessGames < carelessGames; ++tally.carelessGames) {
        if (arena.Play(level, index, Bot::Careless(kFirstGame + tally.carelessGames)).IsWon()) ++tally.carelessWins;
    }
    return tally;
}

// Takes the tally by value, since it sorts the times. For an even number of them the median is the
// upper of the middle two: of 20, 30, 40 and 50 it is 40.
std::string Row(const std::string& levels, Tally tally) {
    std::vector<double>& times = tally.winTimes;
    std::sort(times.begin(), times.end());
    const std::string seconds =
        times.empty() ? "-"
                      : fmt::format("{:.0f} ({:.0f}-{:.0f})", times[times.size() / 2], times.front(), times.back());

    // The factor 1.0 keeps the fraction, so 45 houses on 10 levels give 4.5. The percentage is cut
    // to a whole number, 7 wins of 30 giving 23%, and the max avoids dividing by zero when no
    // careless games were asked for.
    return fmt::format("| {} | {:.1f} | {} | {} | {} | {}% | {} |\n", levels, 1.0 * tally.houses / tally.levels,
                       times.size(), seconds, tally.leisurelyWins,
                       kPercent * tally.carelessWins / std::max(tally.carelessGames, 1), tally.idleLosses);
}

}  // namespace

void PrintReport(Arena& arena, int first, int last, int carelessGames, bool eachLevel) {
    std::string table =
        "| levels | houses | bot wins | seconds: median (range) | leisurely bot wins | careless bot wins | idling "
        "loses |\n"
        "|---|---|---|---|---|---|---|\n";

    // Rows are counted from the first level asked for, not from round tens: first 4 and last 20
    // give 5-14 and 15-20.
    for (int row = first; row < last; row += kLevelsPerRow) {
        const int end = std::min(row + kLevelsPerRow, last);
        Tally sum;
        for (int index = row; index < end; ++index) {
            const Tally tally = Measure(arena, index, carelessGames);
            if (eachLevel) fmt::print("{}", Row(std::to_string(index + 1), tally));
            sum.Add(tally);
        }
        table += Row(fmt::format("{}-{}", row + 1, end), sum);
    }
    fmt::print("{}", table);
}

}  // namespace hearthline
