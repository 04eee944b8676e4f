#pragma once

#include "platform/audio/OggStream.h"
#include "platform/audio/SoundFormat.h"

#include <memory>
#include <vector>

namespace hearthline {

class SliceDecoder;

/// Samples in the game's sound format, shared between a clip and whatever is playing it.
using DecodedSound = std::shared_ptr<const std::vector<float>>;

/// A sound, loaded from "<path>.ogg". A short one is decoded whole before it is first played, so that starting it
/// costs nothing: a step at a time from when it loads, or the rest at once if it is played sooner. A longer one,
/// such as the music, is decoded while it plays.
struct AudioClip {
    /// 2.56 MB of samples at most a clip.
    static constexpr double kLongestDecodedSeconds = 10;
    /// A quarter of a second of sound, which native code decodes in about 3 million instructions: a step leaves a
    /// frame most of its time, even in a phone's browser.
    static constexpr size_t kStepFrames = kSampleRate / 4;

    std::string name;
    double seconds = 0;
    EncodedSound sound;
    /// Empty for a clip that is longer than `kLongestDecodedSeconds`, and for a short one until it is decoded.
    DecodedSound samples;

    /// Opens the file, which throws `DataError` naming it if it is no sound of the game's format, but decodes none.
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& path);
    /// A silent clip without bytes or samples, while the sound is on its way.
    static std::shared_ptr<AudioClip> StandIn(const std::string& path);
    bool IsArriving() const { return !sound && !samples; }

    AudioClip();
    ~AudioClip();
    AudioClip(AudioClip&&) noexcept;
    AudioClip& operator=(AudioClip&&) noexcept;

    /// A short clip that is not yet whole.
    bool IsDecoding() const { return _decoder != nullptr; }
    /// Decodes the next `kStepFrames`; the last step sets `samples` and hands the clip to the host's loudspeaker.
    void DecodeStep();
    /// Decodes all that is left, which playing the clip needs.
    void DecodeRest();

    /// How many frames of sound this process has decoded into clips' samples.
    static std::int64_t FramesDecoded();

private:
    void Decode(size_t frames);

    std::unique_ptr<SliceDecoder> _decoder;
    std::vector<float> _decoded;
};

}  // namespace hearthline
