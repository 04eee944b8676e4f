/*
 * Wraps stb_vorbis around a sound held in memory. The constructor accepts only stereo at the
 * game's sample rate, so that reading can pass the decoder's output on unconverted.
 */
#include "platform/audio/OggStream.h"

#include "platform/audio/SoundFormat.h"
#include "platform/core/Errors.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <fmt/core.h>

#include <atomic>

namespace hearthline {
namespace {

std::atomic<std::int64_t> openings;

}  // namespace

// The decoder reads from the bytes in place, so the stream shares their ownership. `_sound` is
// declared before `_decoder`, and is therefore set first and released last.
OggStream::OggStream(EncodedSound sound)
    : _sound(std::move(sound)),
      _decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(_sound->data()),
                                      static_cast<int>(_sound->size()), nullptr, nullptr),
               stb_vorbis_close) {
    // Counted before the check, so a failed opening counts too.
    ++openings;
    if (!_decoder) throw DataError("this is not an Ogg Vorbis sound");

    const stb_vorbis_info format = stb_vorbis_get_info(_decoder.get());
    if (format.sample_rate != kSampleRate || format.channels != kSoundChannels)
        throw DataError(fmt::format("a sound must be stereo at {} Hz", kSampleRate));
}

size_t OggStream::Frames() const {
    return stb_vorbis_stream_length_in_samples(_decoder.get());
}

size_t OggStream::Read(std::span<float> samples) {
    const int frames = stb_vorbis_get_samples_float_interleaved(_decoder.get(), kSoundChannels, samples.data(),
                                                                static_cast<int>(samples.size()));
    // The library takes the buffer's size in floats but returns frames: a full buffer of 1024
    // floats gives 512, which becomes 1024 again here.
    return static_cast<size_t>(frames) * kSoundChannels;
}

void OggStream::Rewind() {
    stb_vorbis_seek_start(_decoder.get());
}

std::int64_t OggStream::Openings() {
    return openings;
}

}  // namespace hearthline
