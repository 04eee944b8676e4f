#pragma once

#include "campaign/Arena.h"

namespace hearthline {

/// Has three bots play the levels from `first` up to but not including `last`, and prints how they fare: in a
/// table by tens, and with `eachLevel` one by one before that.
void PrintReport(Arena& arena, int first, int last, int carelessGames, bool eachLevel);

}  // namespace hearthline
