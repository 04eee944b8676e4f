#pragma once

#include <string>
#include <vector>

namespace hearthline {

/// Saves samples of the game's sound format as a 16-bit WAV file; throws when it cannot.
void WriteWave(const std::string& path, const std::vector<float>& samples);

}  // namespace hearthline
