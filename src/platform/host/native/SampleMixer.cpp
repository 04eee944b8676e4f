/*
 * Mixes voices on one thread while others order changes. `Start`, `SetVolume` and `Stop` only
 * queue orders under the mutex. `Mix` takes them all in, adds each voice to a cleared buffer,
 * drops the voices that ended and limits the sum. Gains and the limiter carry over from one buffer
 * to the next, so the sound does not jump where buffers meet.
 */
#include "platform/host/native/SampleMixer.h"

#include "platform/audio/SoundFormat.h"
#include "platform/core/Errors.h"

#include <algorithm>
#include <cmath>

namespace hearthline {

namespace {

constexpr float kSamplesPerSecond = kSampleRate * kSoundChannels;
// Steps are taken per interleaved sample, so the channel count is part of the rate. A glide from 0
// to 1 lasts 0.02 seconds, and the limiter's recovery over the same range half a second.
constexpr float kGlideStep = 1 / (0.02f * kSamplesPerSecond);
constexpr float kLimiterRecoveryStep = 1 / (0.5f * kSamplesPerSecond);
constexpr float kCeiling = 0.9f;

}  // namespace

void SampleMixer::Start(const Voice& voice) {
    // The gain begins at the volume, so a clip's attack is not faded in.
    Playing playing{.id = voice.id, .loop = voice.loop, .volume = voice.volume, .gain = voice.volume};
    if (voice.clip.samples) {
        playing.samples = voice.clip.samples;
    } else {
        playing.sound = voice.clip.sound;
    }
    const std::lock_guard lock(_ordersMutex);
    _orders.starts.push_back(std::move(playing));
}

void SampleMixer::SetVolume(int id, float volume) {
    const std::lock_guard lock(_ordersMutex);
    _orders.changes.push_back({id, volume});
}

void SampleMixer::Stop(int id) {
    const std::lock_guard lock(_ordersMutex);
    _orders.changes.push_back({id, std::nullopt});
}

void SampleMixer::Mix(std::span<float> samples) {
    TakeOrders();
    std::fill(samples.begin(), samples.end(), 0.0f);
    for (Playing& playing : _playing) Add(playing, samples);
    std::erase_if(_playing, [](const Playing& playing) { return playing.ended; });
    Limit(samples);
}

OggStream SampleMixer::Open(EncodedSound sound) {
    return OggStream(std::move(sound));
}

void SampleMixer::TakeOrders() {
    {
        // The emptied vectors go back, so that handing orders over allocates nothing once the lists have grown.
        const std::lock_guard lock(_ordersMutex);
        // `_taken` was emptied at the end of the last mix, so the swap leaves no old orders in the
        // queue.
        std::swap(_orders, _taken);
    }
    // A voice starts before any change to it is ordered, so the starts go first.
    for (Playing& playing : _taken.starts) _playing.push_back(std::move(playing));
    for (const Change& change : _taken.changes) Apply(change);
    _taken.starts.clear();
    _taken.changes.clear();
}

// An id that no longer plays is passed over, since a voice may end by itself before its order
// arrives.
void SampleMixer::Apply(const Change& change) {
    for (Playing& playing : _playing) {
        if (playing.id != change.id) continue;
        if (change.volume) {
            playing.volume = *change.volume;
        } else {
            // The voice is not removed here: `Add` first glides it down to silence.
            playing.stopping = true;
        }
    }
}

void SampleMixer::Add(Playing& playing, std::span<float> samples) {
    const float target = playing.stopping ? 0 : playing.volume;
    size_t count = 0;
    bool isRewound = false;
    // A looping clip of 400 samples fills a buffer of 1000 with pieces of 400, 400 and 200, with a
    // rewind after each empty piece between them.
    while (count < samples.size()) {
        const std::span<const float> piece = Next(playing, samples.size() - count);
        if (piece.empty()) {
            // A loop that gives nothing just after its start is empty, and ends.
            if (!playing.loop || isRewound) break;
            Rewind(playing);
            isRewound = true;
            continue;
        }
        isRewound = false;
        for (const float sample : piece) {
            // Moves by one step at most and lands exactly on the target, which is why the test for
            // a gain of 0 below is met.
            playing.gain = std::clamp(target, playing.gain - kGlideStep, playing.gain + kGlideStep);
            samples[count++] += sample * playing.gain;
        }
    }
    // A buffer left short means that the voice ran out. A clip that ends exactly with the buffer
    // is dropped by the next mix, when its first piece is empty.
    playing.ended = count < samples.size() || (playing.stopping && playing.gain == 0);
}

std::span<const float> SampleMixer::Next(Playing& playing, size_t count) {
    if (playing.samples) {
        const std::span<const float> rest = std::span(*playing.samples).subspan(playing.position);
        const size_t taken = std::min(count, rest.size());
        playing.position += taken;
        return rest.first(taken);
    }

    try {
        if (!playing.stream) playing.stream.emplace(Open(playing.sound));
    } catch (const DataError&) {
        // Its clip was checked when it was loaded, so only a clip made in code can get here; it stays silent.
        return {};
    }
    // All streams share this buffer, so a piece must be added up before `Next` is called again.
    _decoded.resize(count);
    return std::span(_decoded).first(playing.stream->Read(_decoded));
}

void SampleMixer::Rewind(Playing& playing) {
    playing.position = 0;
    if (playing.stream) playing.stream->Rewind();
}

void SampleMixer::Limit(std::span<float> samples) {
    for (float& sample : samples) {
        _limiterGain = std::min(1.0f, _limiterGain + kLimiterRecoveryStep);
        // The gain falls at once but recovers slowly. A sample of 1.8 at full gain sets it to 0.5
        // and comes out as 0.9; the samples after it start from there.
        if (std::abs(sample) * _limiterGain > kCeiling) _limiterGain = kCeiling / std::abs(sample);
        sample *= _limiterGain;
    }
}

}  // namespace hearthline
