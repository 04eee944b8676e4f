/*
 * Resets the counters of a run and maps enumerators to the members that hold them.
 */
#include "data/player/ReactiveWaveSessionData.h"

#include "platform/core/Errors.h"

namespace hearthline {

void ReactiveWaveSessionData::ResetData() {
    // totalWave is left as it was too, so a new run sees the old total until it is set again.
    currentWave.Set(0);
    reviveTime.Set(0);
    adsRewardCounter = {};
    adsTimeTick = {};
    adsRewardTaken = {};
}

ReactiveProperty<int>& ReactiveWaveSessionData::GetProperty(WaveSessionDataEnum sessionDataEnum) {
    switch (sessionDataEnum) {
        case WaveSessionDataEnum::CurrentScore: return currentScore;
        case WaveSessionDataEnum::CurrentRevivalTime: return reviveTime;
        case WaveSessionDataEnum::CurrentWave: return currentWave;
        case WaveSessionDataEnum::TotalWave: return totalWave;
        case WaveSessionDataEnum::CurrentPowerUp: return currentPowerUp;
        // An enumerator or number without a counter throws, so callers never get a reference to a
        // substitute.
        default: throw ArgumentOutOfRangeError("sessionDataEnum");
    }
}

}  // namespace hearthline
