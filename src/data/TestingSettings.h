/*
 * Holds the testing switches as variables at namespace level. Being inline, each has a single
 * definition for the whole program, so several source files may include the header without a link
 * error.
 */
#pragma once

#include "platform/core/Static.h"

/// Flags for development builds to set.
namespace hearthline::TestingSettings {

inline Static<int> WaveProfile;
inline Static<int> ABTestingProfile;
inline Static<int> Mod;
inline Static<int> Equal;

inline Static<bool> UnlockAllLevel;
inline Static<bool> WaveEditorSelectEnemyFirst;
inline Static<bool> WaveEnemyDrawFromStart;
inline Static<bool> Mute;
inline Static<bool> UILogEnable;
inline Static<bool> ResetDataOnStart;
inline Static<bool> DisableTutorial;
inline Static<bool> Immortal;
inline Static<bool> UnlockAllMode;
inline Static<bool> AlwaysIsNewDay;
inline Static<bool> PlayerNotFiring;
inline Static<bool> TurnOffInterstitialAds;

}  // namespace hearthline::TestingSettings
