/*
 * Reads a script line by line, splits each line into words and runs the matching entry of a
 * command table against the session. The table fixes how many arguments a command takes, and that
 * check is what allows the commands to index their arguments directly. Commands report failure by
 * throwing, and the reading loop adds the line's number and text. State persists between lines
 * only in the session, so a press on one line is still held on the next.
 */
#include "play/Script.h"

#include "bot/Bot.h"
#include "bot/GameProbe.h"
#include "game/board/GameBoard.h"
#include "platform/Runtime.h"
#include "platform/core/Format.h"
#include "platform/render/Texture.h"
#include "play/Monkey.h"
#include "play/PlaySession.h"
#include "play/PlayState.h"

#include <fmt/core.h>

#include <fstream>
#include <iomanip>
#include <sstream>
#include <vector>

namespace hearthline {
namespace {

// Seconds that `until` waits when the script gives no time of its own.
constexpr double kUsualPatience = 60;

/// One line of a script on its way through a command.
struct Call {
    PlaySession& session;
    std::ostream& output;
    std::vector<std::string> arguments;

    // The index is not checked here; Run has already compared the number of arguments with the
    // table.
    double Number(int index) const {
        if (const std::optional<double> number = TryParseReal(arguments[index])) return *number;
        throw PlayError(fmt::format("\"{}\" is not a number", arguments[index]));
    }

    double Seconds(int index) const {
        if (Number(index) < 0) throw PlayError("a time cannot be negative");
        return Number(index);
    }

    int House(int index) const { return ParseInt(arguments[index]); }

    // The finger's step refers to this call, so it must not be kept beyond the command that made
    // it.
    Finger MakeFinger() const {
        return Finger([this] { session.Step(); });
    }

    /// Scripts count pixels from the top.
    Vec2 Point() const { return {Number(0), session.host.screenSize.y - Number(1)}; }

    bool FieldMatches() const {
        const std::string actual = PlayState::Field(session, arguments[0]);
        // Numbers match by value, so 1.50 equals 1.5. The first test is needed because two texts
        // that are not numbers both parse to nothing, and two empty optionals compare equal.
        return actual == arguments[1] || (TryParseReal(actual) && TryParseReal(actual) == TryParseReal(arguments[1]));
    }
};

void Expect(const Call& call) {
    if (call.FieldMatches()) return;
    throw PlayError(fmt::format("{} is \"{}\"", call.arguments[0], PlayState::Field(call.session, call.arguments[0])));
}

void Until(const Call& call) {
    // The result is dropped because Expect tests the field again with no frame in between, and its
    // error shows the value the field has instead.
    call.session.RunUntil([&] { return call.FieldMatches(); },
                          call.arguments.size() > 2 ? call.Seconds(2) : kUsualPatience);
    Expect(call);
}

void Focus(const Call& call) {
    if (call.arguments[0] != "on" && call.arguments[0] != "off") throw PlayError("expected on or off");
    call.session.SetFocus(call.arguments[0] == "on");
}

void Shot(const Call& call) {
    const std::string png = call.session.Shot().EncodePng();
    std::ofstream file(call.arguments[0], std::ios::binary);
    // Flushed inside the test, since an error while the stream closes in its destructor would go
    // unnoticed.
    if (!(file << png << std::flush)) throw PlayError("the file cannot be written");
}

void Restart(const Call& call) {
    if (!call.arguments.empty() && call.arguments[0] != "killed") throw PlayError("expected killed or nothing");
    // The normal end runs only without an argument; with "killed" the next start simply replaces
    // the running game.
    if (call.arguments.empty()) PlaySession::Quit();
    call.session.Start();
}

const GameBoard& Board() {
    const Ref<GameBoard> board = GameProbe::Board();
    if (!board || board->Houses.empty()) throw PlayError("no level is built");
    return *board;
}

void Autoplay(const Call& call) {
    // Winning and losing both count as success. Only a level still open when the time is up fails,
    // and the message then carries the houses.
    if (Bot(call.MakeFinger(), {}).Play(call.Seconds(0)) == Bot::Outcome::Undecided) {
        throw PlayError("the level is neither won nor lost: " + PlayState::Field(call.session, "houses"));
    }
}

struct Command {
    const char* name;
    int fewestArguments;
    int mostArguments;
    void (*run)(const Call&);
};

// Names are matched exactly. The two numbers are the fewest and the most arguments, so `until`
// takes its field and value and, if wanted, a time.
const Command kCommands[] = {
    {"wait", 1, 1, [](const Call& call) { call.session.Wait(call.Seconds(0)); }},
    {"until", 2, 3, Until},
    {"expect", 2, 2, Expect},
    {"tap", 1, 1, [](const Call& call) { call.session.Tap(call.arguments[0]); }},
    {"drag", 2, 2, [](const Call& call) { call.MakeFinger().Drag(Board(), call.House(0), call.House(1)); }},
    {"cut", 2, 2, [](const Call& call) { call.MakeFinger().Cut(Board(), call.House(0), call.House(1)); }},
    {"autoplay", 1, 1, Autoplay},
    {"monkey", 1, 1, [](const Call& call) { RunMonkey(call.session, call.Seconds(0)); }},
    {"press", 2, 2, [](const Call& call) { call.session.Press(call.Point()); }},
    {"move", 2, 2, [](const Call& call) { call.session.Move(call.Point()); }},
    {"release", 0, 0, [](const Call& call) { call.session.Release(); }},
    {"focus", 1, 1, Focus},
    {"clock", 1, 1, [](const Call& call) { call.session.host.now = call.session.host.now.AddSeconds(call.Number(0)); }},
    {"state", 0, 0, [](const Call& call) { call.output << PlayState::Line(call.session) << std::endl; }},
    {"shot", 1, 1, Shot},
    {"restart", 0, 1, Restart},
};

std::string WithoutComment(const std::string& line) {
    bool isQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Each quote switches the state, so in `tap "a # b" # c` only the second # starts a
        // comment.
        if (line[i] == '"') isQuoted = !isQuoted;
        if (line[i] == '#' && !isQuoted) return line.substr(0, i);
    }
    return line;
}

/// Double quotes hold a word together.
std::vector<std::string> WordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream rest(WithoutComment(line));
    // Skipping the space first lets the loop stop at the end of the line; otherwise trailing
    // blanks would add an empty word and be reported as an open quote.
    while (rest >> std::ws && !rest.eof()) {
        if (!(rest >> std::quoted(words.emplace_back()))) throw PlayError("a quote is not closed");
    }
    return words;
}

void Run(const std::string& name, const Call& call) {
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        const int count = SizeOf(call.arguments);
        // Has to come before the command runs, as the commands rely on it for their indexes.
        if (count < command.fewestArguments || count > command.mostArguments)
            throw PlayError("wrong number of arguments");
        return command.run(call);
    }
    throw PlayError("no such command");
}

}  // namespace

ScriptEnd RunScript(PlaySession& session, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank and comment lines count too, so the number in an error is the line's place in the
        // script, from 1.
        ++number;
        try {
            const std::vector<std::string> words = WordsOf(line);
            // Handled outside the table because it ends the whole script. With an argument, `kill`
            // falls through to Run and is an unknown command.
            if (words.size() == 1 && words[0] == "kill") return ScriptEnd::Killed;
            if (!words.empty()) Run(words[0], {session, output, {words.begin() + 1, words.end()}});
        } catch (const StartError&) {
            // It is the game's failure, not the line's.
            throw;
        } catch (const std::exception& error) {
            throw PlayError(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
        }
    }
    return ScriptEnd::Finished;
}

}  // namespace hearthline
