/*
 * Turns an Ogg Vorbis asset into a clip that is either kept encoded or decoded into memory bit by
 * bit. Loading reads the length and, for a short sound, leaves a decoder in the clip. Each step
 * then appends samples to a private buffer, and the one that finishes the sound publishes that
 * buffer as `samples`, drops the decoder and has the sound output prepare the clip.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/SliceDecoder.h"
#include "platform/audio/SoundOutput.h"
#include "platform/core/Errors.h"
#include "platform/host/Host.h"

#include <atomic>

namespace hearthline {
namespace {

std::atomic<std::int64_t> framesDecoded;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& path) {
    const std::string file = path + ".ogg";
    std::optional<std::string> bytes = Host::Current().ReadAsset(file);
    if (!bytes) return nullptr;

    try {
        auto clip = std::make_shared<AudioClip>();
        clip->name = path;
        clip->sound = std::make_shared<std::string>(std::move(*bytes));
        auto decoder = std::make_unique<SliceDecoder>(clip->sound);
        clip->seconds = static_cast<double>(decoder->Frames()) / kSampleRate;
        // Exactly 10 s is still decoded into memory, as 320000 frames or 640000 floats. For
        // anything longer the local decoder is dropped on return and only the encoded bytes stay.
        if (clip->seconds > kLongestDecodedSeconds) {
            Host::Current().Sound().Prepare(*clip);
            return clip;
        }
        // The decoder that has read the length goes on to decode, so that the file is opened only once.
        clip->_decoded.reserve(decoder->Frames() * kSoundChannels);
        clip->_decoder = std::move(decoder);
        // A silent clip is whole at once.
        if (clip->_decoder->IsDone()) clip->DecodeRest();
        return clip;
    } catch (const DataError& error) {
        // The decoder knows only bytes, so the file's name is added here.
        throw DataError(file + ": " + error.what());
    }
}

std::shared_ptr<AudioClip> AudioClip::StandIn(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    return clip;
}

AudioClip::AudioClip() = default;
AudioClip::~AudioClip() = default;
AudioClip::AudioClip(AudioClip&&) noexcept = default;
AudioClip& AudioClip::operator=(AudioClip&&) noexcept = default;

void AudioClip::DecodeStep() {
    Decode(kStepFrames);
}

void AudioClip::DecodeRest() {
    if (_decoder) Decode(_decoder->Frames() - _decoder->Position());
}

std::int64_t AudioClip::FramesDecoded() {
    return framesDecoded;
}

void AudioClip::Decode(size_t frames) {
    if (!_decoder) return;

    const std::span<const float> slice = _decoder->Next(frames);
    // The slice lies in the decoder's own buffer, so it is copied before the decoder can be reset
    // or asked again.
    _decoded.insert(_decoded.end(), slice.begin(), slice.end());
    // A slice counts the floats of both channels: 16000 of them are 8000 frames.
    framesDecoded += static_cast<std::int64_t>(slice.size() / kSoundChannels);
    if (!_decoder->IsDone()) return;

    _decoder.reset();
    // The samples are in place before `Prepare`, which is thus handed a whole clip.
    samples = std::make_shared<const std::vector<float>>(std::move(_decoded));
    _decoded = {};
    Host::Current().Sound().Prepare(*this);
}

}  // namespace hearthline
