/*
 * Scripts are run against one session that stays alive between calls, and its caught exceptions
 * are checked at the end.
 */
#include "support/PlayTest.h"

#include "play/PlayState.h"
#include "play/Script.h"

#include <sstream>

namespace hearthline {

PlayTest::~PlayTest() {
    EXPECT_EQ(session.Exceptions(), 0) << "exceptions in callbacks";
}

std::string PlayTest::Play(const std::string& script) {
    if (!_isRunning) session.Start();
    std::istringstream lines(script);
    std::ostringstream output;
    // Any ending but Finished marks the game as stopped, so the next Play starts it again.
    _isRunning = RunScript(session, lines, output) == ScriptEnd::Finished;
    return output.str();
}

std::string PlayTest::State(const std::string& field) const {
    return PlayState::Field(session, field);
}

}  // namespace hearthline
