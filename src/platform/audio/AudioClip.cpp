#include "platform/audio/AudioClip.h"

#include "platform/audio/SoundFormat.h"
#include "platform/core/Errors.h"
#include "platform/host/Host.h"

namespace hearthline {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
    const std::string file = path + ".ogg";
    std::optional<std::string> bytes = Host::Current().ReadAsset(file);
    if (!bytes) return nullptr;

    try {
        const EncodedSound sound = std::make_shared<std::string>(std::move(*bytes));
        const double seconds = static_cast<double>(OggStream(sound).Frames()) / kSampleRate;
        return std::make_shared<AudioClip>(AudioClip{path, seconds, sound});
    } catch (const DataError& error) {
        throw DataError(file + ": " + error.what());
    }
}

}  // namespace hearthline
