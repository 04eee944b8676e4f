#include "platform/audio/SliceDecoder.h"

#include "platform/audio/SoundFormat.h"
#include "platform/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace hearthline {

SliceDecoder::SliceDecoder(EncodedSound sound) : _stream(std::move(sound)), _frames(_stream.Frames()) {
    // The length comes from the file's last page, and is checked before any memory is taken for it.
    if (static_cast<double>(_frames) > kLongestSeconds * kSampleRate)
        throw DataError(fmt::format("a sound may last at most {} s", kLongestSeconds));
    _isDone = _frames == 0;
}

std::span<const float> SliceDecoder::Next(size_t frames) {
    if (_isDone) return {};

    const size_t wanted = std::min(frames, _frames - _position);
    _slice.resize(wanted * kSoundChannels);
    const size_t read = _stream.Read(_slice) / kSoundChannels;
    _position += read;
    // A file that holds less than its length says ends where its sound does.
    _isDone = read < wanted || _position == _frames;
    return std::span(_slice).first(read * kSoundChannels);
}

}  // namespace hearthline
