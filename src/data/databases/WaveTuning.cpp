/*
 * Turns a fractional range into a whole count in two random steps.
 */
#include "data/databases/WaveTuning.h"

#include "framework/helpers/Chance.h"

namespace hearthline {

int ItemDropGroup::Draw(float min, float max) {
    return QuorlExtensions::RandomToInt(Random::Range(min, max));
}

}  // namespace hearthline
