#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace hearthline {

/// A delay with a random addition, for whoever activates its object.
class DelayActiveScript : public Component {
public:
    float delay = 1;
    float randomRangeAdd = 0;

    float RandomDelay() const { return delay + Random::Range(0.0F, randomRangeAdd); }

    DESCRIBE(DelayActiveScript, Component, delay, randomRangeAdd)
};

}  // namespace hearthline
