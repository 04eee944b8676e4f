#pragma once

#include "platform/audio/OggStream.h"
#include "platform/audio/SoundFormat.h"

#include <vector>

namespace hearthline {

/// Decodes a sound a slice at a time, so that no frame has to wait for all of it.
class SliceDecoder {
public:
    /// A sound may last this long at most, since a whole one may be held in memory.
    static constexpr double kLongestSeconds = 180;
    /// 16 ms of sound, which native code decodes in about 0.03 ms: small enough that a decoder which stops once its
    /// time is up overruns that time by little, also on a slow phone.
    static constexpr size_t kSliceFrames = 512;

    /// Throws as `OggStream` does, and when the sound is longer than `kLongestSeconds`.
    explicit SliceDecoder(EncodedSound sound);

    /// The length in samples of one channel.
    size_t Frames() const { return _frames; }
    /// The frames decoded so far.
    size_t Position() const { return _position; }
    bool IsDone() const { return _isDone; }

    /// Decodes up to this many frames more, which stay valid until the next call; none once it is done.
    std::span<const float> Next(size_t frames);

private:
    OggStream _stream;
    size_t _frames = 0;
    size_t _position = 0;
    bool _isDone = false;
    std::vector<float> _slice;
};

}  // namespace hearthline
