#pragma once

#include <string>

namespace hearthline {

/// Reports the start of the level with this number, counted from 1.
void LogOnStartGame(int levelNumber);
void LogOnLoseGame(int levelNumber);

/// Tells both the attribution and the analytics service that a tutorial is over.
void LogTutorialFinished(const std::string& eventName);

}  // namespace hearthline
