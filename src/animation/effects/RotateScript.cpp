/*
 * Turns the object a little on each update, in proportion to the frame's time, so that the speed
 * does not hang on the frame rate. With UseCurve, one phase drives both the speed and the size.
 */
#include "animation/effects/RotateScript.h"

#include "platform/core/Time.h"

namespace hearthline {

namespace {

constexpr float kStepsPerSecond = 60;

}  // namespace

void RotateScript::Update() {
    float steps = speedMultiplier * Time::Delta() * kStepsPerSecond;
    if (UseCurve) {
        // At 7 seconds with a TimeCurve of 4 the phase is 3 / 4 = 0.75. Without a period it stays
        // at 1, which also avoids dividing by zero.
        const float phase = TimeCurve > 0 ? static_cast<float>(std::fmod(Time::Now(), TimeCurve)) / TimeCurve : 1;
        steps *= Curve.Evaluate(phase);
        if (Scale) GetTransform().SetLocalScale(Vec3(ScaleCurve.Evaluate(phase)));
    }
    Turn(Euler(Vec3(xForceDirection, yForceDirection, zForceDirection) * steps));
}

void RotateScript::Turn(Quat rotation) const {
    // Normalised, or the rounding of each frame would add up over a long session.
    Transform& transform = GetTransform();
    // The order of the factors picks the axes: a turn on the left is about the world's, one on the
    // right about the object's own.
    if (spacePivot == Space::World) {
        transform.SetRotation(glm::normalize(rotation * transform.Rotation()));
    } else {
        transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * rotation));
    }
}

}  // namespace hearthline
