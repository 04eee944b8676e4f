#include "platform/audio/SliceDecoder.h"

#include "platform/audio/SoundFormat.h"
#include "platform/core/Errors.h"

#include <fmt/core.h>

#include <algorithm>

namespace hearthline {

SliceDecoder::SliceDecoder(EncodedSound sound) : _stream(std::move(sound)), _frames(_stream.Frames()) {
    // The length comes from the file's last page, so it is checked before any memory is taken for it.
    if (static_cast<double>(_frames) > kLongestSeconds * kSampleRate)
        throw DataError(fmt::format("a sound may last at most {} s", kLongestSeconds));
    _samples.reserve(_frames * kSoundChannels);
}

bool SliceDecoder::DecodeSlice(size_t frames) {
    if (_isDone) return true;

    const size_t decoded = _samples.size();
    const size_t wanted = std::min(frames * kSoundChannels, _frames * kSoundChannels - decoded);
    _samples.resize(decoded + wanted);
    const size_t read = _stream.Read(std::span(_samples).subspan(decoded));
    _samples.resize(decoded + read);
    // A file that holds less than its length says ends where its sound does.
    _isDone = read < wanted || _samples.size() == _frames * kSoundChannels;
    return _isDone;
}

}  // namespace hearthline
