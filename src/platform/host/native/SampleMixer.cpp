#include "platform/host/native/SampleMixer.h"

#include "platform/audio/SoundFormat.h"

#include <algorithm>
#include <cmath>

namespace hearthline {

namespace {

constexpr float kSamplesPerSecond = kSampleRate * kSoundChannels;
constexpr float kGlideStep = 1 / (0.02f * kSamplesPerSecond);
constexpr float kLimiterRecoveryStep = 1 / (0.5f * kSamplesPerSecond);
constexpr float kCeiling = 0.9f;

}  // namespace

void SampleMixer::Start(const Voice& voice) {
    OggStream stream(voice.clip.sound);
    const std::lock_guard lock(_mutex);
    _playing.push_back({voice.id, std::move(stream), voice.loop, voice.volume, voice.volume});
}

void SampleMixer::SetVolume(int id, float volume) {
    const std::lock_guard lock(_mutex);
    for (Playing& playing : _playing) {
        if (playing.id == id) playing.volume = volume;
    }
}

void SampleMixer::Stop(int id) {
    const std::lock_guard lock(_mutex);
    for (Playing& playing : _playing) {
        if (playing.id == id) playing.stopping = true;
    }
}

void SampleMixer::Mix(std::span<float> samples) {
    const std::lock_guard lock(_mutex);
    std::fill(samples.begin(), samples.end(), 0.0f);
    for (Playing& playing : _playing) Add(playing, samples);
    std::erase_if(_playing, [](const Playing& playing) { return playing.ended; });
    Limit(samples);
}

void SampleMixer::Add(Playing& playing, std::span<float> samples) {
    _decoded.resize(samples.size());
    size_t count = playing.stream.Read(_decoded);
    while (playing.loop && count < samples.size()) {
        playing.stream.Rewind();
        const size_t more = playing.stream.Read(std::span(_decoded).subspan(count));
        if (more == 0) break;
        count += more;
    }

    const float target = playing.stopping ? 0 : playing.volume;
    for (size_t i = 0; i < count; ++i) {
        playing.gain = std::clamp(target, playing.gain - kGlideStep, playing.gain + kGlideStep);
        samples[i] += _decoded[i] * playing.gain;
    }
    playing.ended = count < samples.size() || (playing.stopping && playing.gain == 0);
}

void SampleMixer::Limit(std::span<float> samples) {
    for (float& sample : samples) {
        _limiterGain = std::min(1.0f, _limiterGain + kLimiterRecoveryStep);
        if (std::abs(sample) * _limiterGain > kCeiling) _limiterGain = kCeiling / std::abs(sample);
        sample *= _limiterGain;
    }
}

}  // namespace hearthline
