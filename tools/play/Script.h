#pragma once

#include <iosfwd>

namespace hearthline {

class PlaySession;

enum class ScriptEnd { Finished, Killed };

/// Carries out a script, one command a line, on a session that has been started; docs/scripted-play.md
/// lists the commands. `state` writes to `output`. A failure throws `PlayError` with the line.
ScriptEnd RunScript(PlaySession& session, std::istream& script, std::ostream& output);

}  // namespace hearthline
