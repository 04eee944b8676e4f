/*
 * Names the keys by which sounds and music tracks are looked up in their tables.
 */
#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

ENUM(SoundEnum, None, ButtonClick, PopupShow, PopupHide, GetReward, OnHouseAttackedByHuman = 101, BoardFinish, Firework,
     GameOver, OnHumanCollide = 107);

ENUM(MusicEnum, None, MainMenu, GamePlay, Boss, Pouring);

}  // namespace hearthline
