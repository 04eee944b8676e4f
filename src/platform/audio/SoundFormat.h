#pragma once

namespace hearthline {

/// Every clip and the mix have this rate, so nothing is ever resampled.
constexpr int kSampleRate = 32000;

/// Samples are interleaved, left then right.
constexpr int kSoundChannels = 2;

}  // namespace hearthline
