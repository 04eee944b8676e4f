/*
 * Mixes the notes of a score into two channels, adds the room's echoes to each, then interleaves
 * and scales them. The mix is longer than the score so that releases and echoes can ring out. A
 * loop folds that tail back over its beginning and keeps its exact length, while other sounds lose
 * their silent end.
 */
#include "Synthesiser.h"

#include "platform/audio/SoundFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace hearthline {

namespace {

constexpr double kTailSeconds = 3;
constexpr double kOffBeatLevel = 0.8;
constexpr float kInaudible = 0.0005f;

constexpr std::array kEchoSeconds = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533};
constexpr std::array kSmearSeconds = {0.0051, 0.0017};
constexpr double kStereoSpread = 0.0011;
constexpr float kEchoFeedback = 0.74f;
constexpr float kEchoBrightness = 0.55f;
constexpr float kSmearFeedback = 0.6f;

using Signal = std::vector<float>;
using Stereo = std::array<Signal, kSoundChannels>;

size_t Samples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

void AddNote(Stereo& mix, const Track& track, const Note& note, double start, double secondsPerBeat) {
    const size_t first = Samples(start * secondsPerBeat);
    const Signal tone = track.instrument->Play(note.frequency, note.length * secondsPerBeat, first);
    const double level = track.volume * (start == std::floor(start) ? 1 : kOffBeatLevel);
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. The squares of cosine and sine add up
    // to 1, so the power stays the same across the stereo field; the centre gives each side about
    // 0.71.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;

    for (size_t i = 0; i < tone.size() && first + i < mix[0].size(); ++i) {
        mix[0][first + i] += static_cast<float>(tone[i] * level * std::cos(angle));
        mix[1][first + i] += static_cast<float>(tone[i] * level * std::sin(angle));
    }
}

void AddTrack(Stereo& mix, const Score& score, const Track& track) {
    if (track.notes.empty()) return;

    // In a loop, shorter tracks repeat until the longest ends: 4 beats against 10 start at 0, 4
    // and 8, and notes from beat 10 on are dropped.
    const double end = score.loop ? score.Length() : track.length;
    for (int round = 0; round * track.length < end; ++round) {
        for (const Note& note : track.notes) {
            const double start = round * track.length + note.start;
            if (start < end) AddNote(mix, track, note, start, 60 / score.tempo);
        }
    }
}

/// Adds to `wet` an echo of `dry` that grows duller each time round.
void AddEcho(Signal& wet, const Signal& dry, size_t delay) {
    Signal line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot holds what was written `delay` samples ago, so it must be read before it is
        // overwritten. A single 1 returns as 1, then as 0.74 * 0.55 = 0.407; feedback below 1 lets
        // it die away.
        float& slot = line[i % delay];
        wet[i] += slot / kEchoSeconds.size();
        dulled += kEchoBrightness * (slot - dulled);
        slot = dry[i] + kEchoFeedback * dulled;
    }
}

/// Blurs separate echoes into one wash without colouring it.
void Smear(Signal& signal, size_t delay) {
    Signal line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = signal[i] + kSmearFeedback * slot;
        // Using the same factor here and in the feedback gives every frequency equal gain.
        signal[i] = slot - kSmearFeedback * fed;
        slot = fed;
    }
}

void AddRoom(Signal& signal, double amount, double spread) {
    Signal wet(signal.size());
    for (const double seconds : kEchoSeconds) AddEcho(wet, signal, Samples(seconds + spread));
    for (const double seconds : kSmearSeconds) Smear(wet, Samples(seconds));
    for (size_t i = 0; i < signal.size(); ++i) signal[i] += static_cast<float>(amount * wet[i]);
}

void WrapTail(Signal& signal, size_t length) {
    // The modulo lets a tail longer than the loop go round several times.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

Signal Interleave(const Stereo& mix) {
    Signal samples;
    for (size_t i = 0; i < mix[0].size(); ++i) {
        for (const Signal& channel : mix) samples.push_back(channel[i]);
    }
    return samples;
}

// Both channels share one factor, which preserves the panning. Starting from the inaudible level
// avoids dividing by zero on silence.
void Normalise(Signal& samples, double peak) {
    float highest = kInaudible;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    for (float& sample : samples) sample *= static_cast<float>(peak / highest);
}

void TrimSilence(Signal& samples) {
    while (!samples.empty() && std::abs(samples.back()) < kInaudible) samples.pop_back();
    // Trimming can stop after a left sample, so a zero completes the pair.
    if (samples.size() % kSoundChannels != 0) samples.push_back(0);
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    const size_t length = Samples(score.Length() * 60 / score.tempo);
    Stereo mix;
    mix.fill(Signal(length + Samples(kTailSeconds)));
    for (const Track& track : score.tracks) AddTrack(mix, score, track);

    for (size_t channel = 0; channel < mix.size(); ++channel) {
        AddRoom(mix[channel], score.room, static_cast<double>(channel) * kStereoSpread);
        // Wrapping follows the room so that its echoes also carry over the seam.
        if (score.loop) WrapTail(mix[channel], length);
    }

    Signal samples = Interleave(mix);
    Normalise(samples, score.peak);
    if (!score.loop) TrimSilence(samples);
    return samples;
}

}  // namespace hearthline
