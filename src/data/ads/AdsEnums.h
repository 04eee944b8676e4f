#pragma once

#include "platform/reflect/Enum.h"

namespace hearthline {

/// The rewarded-ad offers.
ENUM(AdsItemKey, NotifyAll = -1, SpaceBox0 = 0, SpaceBox1, SpaceBox2, GalaxyBox0, GalaxyBox1, GalaxyBox2, Spin, GoldBox,
     DailyQuest, DoubleDailyGift, MultipleVictoryReward, MultipleEndlessReward, Revival, UnlockAircraftByAds, MoreTube,
     MoreUndo, MoreHint, Freezer = 100, SpeedUp);

/// Which record holds an offer's counters, and so when they start again.
ENUM(AdsItemCountDownType, Unlimited, Daily, Weekly, WaveSession);

ENUM(AdsRewardItemState, ReadyToWatchAds, ReadyToReceive, WaitingForTimeCondition, Completed, CustomConditionNotValid);

/// A further condition on an offer, which the game root decides.
ENUM(CustomAdsCondition, None, Freezer, SpeedUp);

/// What an offer's progress text shows.
ENUM(ProgressType, Progress, Remain, RemainProgress, StockProgress);

/// The topics that make a badge look again.
ENUM(NotifyEnum, All = 999);

}  // namespace hearthline
