#pragma once

#include "data/player/DataEnums.h"
#include "data/player/SerializableDictionary.h"
#include "platform/reactive/ReactiveProperty.h"

namespace hearthline {

/// The counters of one run, which are never saved.
class ReactiveWaveSessionData {
public:
    ReactiveProperty<int> currentPowerUp;
    ReactiveProperty<int> currentScore;
    ReactiveProperty<int> currentWave;
    ReactiveProperty<int> totalWave;
    ReactiveProperty<int> reviveTime;
    IntegerSerializableDictionary adsRewardCounter;
    LongSerializableDictionary adsTimeTick;
    IntegerSerializableDictionary adsRewardTaken;

    /// None of its values follows another.
    void Register() {}
    /// Starts a new run; the score and the power-ups carry over.
    void ResetData();

    ReactiveProperty<int>& GetProperty(WaveSessionDataEnum sessionDataEnum);
};

}  // namespace hearthline
