#pragma once

#include "platform/audio/OggStream.h"

namespace hearthline {

/// A sound, loaded from "<path>.ogg" and decoded only when it is played.
struct AudioClip {
    std::string name;
    double seconds = 0;
    EncodedSound sound;

    static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);
};

}  // namespace hearthline
