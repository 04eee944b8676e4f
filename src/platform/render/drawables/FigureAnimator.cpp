/*
 * Turns a motion and the time since it began into a pose. The animator stores just the motion and
 * its start time, and each request for a pose is worked out afresh from these, so no state has to
 * be advanced from frame to frame. A trigger looks up its motion by name and restarts the clock.
 */
#include "platform/render/drawables/FigureAnimator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace hearthline {
namespace {

constexpr float kStridesPerSecond = 2.6F;
constexpr float kWalkTilt = 0.1F;
constexpr float kWalkRoll = 0.09F;
constexpr float kWalkBounce = 0.14F;
/// Toppling lands on the back; tumbling somersaults and lands on the face.
constexpr float kToppleSeconds = 0.35F;
constexpr float kTumbleSeconds = 0.55F;
// Counted in half circles, since they are multiplied by pi: 0.5 tilts by 90 degrees and 1.5 by
// 270.
constexpr float kToppleTurns = 0.5F;
constexpr float kTumbleTurns = 1.5F;
constexpr float kToppleHeight = 0.5F;
constexpr float kTumbleHeight = 1.7F;
constexpr float kFallenDrop = 0.35F;
/// A fallen figure shrinks away over the last quarter of its second.
constexpr float kShrinkStart = 0.75F;

/// Rises from 0 to 1 and back over a share that runs from 0 to 1.
float Arc(float share) {
    return 4 * share * (1 - share);
}

float SmoothStep(float from, float to, float value) {
    const float share = std::clamp((value - from) / (to - from), 0.0F, 1.0F);
    return share * share * (3 - 2 * share);
}

}  // namespace

FigurePose FigurePose::At(FigureMotion motion, float seconds) {
    FigurePose pose;
    if (motion == FigureMotion::Walk) {
        const float stride = std::sin(seconds * kStridesPerSecond * glm::two_pi<float>());
        pose.limbSwing = stride;
        // The lean is constant while the roll follows the stride to both sides. The absolute value
        // below lifts the figure on either swing, so it bounces twice in each full stride.
        pose.tilt = kWalkTilt;
        pose.roll = stride * kWalkRoll;
        pose.rise = std::abs(stride) * kWalkBounce;
        return pose;
    }
    if (motion != FigureMotion::Topple && motion != FigureMotion::Tumble) return pose;

    const bool tumbling = motion == FigureMotion::Tumble;
    // Capped at 1, so that a figure that has landed holds its last tilt and height while it
    // shrinks.
    const float flight = std::min(seconds / (tumbling ? kTumbleSeconds : kToppleSeconds), 1.0F);
    pose.limbSwing = 1;
    pose.tilt = -flight * glm::pi<float>() * (tumbling ? kTumbleTurns : kToppleTurns);
    // The drop grows with the flight, so the figure ends below where it stood. Halfway through a
    // topple the rise is 0.5 - 0.175 = 0.325, and at the end it is -0.35.
    pose.rise = Arc(flight) * (tumbling ? kTumbleHeight : kToppleHeight) - flight * kFallenDrop;
    // Runs on seconds, not on the flight, so both falls vanish at one second: at 0.875 the size is
    // 0.5.
    pose.size = 1 - SmoothStep(kShrinkStart, 1, seconds);
    return pose;
}

void FigureAnimator::SetTrigger(const std::string& name) {
    const auto trigger =
        std::find_if(triggers.begin(), triggers.end(), [&](const auto& each) { return each.name == name; });
    if (trigger == triggers.end()) {
        Log::ErrorAt(*this, "No trigger named " + name);
        return;
    }
    Play(trigger->motion);
}

float FigureAnimator::SecondsInMotion() const {
    // Subtracted as doubles and narrowed afterwards, which keeps small steps exact when the game
    // time is large.
    return static_cast<float>(Time::Now() - _startTime);
}

void FigureAnimator::Play(FigureMotion motion) {
    _motion = motion;
    _startTime = Time::Now();
}

}  // namespace hearthline
