/*
 * Evaluates a curve once at evenly spaced times and keeps the results in a list.
 */
#include "animation/effects/SampledAnimationCurve.h"

#include "platform/core/Errors.h"

namespace hearthline {

SampledAnimationCurve::SampledAnimationCurve(const Curve& curve, int samples) {
    // The step below divides by samples - 1, which a single sample would make zero.
    if (samples < 2) throw ArgumentOutOfRangeError("samples");

    // At throws for an empty list, so it has to come before back(), which is undefined there.
    const float start = At(curve.keys, 0).time;
    // Keys from 0 to 2 and 5 samples give a step of 0.5.
    const float step = (curve.keys.back().time - start) / static_cast<float>(samples - 1);
    for (int i = 0; i < samples; ++i) sampledFloat.push_back(curve.Evaluate(start + step * static_cast<float>(i)));
}

}  // namespace hearthline
