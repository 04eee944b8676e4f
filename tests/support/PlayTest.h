#pragma once

#include "play/PlaySession.h"
#include "support/LoggingTest.h"

#include <string>
#include <string_view>

namespace hearthline {

/// A test that plays the whole game, for what a script alone cannot set up or check: files, servers, the log.
/// It fails if the frame loop catches an exception.
class PlayTest : public LoggingTest {
protected:
    ~PlayTest() override;

    /// Runs script lines, first starting the game if it is not running; gives what `state` printed.
    std::string Play(const std::string& script);
    /// One field of the state.
    std::string State(const std::string& field) const;

    PlaySession session;

private:
    bool _isRunning = false;
};

}  // namespace hearthline
