#pragma once

#include "platform/tween/Curve.h"

#include <vector>

namespace hearthline {

/// A curve's values at even steps from its first key to its last.
struct SampledAnimationCurve {
    /// Throws for a curve without keys and for fewer than two samples.
    SampledAnimationCurve(const Curve& curve, int samples);

    void Dispose() { sampledFloat = std::vector<float>(); }

    std::vector<float> sampledFloat;
};

}  // namespace hearthline
