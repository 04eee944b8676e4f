#pragma once

#include "Score.h"

#include <vector>

namespace hearthline {

/// Plays a score into interleaved stereo samples; what rings on past the end of a loop sounds over its beginning.
std::vector<float> Synthesise(const Score& score);

}  // namespace hearthline
