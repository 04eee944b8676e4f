#pragma once

#include "Instrument.h"

#include <iosfwd>
#include <vector>

namespace hearthline {

/// A pitch that sounds from `start` for `length`, both in beats.
struct Note {
    double frequency = 0;
    double start = 0;
    double length = 0;
};

/// What one instrument plays.
struct Track {
    const Instrument* instrument = nullptr;
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
    /// The beats that each word of the pattern takes.
    double step = 1;
    /// The beats written so far.
    double length = 0;
    std::vector<Note> notes;
};

/// A sound effect or a piece of music; assets/Sounds/README.md describes its text.
struct Score {
    double tempo = 120;
    double room = 0;
    double peak = 0.7;
    bool loop = false;
    std::vector<Track> tracks;

    /// The beats of the longest track.
    double Length() const;
};

/// Throws an error that names the line when the text is malformed.
Score ReadScore(std::istream& text);

}  // namespace hearthline
