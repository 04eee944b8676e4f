/*
 * Moves the content with the pointer during a drag and lets it glide on afterwards. Drags, the
 * glide and jumps to a position share one step function, which holds them to the free axes and, if
 * bounded, to the edges. The late update wears down the speed measured during the drag, glides by
 * it once the drag is over and then announces a changed position.
 */
#include "platform/canvas/controls/ScrollArea.h"

#include "platform/core/Time.h"

namespace hearthline {
namespace {

/// The share of its speed that a glide loses, per second.
constexpr float kFriction = 3;
/// How quickly the measured speed follows the pointer, per second.
constexpr float kSpeedResponse = 20;
constexpr float kStandstill = 5;

}  // namespace

Vec2 ScrollArea::NormalizedPosition() const {
    Vec2 position;
    for (const int axis : {0, 1}) {
        // An axis without overhang stays at 0, which also avoids a division by zero.
        if (Overhang()[axis] > 0) position[axis] = Scrolled()[axis] / Overhang()[axis];
    }
    return position;
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    Move(Scrolled() - position * Overhang());
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // Gripping at the press position makes the first step include the way travelled before the
    // press became a drag.
    _grip = ToLocal(event.pressPosition);
    StopMovement();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;

    const Vec2 point = ToLocal(event.position);
    const Vec2 step = point - std::exchange(_grip, point);
    // The late update decays this sum at the same rate, so under a steady pull it settles near the
    // pointer's speed in units per second.
    _velocity += step * kSpeedResponse;
    Move(step);
}

void ScrollArea::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
    if (!inertia) StopMovement();
}

void ScrollArea::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollArea::LateUpdate() {
    if (!content) return;

    _velocity *= std::exp(-(_dragging ? kSpeedResponse : kFriction) * Time::RealDelta());
    if (glm::length(_velocity) < kStandstill) {
        StopMovement();
    } else if (!_dragging) {
        Move(_velocity * Time::RealDelta());
    }

    const Vec2 position = NormalizedPosition();
    // Nothing has been announced at first, so the first update with a content announces its
    // position even if it never moved.
    if (std::exchange(_announced, position) != position) onValueChanged.OnNext(position);
}

Vec2 ScrollArea::ToLocal(Vec2 screenPoint) const {
    return GetTransform().InverseTransformPoint(Vec3(screenPoint, 0));
}

Vec2 ScrollArea::Scrolled() const {
    return GetRectTransform()->LocalRect().Min() - (Vec2(content->LocalPosition()) + content->LocalRect().Min());
}

Vec2 ScrollArea::Overhang() const {
    return glm::max(content->Size() - GetRectTransform()->Size(), Vec2());
}

void ScrollArea::Move(Vec2 step) {
    // Moving the content by a step lowers the scrolled amount by it. With 30 of 100 scrolled,
    // steps from -70 to 30 are allowed, which end at 100 and 0.
    if (bounded) step = glm::clamp(step, Scrolled() - Overhang(), Scrolled());
    if (!horizontal || Overhang().x == 0) step.x = 0;
    if (!vertical || Overhang().y == 0) step.y = 0;
    content->SetAnchoredPosition(content->AnchoredPosition() + step);
}

}  // namespace hearthline
