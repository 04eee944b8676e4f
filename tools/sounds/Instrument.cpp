/*
 * Synthesizes single notes from a table of instrument descriptions. A caller finds an instrument
 * by name and has it play a frequency for some seconds, which yields samples from a sum of
 * decaying sine waves and filtered noise. Bend and vibrato shape the pitch through one running
 * phase that the sine waves share, and smooth ramps shape the start and the end.
 */
#include "Instrument.h"

#include "platform/audio/SoundFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace hearthline {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.2;
constexpr double kVibratoOnset = 0.35;
// A little under half the sample rate, beyond which a sine would fold back as a false lower tone.
// At a rate of 44100 this would be 19845.
constexpr double kHighestFrequency = 0.45 * kSampleRate;

// The two lowest overtones of the strings lie just beside the note, at 0.998 and 1.002 of it, and
// beat slowly: 1.76 times a second at 440 Hz. Instruments without overtones sound by noise alone.
const std::vector<Instrument> kInstruments = {
    {.name = "marimba",
     .overtones = {{1, 1, 0.28}, {4, 0.22, 0.06}, {9.8, 0.05, 0.015}},
     .release = 0.3,
     .noise = 0.1,
     .noiseDecay = 0.006},
    {.name = "bell", .overtones = {{1, 1, 0.5}, {2, 0.3, 0.3}, {3.01, 0.1, 0.16}, {5.4, 0.05, 0.06}}, .release = 0.7},
    {.name = "lute",
     .overtones = {{1, 1, 0.4}, {2, 0.55, 0.25}, {3, 0.3, 0.15}, {4, 0.14, 0.1}, {5, 0.08, 0.06}, {6, 0.04, 0.04}},
     .attack = 0.004,
     .release = 0.12},
    {.name = "flute",
     .overtones = {{1, 1, 4}, {2, 0.2, 2}, {3, 0.07, 1.5}},
     .attack = 0.045,
     .release = 0.14,
     .bend = -0.25,
     .vibrato = 0.12,
     .noise = 0.05,
     .noiseDecay = 0.15},
    {.name = "horn",
     .overtones = {{1, 1, 2.5}, {2, 0.6, 1.6}, {3, 0.36, 1}, {4, 0.18, 0.7}, {5, 0.08, 0.5}},
     .attack = 0.025,
     .release = 0.16,
     .bend = -0.5,
     .vibrato = 0.1},
    {.name = "strings",
     .overtones = {{0.998, 0.6, 9}, {1.002, 0.4, 9}, {2.003, 0.25, 6}, {2.996, 0.1, 4}},
     .attack = 0.35,
     .release = 0.6},
    {.name = "bass", .overtones = {{1, 1, 0.55}, {2, 0.55, 0.3}, {3, 0.25, 0.16}, {4, 0.1, 0.1}}, .attack = 0.008},
    {.name = "drum", .overtones = {{1, 1, 0.08}, {2.3, 0.2, 0.03}}, .bend = 12, .bendSeconds = 0.025},
    {.name = "block",
     .overtones = {{1, 1, 0.03}, {2.6, 0.35, 0.012}},
     .attack = 0.001,
     .release = 0.06,
     .noise = 0.4,
     .noiseDecay = 0.005},
    {.name = "bubble", .overtones = {{1, 1, 0.05}, {2, 0.12, 0.03}}, .release = 0.06, .bend = -9, .bendSeconds = 0.02},
    {.name = "drop", .overtones = {{1, 1, 0.055}, {2, 0.15, 0.03}}, .release = 0.06, .bend = 7, .bendSeconds = 0.025},
    {.name = "shaker", .attack = 0.008, .release = 0.05, .noise = 1, .noiseDecay = 0.03},
    {.name = "burst", .attack = 0.002, .release = 0.3, .noise = 1, .noiseDecay = 0.14},
};

/// White noise through a wide band-pass filter.
class BandNoise {
public:
    // The cap keeps the filter's feedback from growing without bound at high frequencies.
    BandNoise(double frequency, unsigned seed)
        : _random(seed), _tuning(std::min(1.0, kTurn * frequency / kSampleRate)) {}

    double Next() {
        const double white = 2.0 * _random() / std::mt19937::max() - 1;
        _low += _tuning * _band;
        _band += _tuning * (white - _low - _band);
        // A lower tuning lets a narrower band through and so less noise; dividing by the root
        // evens out the loudness.
        return _band / std::sqrt(_tuning);
    }

private:
    std::mt19937 _random;
    double _tuning;
    double _low = 0;
    double _band = 0;
};

/// Goes from 0 to 1 without a corner, which would be heard as a click.
double Ramp(double fraction) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

}  // namespace

std::vector<float> Instrument::Play(double frequency, double seconds, unsigned noiseSeed) const {
    // The release follows the held time, so a marimba note of 0.5 seconds lasts 0.8.
    std::vector<float> samples(static_cast<size_t>((seconds + release) * kSampleRate));
    BandNoise breath(frequency, noiseSeed);
    double phase = 0;

    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double waver = vibrato * Ramp(time / kVibratoOnset) * std::sin(kTurn * kVibratoRate * time);
        // The bend starts in full and fades: a drum begins 12 semitones up, at twice its
        // frequency, and is about 4.4 up after 0.025 seconds.
        const double semitones = bend * std::exp(-time / bendSeconds) + waver;
        // Added up sample by sample, because frequency times time would make the wave jump
        // whenever the pitch changes.
        phase += kTurn * frequency * std::exp2(semitones / 12) / kSampleRate;

        double value = noise * std::exp(-time / noiseDecay) * breath.Next();
        for (const Overtone& overtone : overtones) {
            if (frequency * overtone.ratio < kHighestFrequency)
                value += overtone.level * std::exp(-time / overtone.decay) * std::sin(phase * overtone.ratio);
        }
        // The last factor stays 1 until the held time ends, then falls to 0 over the release. A
        // note shorter than its attack starts to fade before it reaches full level.
        samples[i] = static_cast<float>(value * Ramp(time / attack) * Ramp(1 - (time - seconds) / release));
    }
    return samples;
}

const Instrument* FindInstrument(std::string_view name) {
    const auto found = std::find_if(kInstruments.begin(), kInstruments.end(),
                                    [name](const Instrument& instrument) { return instrument.name == name; });
    // Null for an unknown name. Otherwise the pointer leads into the constant table, so the caller
    // does not own it.
    return found == kInstruments.end() ? nullptr : &*found;
}

}  // namespace hearthline
