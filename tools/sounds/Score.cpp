/*
 * Parses the text of a score, line by line, into tracks of timed notes. A track line starts a new
 * track, and pattern words on later lines go to the newest one, whose length doubles as the write
 * position in beats. An error within a line is thrown up to ReadScore, which adds the line's
 * number.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace hearthline {

namespace {

constexpr double kConcertPitch = 440;
constexpr int kConcertPitchKey = 4 * 12 + 9;
constexpr double kBeatsPerBar = 4;
constexpr double kTolerance = 1e-6;

/// The frequency of a pitch such as "C4", "F#5" or "Bb3".
double Frequency(const std::string& pitch) {
    // The index in this string is the number of semitones above C, with spaces for the black keys.
    // "Bb3" gives 3 * 12 + 11 - 1 = 46, 11 semitones below the concert pitch at 57, so about 233
    // Hz.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const size_t key = pitch.empty() ? std::string_view::npos : kKeyboard.find(pitch.front());
    const bool sharp = pitch.size() == 3 && pitch[1] == '#';
    const bool flat = pitch.size() == 3 && pitch[1] == 'b';
    if (key == std::string_view::npos || (pitch.size() != 2 && !sharp && !flat) || !std::isdigit(pitch.back()))
        throw std::runtime_error("\"" + pitch + "\" is not a pitch");

    const int semitone = (pitch.back() - '0') * 12 + static_cast<int>(key) + sharp - flat;
    return kConcertPitch * std::exp2((semitone - kConcertPitchKey) / 12.0);
}

double ReadNumber(std::istream& words) {
    double number = 0;
    if (!(words >> number)) throw std::runtime_error("a number is missing");
    return number;
}

// The tempo is a divisor, and a step of 0 would keep a track's length at 0, so that AddTrack would
// repeat it without end.
double ReadPositive(std::istream& words) {
    const double number = ReadNumber(words);
    if (number <= 0) throw std::runtime_error("the number must be above 0");
    return number;
}

// Takes the rest of the line as settings, so the pattern starts on a later line.
Track ReadTrack(std::istream& words) {
    Track track;
    std::string word;
    words >> word;
    track.instrument = FindInstrument(word);
    if (!track.instrument) throw std::runtime_error("there is no instrument \"" + word + "\"");

    while (words >> word) {
        if (word == "volume")
            track.volume = ReadPositive(words);
        else if (word == "pan")
            track.pan = ReadNumber(words);
        else if (word == "step")
            track.step = ReadPositive(words);
        else
            throw std::runtime_error("a track has no setting \"" + word + "\"");
    }
    return track;
}

// Lengthens the notes that end where the track now ends, so a whole chord is held together. After
// a rest no note matches and the silence goes on. The tolerance absorbs rounding in the summed
// steps.
void HoldLastChord(Track& track) {
    for (Note& note : track.notes) {
        if (std::abs(note.start + note.length - track.length) < kTolerance) note.length += track.step;
    }
}

void AddChord(Track& track, const std::string& chord) {
    std::istringstream pitches(chord);
    for (std::string pitch; std::getline(pitches, pitch, '+');)
        track.notes.push_back({Frequency(pitch), track.length, track.step});
}

void AddToPattern(Track& track, const std::string& word) {
    if (word == "|") {
        // The remainder is taken from the nearest multiple of four, so 3.9999999 beats pass as
        // well as 4.0000001.
        if (std::abs(std::remainder(track.length, kBeatsPerBar)) > kTolerance)
            throw std::runtime_error("a bar does not hold four beats");
        return;
    }

    if (word == "-")
        HoldLastChord(track);
    else if (word != ".")
        AddChord(track, word);
    // Must come last, because a new chord starts at the old length and a held one is found by it.
    track.length += track.step;
}

void ReadLine(Score& score, const std::string& line) {
    std::istringstream words(line);
    for (std::string word; words >> word && word.front() != '#';) {
        if (word == "tempo")
            score.tempo = ReadPositive(words);
        else if (word == "room")
            score.room = ReadNumber(words);
        else if (word == "peak")
            score.peak = ReadPositive(words);
        else if (word == "loop")
            score.loop = true;
        else if (word == "track")
            score.tracks.push_back(ReadTrack(words));
        else if (score.tracks.empty())
            throw std::runtime_error("\"" + word + "\" stands before the first track");
        else
            AddToPattern(score.tracks.back(), word);
    }
}

}  // namespace

double Score::Length() const {
    double length = 0;
    for (const Track& track : tracks) length = std::max(length, track.length);
    return length;
}

Score ReadScore(std::istream& text) {
    Score score;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        try {
            ReadLine(score, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }

    // This also refuses a score without tracks, as all_of is true for an empty list.
    if (std::all_of(score.tracks.begin(), score.tracks.end(), [](const Track& track) { return track.notes.empty(); }))
        throw std::runtime_error("there are no notes");
    return score;
}

}  // namespace hearthline
