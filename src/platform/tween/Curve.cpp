/*
 * Evaluates curves made of keys with slopes, and turns a named ease into such keys by sampling it,
 * so that `Evaluate` treats both alike.
 */
#include "platform/tween/Curve.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

#include <fmt/core.h>

namespace hearthline {

Curve Curve::Linear() {
    return {{{0, 0, 1, 1}, {1, 1, 1, 1}}};
}

Curve Curve::Parse(std::string_view easeName) {
    constexpr int kSegments = 32;
    constexpr float kNudge = 1e-3F;
    const std::optional<Ease> ease = ParseEnum<Ease>(easeName);
    if (!ease) throw FormatError(fmt::format("\"{}\" is not the name of an ease", easeName));
    if (*ease == Ease::Linear) return Linear();

    Curve curve;
    // Both ends are included, so 32 segments give 33 keys.
    for (int i = 0; i <= kSegments; ++i) {
        const float time = static_cast<float>(i) / kSegments;
        const float before = Clamp01(time - kNudge);
        const float after = Clamp01(time + kNudge);
        // The slope is measured across a small step to each side. At time 0 the clamp leaves only
        // 0 to 0.001, so the division uses the actual distance.
        const float slope = (Eased(*ease, after) - Eased(*ease, before)) / (after - before);
        curve.keys.push_back({time, Eased(*ease, time), slope, slope});
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // A time exactly on a key takes it as `previous`, at fraction 0. As `next` is strictly later,
    // the division below is never by zero.
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    if (next == keys.end()) return previous.value;
    return Interpolate(previous, *next, (time - previous.time) / (next->time - previous.time));
}

float Interpolate(const Keyframe& from, const Keyframe& to, float fraction) {
    const float span = to.time - from.time;
    const float square = fraction * fraction;
    const float cube = square * fraction;
    // Tangents are slopes over time, so the span scales them to the fraction. Halfway, the four
    // weights are 0.5, 0.125, -0.125 and 0.5.
    return (2 * cube - 3 * square + 1) * from.value + (cube - 2 * square + fraction) * from.outTangent * span +
           (cube - square) * to.inTangent * span + (3 * square - 2 * cube) * to.value;
}

}  // namespace hearthline
