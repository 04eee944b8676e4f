#pragma once

#include "platform/reflect/Describe.h"

#include <string_view>
#include <vector>

namespace hearthline {

/// A point of a curve with the slopes on its two sides.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    DESCRIBE_RECORD(Keyframe, time, value, inTangent, outTangent)
};

/// A value over time: cubic between its keys, which are in order of time, and level outside them.
struct Curve {
    std::vector<Keyframe> keys;

    /// The straight line from (0, 0) to (1, 1).
    static Curve Linear();
    /// The curve of an ease, by its name, so that a document can say "InOutSine".
    static Curve Parse(std::string_view easeName);

    /// A curve without keys is 0 everywhere.
    float Evaluate(float time) const;

    DESCRIBE_RECORD(Curve, keys)
};

/// The cubic between two keys at a fraction from 0 to 1 of the way.
float Interpolate(const Keyframe& from, const Keyframe& to, float fraction);

}  // namespace hearthline
