#pragma once

namespace hearthline {

/// Reports the start of the level with this number, counted from 1.
void LogOnStartGame(long long levelNumber);
void LogOnLoseGame(long long levelNumber);

/// Tells both the attribution and the analytics service that a tutorial is over.
void LogTutorialFinished(const char* eventName);

}  // namespace hearthline
