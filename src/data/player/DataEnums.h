#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// Where a binding reads its value.
ENUM(BindingFrom, View, PlayerData, SessionData, WaveSessionData, Settings, GameKernel = 6);

// The values that a binding can name in each of those places.

ENUM(PlayerDataEnum, IsMusicEnable, IsSoundEnable, IsVibrationEnable, Gold, Diamond, CurrentLevel, Energy = 10);

ENUM(SessionDataEnum, CurrentStage, CurrentStar, CurrentDifficulty, CurrentPlayMode, EnableFreezer, CurrentChallenge,
     CurrentSwitchPlane, CurrentUpgradeTab, CurrentQuestTab, CurrentShopTab, CurrentGiftTab, CurrentBoxTab,
     CurrentSpinTab, CurrentMoneyTab, CurrentModuleTab, CurrentUpgradePlane, CurrentUpgradeSupport, CurrentTestSupport,
     CurrentTestPlane);

ENUM(WaveSessionDataEnum, CurrentScore, CurrentRevivalTime, CurrentMedal, CurrentWave, TotalWave, CurrentPowerUp);

ENUM(SettingsDataEnum, MaxRevival, MaxEnergy, AddedEnergy);

ENUM(ComputedDataEnum, MaxLevel = 2, CurrentDifficultyModeLocked, CurrentWaveText, PlayMode, CurrentModeText,
     DisplayLuckySpin, StarHuntProgressText = 9, RecommendPower, CurrentPower, CurrentPowerWarning, CurrentPowerColor);

/// How hard a stage is played; passing it earns one, two or three stars.
ENUM(DifficultyMode, Easy, Normal, Hard);

/// What a quest counts.
ENUM(QuestEnum, None, WinLevel, SpendGold, SpendGem, WatchAds);

}  // namespace hearthline
