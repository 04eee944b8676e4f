#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// What a button or the board asks of the game root.
ENUM(GameActionEvent, Pause, Resume, Quit, Retry, NextGame, PreviousGame, Surrender, Revive, Undo, Hint, ForceWin,
     ForceLose, SaveGame);

ENUM(WaveEvent, WaveStarted, WaveCleared, AllWavesCleared);

}  // namespace hearthline
