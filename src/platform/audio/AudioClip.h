#pragma once

#include "platform/audio/OggStream.h"

#include <vector>

namespace hearthline {

/// Samples in the game's sound format, shared between a clip and whatever is playing it.
using DecodedSound = std::shared_ptr<const std::vector<float>>;

/// A sound, loaded from "<path>.ogg". A short one is decoded whole as it is loaded, so that starting it costs
/// nothing; a longer one, such as the music, is decoded while it plays.
struct AudioClip {
    /// 2.56 MB of samples at most a clip.
    static constexpr double kLongestDecodedSeconds = 10;

    std::string name;
    double seconds = 0;
    EncodedSound sound;
    /// Empty for a clip that is longer than `kLongestDecodedSeconds`.
    DecodedSound samples;

    static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);
    /// A silent clip without bytes or samples, while the sound is on its way.
    static std::shared_ptr<AudioClip> StandIn(const std::string& path);
    bool IsArriving() const { return !sound && !samples; }
};

}  // namespace hearthline
