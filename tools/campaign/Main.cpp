/*
 * Turns the command line into one run that prints its result: the level database, rebuilt or
 * tidied, a table of how bots fare, or a drawing. main fills the options and hands them to Run,
 * which sets up a headless game and an arena and then picks the printer. Building and tidying work
 * on a copy of the campaign and print it whole at the end, so levels outside the chosen range are
 * in the text too.
 */
#include "app/classes/Classes.h"
#include "campaign/Builder.h"
#include "campaign/Report.h"
#include "campaign/Writers.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/LevelDatabase.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/host/headless/HeadlessHost.h"

#include <CLI/CLI.hpp>

namespace hearthline {
namespace {

struct Options {
    std::string command;
    int first = 1;
    // Both ends count from 1 and are included. Zero means that no last level was asked for; the
    // option's check refuses a typed 0.
    int last = 0;
    std::uint64_t seed = 1;
    int carelessGames = 10;
    bool eachLevel = false;
};

void PrintRebuilt(Arena& arena, const Options& options) {
    const HouseData& common = DatabaseLoader::LevelDatabase->commonHouse;
    const int last = options.last > 0 ? options.last : kCampaignLevels;
    std::vector<Level> levels = arena.Campaign();
    // Makes room for levels past the present end but never drops one: with --last 5 the later
    // levels stay as they were.
    levels.resize(static_cast<std::size_t>(std::max(SizeOf(levels), last)));

    // Hand-made levels are skipped even when --first names one of them.
    for (int index = std::max(options.first - 1, kHandMadeLevels); index < last; ++index) {
        levels[index] = BuildLevel(arena, common, index, options.seed);
    }
    fmt::print("{}", DatabaseText(levels, common));
}

void PrintTidied(Arena& arena, const Options& options) {
    std::vector<Level> levels = arena.Campaign();
    const int last = options.last > 0 ? std::min(options.last, SizeOf(levels)) : SizeOf(levels);

    for (int index = options.first - 1; index < last; ++index) {
        // Each house is measured as the game draws it, on the screen of a phone upright.
        const PhoneView phone(arena.Start(levels[index], index));
        if (Tidy(levels[index], arena.Shapes(), options.seed, &phone)) continue;

        // What is still wrong goes to stderr, so that stdout holds nothing but the database.
        // Levels are counted from 1 here, but houses inside the fault texts from 0.
        std::vector<std::string> faults;
        Survey survey(arena.Shapes(), levels[index].impediment);
        survey.SeenOn(phone);
        survey.Flaws(Survey::PlacesOf(levels[index]), &faults);
        for (const std::string& fault : faults) fmt::print(stderr, "level {}: {}\n", index + 1, fault);
    }
    fmt::print("{}", DatabaseText(levels, DatabaseLoader::LevelDatabase->commonHouse));
}

void Run(const Options& options) {
    // Thousands of games have too much to say.
    Log::SetSink([](LogLevel, std::string_view) {});
    AddAllClasses();
    HeadlessHost host;
    // Locals are destroyed in reverse order, so the arena goes before the runtime, and the runtime
    // before its host.
    const Runtime runtime(host);
    Arena arena;

    if (options.command == "build") return PrintRebuilt(arena, options);
    if (options.command == "tidy") return PrintTidied(arena, options);
    if (options.command == "sheet") return fmt::print("{}", ContactSheet(arena.Campaign(), arena.Shapes()));

    const int last = options.last > 0 ? options.last : SizeOf(arena.Campaign());
    // PrintReport counts from 0 and stops short of its end: --first 11 --last 20 becomes 10 and
    // 20.
    PrintReport(arena, options.first - 1, last, options.carelessGames, options.eachLevel);
}

}  // namespace
}  // namespace hearthline

int main(int argc, char** argv) {
    hearthline::Options options;
    CLI::App app("Builds and measures the campaign. Each command prints its result.");
    app.add_option(
           "command", options.command,
           "build: the level database with its generated levels made anew\n"
           "tidy: the level database with misplaced houses nudged into place, from the first level to the last\n"
           "report: how bots fare\n"
           "sheet: all boards as one SVG drawing")
        ->required()
        ->check(CLI::IsMember({"build", "tidy", "report", "sheet"}));
    app.add_option("--first", options.first, "The first level to build, tidy or report on")->check(CLI::PositiveNumber);
    app.add_option("--last", options.last, "The last")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Another seed gives other levels");
    app.add_option("--games", options.carelessGames, "How often the careless bot plays each level");
    app.add_flag("--each", options.eachLevel, "Report each level as well");
    // A bad option or a call for help returns from main here, with the parser's own exit code.
    CLI11_PARSE(app, argc, argv);

    try {
        hearthline::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
