#pragma once

#include "platform/reflect/Describe.h"

namespace hearthline {

/// Anything that is picked by weight.
struct BaseWeightClass {
    int Weight = 0;

    DESCRIBE_RECORD(BaseWeightClass, Weight)
};

/// A weight with the place that it takes in a list.
struct RandomWeight {
    int weight = 0;
    int order = 0;

    DESCRIBE_RECORD(RandomWeight, weight, order)
};

}  // namespace hearthline
