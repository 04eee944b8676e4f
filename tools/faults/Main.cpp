/*
 * Reads the trial's name and plan from the command line, runs that trial and prints its figures.
 * An exception from it ends up as one message on the error stream and a failing exit code.
 */
#include "faults/Trials.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

int main(int argumentCount, char** arguments) try {
    using namespace hearthline;
    const std::map<std::string, std::string (*)(const TrialPlan&)> trials{
        {"monkey", TryMonkey},  {"clock", TryClock},     {"kills", TryKills},
        {"disks", TryBadDisks}, {"loading", TryLoading}, {"playing", TryPlaying},
    };

    std::string trial;
    TrialPlan plan;
    CLI::App line("Puts Hearthline through what can go wrong; docs/robustness.md describes the trials.");
    line.option_defaults()->always_capture_default();
    // Checking the name against the map's keys means that the lookup with at() below cannot miss.
    line.add_option("TRIAL", trial)->required()->check(CLI::IsMember(trials));
    line.add_option("--seed", plan.firstSeed, "The seed of the first round");
    line.add_option("--rounds", plan.rounds, "How many rounds")->check(CLI::PositiveNumber);
    line.add_option("--seconds", plan.seconds, "The game time of a round");
    line.add_option("--input", plan.input, "The one outside input to try");
    CLI11_PARSE(line, argumentCount, arguments);
    // The seed is left out here, because ForEachRound appends the one that failed.
    plan.again = fmt::format("{} {} --seconds {}", arguments[0], trial, plan.seconds);
    if (!plan.input.empty()) plan.again += " --input " + plan.input;

    const std::string figures = trials.at(trial)(plan);
    std::cout << trial << ": " << figures << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "hearthline-faults: " << error.what() << '\n';
    return EXIT_FAILURE;
}
