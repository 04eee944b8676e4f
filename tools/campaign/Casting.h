#pragma once

#include "campaign/Sketch.h"

#include <cstdint>

namespace hearthline {

/// Turns a sketch into a level. `strength`, from 0 to about 1, is how much the rivals start with and how
/// quickly they act; whatever it does not decide is the same for one seed. `common` gives the usual tuning, and
/// every neutral house gets `guards` more people.
Level Cast(const Sketch& sketch, const HouseData& common, float strength, int guards, std::uint64_t seed);

}  // namespace hearthline
