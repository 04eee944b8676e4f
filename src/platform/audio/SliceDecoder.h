#pragma once

#include "platform/audio/OggStream.h"

#include <vector>

namespace hearthline {

/// Decodes a whole sound a slice at a time, so that no frame has to wait for all of it.
class SliceDecoder {
public:
    /// A sound may last this long at most, since all of it is held in memory.
    static constexpr double kLongestSeconds = 300;

    /// Throws as `OggStream` does, and when the sound is longer than `kLongestSeconds`.
    explicit SliceDecoder(EncodedSound sound);

    /// The length in samples of one channel.
    size_t Frames() const { return _frames; }

    /// Decodes up to this many frames more, and says whether the sound is now decoded to its end.
    bool DecodeSlice(size_t frames);
    bool IsDone() const { return _isDone; }
    /// What has been decoded so far.
    const std::vector<float>& Samples() const { return _samples; }
    std::vector<float> TakeSamples() { return std::move(_samples); }

private:
    OggStream _stream;
    size_t _frames = 0;
    std::vector<float> _samples;
    bool _isDone = false;
};

}  // namespace hearthline
