/*
 * Runs the game from a script and the command line, without a window. The options are parsed
 * first, then Play opens the streams, locks a named data folder and sets up the session before
 * starting it. The script then drives the session and decides how it ends: a normal end quits the
 * game and may write the sound, while a kill leaves at once. Failures thrown on the way reach
 * main, which prints them and returns a failure code.
 */
#include "platform/audio/Wave.h"
#include "platform/host/desktop/SizeOption.h"
#include "platform/host/native/FolderLock.h"
#include "platform/reflect/Json.h"
#include "play/PlaySession.h"
#include "play/Script.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

namespace hearthline {
namespace {

// An empty string means that the option was not given; Play tests for that before it uses the data
// folder, assets, level, pointer log or sound file.
struct Options {
    std::string script;
    std::string dataFolder;
    std::string assetFolder;
    std::string level;
    std::string pointerLog;
    std::string soundFile;
    std::string scene = "Intro";
    std::uint64_t seed = 1;
    std::string now = "2027-03-02T14:45:00";
    std::string size = "540x960";
    std::string insets = "0,0,0,0";
    bool draw = false;
};

/// A level's number in the campaign, or a file that holds one level as the level database writes it.
void ChooseLevel(PlaySession& session, const std::string& level) {
    int number = 0;
    const char* end = level.data() + level.size();
    // The whole text must be a number: "12" is level 12, while "12.json" stops at the dot and is
    // opened as a file. So is a number too large for an int.
    if (const auto [stop, fault] = std::from_chars(level.data(), end, number); fault == std::errc() && stop == end) {
        return session.StartAtLevel(number);
    }

    std::ifstream file(level);
    if (!file) throw PlayError(level + " cannot be read");
    session.AddLevel(std::string(std::istreambuf_iterator<char>(file), {}), level);
}

void Play(const Options& options) {
    std::ifstream file;
    if (options.script != "-") file.open(options.script);
    // A stream that was never opened is still good, so "-" passes this test, and is_open later
    // selects standard input.
    if (!file) throw PlayError(options.script + " cannot be read");
    const std::optional<DateTime> now = DateTime::TryParse(options.now);
    if (!now) throw PlayError(options.now + " is not a date and time");

    // Declared before the session, which keeps a pointer to it, so that it outlives the session.
    // Without the option it stays unopened and passes the check below.
    std::ofstream pointerLog;
    if (!options.pointerLog.empty()) pointerLog.open(options.pointerLog);
    if (!pointerLog) throw PlayError(options.pointerLog + " cannot be written");

    // Held until the session has ended and written all it had to. A temporary folder is no other game's.
    std::optional<FolderLock> lock;
    if (!options.dataFolder.empty()) lock.emplace(options.dataFolder);
    PlaySession session(options.dataFolder);
    if (!options.assetFolder.empty()) session.host.assetFolders = {options.assetFolder};
    if (pointerLog.is_open()) session.pointerLog = &pointerLog;
    session.drawsEveryFrame = options.draw;
    session.firstScene = options.scene;
    session.host.seed = options.seed;
    session.host.now = *now;
    session.host.sound.capture = !options.soundFile.empty();
    session.host.screenSize = ParseScreenSize(options.size);
    // The insets are parsed against the screen size, which must therefore be set first.
    session.host.safeInsets = ParseInsets(options.insets, session.host.screenSize);
    if (!options.level.empty()) ChooseLevel(session, options.level);
    session.Start();

    if (RunScript(session, file.is_open() ? file : std::cin, std::cout) == ScriptEnd::Killed) {
        session.host.files.RemoveIfTemporary();
        // _Exit runs no destructors, which is why the temporary folder is removed by hand just
        // before. Neither Quit nor the writing of the sound file is reached.
        std::_Exit(EXIT_SUCCESS);
    }
    PlaySession::Quit();
    if (session.host.sound.capture) WriteWave(options.soundFile, session.host.sound.samples);
}

}  // namespace
}  // namespace hearthline

int main(int argumentCount, char** arguments) try {
    hearthline::Options options;
    CLI::App line("Plays Hearthline from a script, without a window; docs/scripted-play.md lists the commands.");
    // Options copy these defaults when they are added, so this must come before the first
    // add_option for the help to show each field's initial value.
    line.option_defaults()->always_capture_default();
    line.add_option("SCRIPT", options.script, "A file, or - for standard input")->required();
    line.add_option("--data-dir", options.dataFolder, "Where the saves are (default: a fresh temporary folder)");
    line.add_option("--assets", options.assetFolder,
                    "Where the game's assets are (default: those of the tree it was built from)")
        ->check(CLI::ExistingDirectory);
    line.add_option("--level", options.level,
                    "A level of the campaign by its number, or a file that holds a level as the level database "
                    "writes it, which is played after the campaign's last; the player starts at that level");
    line.add_option("--scene", options.scene, "The first scene");
    line.add_option("--seed", options.seed, "Seeds every random source");
    line.add_option("--now", options.now, "The local date and time at the start");
    line.add_option("--size", options.size, "The screen in pixels");
    line.add_option("--insets", options.insets, "Pixels that a notch or a system bar hides: TOP,RIGHT,BOTTOM,LEFT");
    line.add_option("--pointer-log", options.pointerLog, "A file for what the pointer does, frame by frame");
    line.add_option("--sound", options.soundFile, "A WAV file for all that is heard");
    line.add_flag("--draw", options.draw, "Draw every frame as the desktop does, off the screen");
    try {
        line.parse(argumentCount, arguments);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but exit prints the text and gives 0
        // for it. Other codes become the one failure code. Without this inner catch, the handler
        // of main would report help as a failure.
        return line.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    hearthline::Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "hearthline-play: " << error.what() << '\n';
    return EXIT_FAILURE;
}
