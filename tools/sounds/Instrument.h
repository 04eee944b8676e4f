#pragma once

#include <string_view>
#include <vector>

namespace hearthline {

/// One sine wave of an instrument's tone.
struct Overtone {
    /// Its frequency as a multiple of the note's.
    double ratio = 1;
    double level = 1;
    /// The seconds in which it falls to a third.
    double decay = 1;
};

/// A voice of the synthesiser: a few fading sine waves and a breath of noise.
struct Instrument {
    std::string_view name;
    std::vector<Overtone> overtones = {};
    double attack = 0.003;
    /// The seconds that a note takes to die away once it has ended.
    double release = 0.1;
    /// How many semitones off its pitch a note begins.
    double bend = 0;
    double bendSeconds = 0.03;
    /// The depth of the vibrato in semitones.
    double vibrato = 0;
    /// The level of the noise, which is centred on the note's pitch.
    double noise = 0;
    double noiseDecay = 0.02;

    /// The samples of one note that is held for `seconds`, with its release.
    std::vector<float> Play(double frequency, double seconds, unsigned noiseSeed) const;
};

/// Null when there is no instrument of that name.
const Instrument* FindInstrument(std::string_view name);

}  // namespace hearthline
