#include "game/levels/Level.h"
#include "platform/host/desktop/SizeOption.h"
#include "platform/reflect/Json.h"
#include "play/PlaySession.h"
#include "play/Script.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace hearthline {
namespace {

struct Options {
    std::string script;
    std::string dataFolder;
    std::string levelFile;
    std::string scene = "Intro";
    std::uint64_t seed = 1;
    std::string now = "2027-03-02T14:45:00";
    std::string size = "540x960";
};

Level ReadLevel(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw PlayError(path + " cannot be read");

    try {
        return FromJson<Level>(std::string(std::istreambuf_iterator<char>(file), {}));
    } catch (const DataError& error) {
        throw PlayError(path + ": " + error.what());
    }
}

void Play(const Options& options) {
    std::ifstream file;
    if (options.script != "-") file.open(options.script);
    if (!file) throw PlayError(options.script + " cannot be read");
    const std::optional<DateTime> now = DateTime::TryParse(options.now);
    if (!now) throw PlayError(options.now + " is not a date and time");

    PlaySession session(options.dataFolder);
    session.firstScene = options.scene;
    session.host.seed = options.seed;
    session.host.now = *now;
    session.host.screenSize = ParseScreenSize(options.size);
    if (!options.levelFile.empty()) session.ReplaceLevels(ReadLevel(options.levelFile));
    session.Start();

    if (RunScript(session, file.is_open() ? file : std::cin, std::cout) == ScriptEnd::Killed) {
        session.host.files.RemoveIfTemporary();
        std::_Exit(EXIT_SUCCESS);
    }
    PlaySession::Quit();
}

}  // namespace
}  // namespace hearthline

int main(int argumentCount, char** arguments) try {
    hearthline::Options options;
    CLI::App line("Plays Hearthline from a script, without a window; docs/scripted-play.md lists the commands.");
    line.option_defaults()->always_capture_default();
    line.add_option("SCRIPT", options.script, "A file, or - for standard input")->required();
    line.add_option("--data-dir", options.dataFolder, "Where the saves are (default: a fresh temporary folder)");
    line.add_option("--level", options.levelFile, "A level as JSON, played in place of whichever level starts");
    line.add_option("--scene", options.scene, "The first scene");
    line.add_option("--seed", options.seed, "Seeds every random source");
    line.add_option("--now", options.now, "The local date and time at the start");
    line.add_option("--size", options.size, "The screen in pixels");
    CLI11_PARSE(line, argumentCount, arguments);

    hearthline::Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "hearthline-play: " << error.what() << '\n';
    return EXIT_FAILURE;
}
