#include "platform/audio/AudioClip.h"

#include "platform/audio/SliceDecoder.h"
#include "platform/audio/SoundFormat.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/Errors.h"
#include "platform/host/Host.h"

namespace hearthline {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
    const std::string file = path + ".ogg";
    std::optional<std::string> bytes = Host::Current().ReadAsset(file);
    if (!bytes) return nullptr;

    try {
        auto clip = std::make_shared<AudioClip>();
        clip->name = path;
        clip->sound = std::make_shared<std::string>(std::move(*bytes));
        SliceDecoder decoder(clip->sound);
        clip->seconds = static_cast<double>(decoder.Frames()) / kSampleRate;
        if (clip->seconds <= kLongestDecodedSeconds) {
            const std::span<const float> whole = decoder.Next(decoder.Frames());
            clip->samples = std::make_shared<const std::vector<float>>(whole.begin(), whole.end());
        }
        Host::Current().Sound().Prepare(*clip);
        return clip;
    } catch (const DataError& error) {
        throw DataError(file + ": " + error.what());
    }
}

std::shared_ptr<AudioClip> AudioClip::StandIn(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    return clip;
}

}  // namespace hearthline
