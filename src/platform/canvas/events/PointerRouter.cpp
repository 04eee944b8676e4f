/*
 * Turns the pointer's state in a frame into click and drag calls on components. A press finds the
 * object to click and the object to drag, starting from the graphic it hits, and keeps both in one
 * shared gesture. Moving updates that gesture and may make it a drag; the release delivers the end
 * of the drag or the click and clears it. The focus is stored apart from the gesture, so it
 * outlasts the release until the next press.
 */
#include "platform/canvas/events/PointerRouter.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasItems.h"
#include "platform/canvas/events/PointerHandlers.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/core/Guard.h"
#include "platform/core/Static.h"
#include "platform/input/Input.h"

namespace hearthline::PointerRouter {
namespace {

/// How far a press may wander, in canvas units, before it is a drag.
constexpr float kDragDistance = 10;

/// One press, from going down to coming up.
struct Gesture {
    PointerEvent event;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
    bool overClickTarget = false;
    bool dragging = false;
};

Static<Gesture> gesture;
Ref<SceneObject> focused;

bool Covers(const CanvasItem& item, Vec2 screenPoint) {
    // The clip is in screen pixels, so it is tested before the point is taken into local space.
    if (item.appearance.clip && !item.appearance.clip->Contains(screenPoint)) return false;

    const RectTransform& rect = *item.graphic->GetRectTransform();
    const Vec3 scale = rect.WorldScale();
    // A rectangle scaled to zero has no inverse, so the scale has to be tested before the
    // transform is inverted.
    return scale.x != 0 && scale.y != 0 && rect.LocalRect().Contains(rect.InverseTransformPoint(Vec3(screenPoint, 0)));
}

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Ref<SceneObject> NearestWith(const Ref<SceneObject>& hit) {
    for (SceneObject* object = hit.Get(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

/// Handlers that come later on the object still hear the event if an earlier one hides it, but not if it destroys it.
template <class Handler>
void Deliver(const Ref<SceneObject>& target, void (Handler::*hear)(const PointerEvent&)) {
    if (!target || !target->IsActiveInHierarchy()) return;

    // A handler may destroy the target or change its components, so the target, the count and the
    // component are read afresh in each round.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsEnabled()) Guarded([&] { (handler->*hear)(gesture.event); });
    }
}

void Press(Vec2 position) {
    const Ref<SceneObject> hit = HitAt(position);
    // The two targets are looked up separately and may differ: a press on a button inside a scroll
    // area can click the button or drag the area.
    gesture =
        Gesture{{position, position}, NearestWith<PointerClickHandler>(hit), NearestWith<PointerDragHandler>(hit)};
    // A press that hits nothing clickable empties the focus.
    focused = gesture.clickTarget;
}

bool HasBecomeDrag() {
    if (gesture.dragging || !gesture.dragTarget) return false;

    const float travelled = glm::distance(gesture.event.position, gesture.event.pressPosition);
    // The limit grows with the target's scale: at a scale of 2, a press has to travel more than 20
    // pixels.
    return travelled > kDragDistance * gesture.dragTarget->GetTransform().WorldScale().x;
}

void Move(Vec2 position) {
    const bool moved = std::exchange(gesture.event.position, position) != position;
    if (HasBecomeDrag()) {
        gesture.dragging = true;
        // Once a drag begins the click is given up for good, even if the pointer returns to where
        // it was pressed.
        gesture.clickTarget = nullptr;
        Deliver(gesture.dragTarget, &PointerDragHandler::OnBeginDrag);
    }
    if (gesture.dragging && moved) Deliver(gesture.dragTarget, &PointerDragHandler::OnDrag);
    // Tested anew on each move, so a press that slides off its target and back can still click it.
    gesture.overClickTarget = gesture.clickTarget && ClickTargetAt(position) == gesture.clickTarget;
}

void Release() {
    if (gesture.dragging) Deliver(gesture.dragTarget, &PointerDragHandler::OnEndDrag);
    // A cancelled pointer still ends a drag, so that its handler is not left dragging, but it does
    // not click.
    if (!Input::PointerCancelled()) Deliver(Pressed(), &PointerClickHandler::OnPointerClick);
    gesture = Gesture();
}

}  // namespace

Ref<SceneObject> HitAt(Vec2 screenPoint) {
    const std::vector<CanvasItem>& items = CollectCanvasItems();
    // The items are drawn from back to front, so the search from the end meets the frontmost
    // first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->catchesPointer && Covers(*item, screenPoint)) return item->graphic->Object();
    }
    return nullptr;
}

Ref<SceneObject> ClickTargetAt(Vec2 screenPoint) {
    return NearestWith<PointerClickHandler>(HitAt(screenPoint));
}

bool IsShown(const SceneObject& object) {
    bool onCanvas = false;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const Canvas* canvas = above->FindComponent<Canvas>();
        // One disabled canvas anywhere above hides the object, even if a nearer one is enabled.
        if (canvas && !canvas->IsEnabled()) return false;
        onCanvas |= canvas != nullptr;
    }
    return onCanvas && object.IsActiveInHierarchy();
}

Vec2 ScreenCenterOf(const SceneObject& object) {
    const RectTransform& rect = *object.GetRectTransform();
    return rect.TransformPoint(Vec3(rect.LocalRect().Center(), 0));
}

Ref<SceneObject> Pressed() {
    return gesture.overClickTarget ? gesture.clickTarget : nullptr;
}

Ref<SceneObject> Focused() {
    return focused;
}

void Dispatch() {
    if (Input::PointerPressed()) Press(Input::PointerPosition());
    // This also runs in the frame of the press and of the release, because only a move marks the
    // pointer as being over the click target. Without it, a press and release within one frame
    // would not click.
    if (Input::PointerHeld() || Input::PointerReleased()) Move(Input::PointerPosition());
    if (Input::PointerReleased()) Release();
}

}  // namespace hearthline::PointerRouter
