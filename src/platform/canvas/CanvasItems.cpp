/*
 * Walks the active objects below the root canvases and lists their enabled graphics, each with
 * what the objects above do to its look. The context is handed down by value, so a change reaches
 * an object and its descendants but not its siblings. Sorting by canvas order and then by place in
 * the walk puts the list from back to front. The one list is refilled at each call, and callers
 * get a reference to it.
 */
#include "platform/canvas/CanvasItems.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Control.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/core/Errors.h"
#include "platform/core/Static.h"

namespace hearthline {
namespace {

constexpr Color kPressedTint{0.88F, 0.88F, 0.88F, 1};

Static<std::vector<CanvasItem>> items;

/// What an object hands down to those below it.
struct Context {
    Appearance appearance;
    int sortingOrder = 0;
    bool shown = true;
    bool raycaster = false;
    bool groupsCatchPointer = true;
};

Rect ClipOf(const RectTransform& mask, const std::optional<Rect>& outer) {
    const Vec2 a = mask.TransformPoint(Vec3(mask.LocalRect().Min(), 0));
    const Vec2 b = mask.TransformPoint(Vec3(mask.LocalRect().Max(), 0));
    // A negative scale can swap the corners, so they are put in order again.
    Vec2 low = glm::min(a, b);
    Vec2 high = glm::max(a, b);
    if (outer) {
        low = glm::max(low, outer->Min());
        // Where the rectangles do not meet, the clip becomes empty rather than negative: 0 to 10
        // inside 20 to 30 gives 20 to 20.
        high = glm::max(low, glm::min(high, outer->Max()));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Apply(const Control& control, const RectTransform& rect, Appearance& appearance) {
    if (!control.interactable) {
        appearance.grey = true;
    } else if (control.sinks && control.IsPressed()) {
        appearance.tint = appearance.tint * kPressedTint;
        appearance.sinkCenter = rect.TransformPoint(Vec3(rect.LocalRect().Center(), 0));
    }
}

// Canvases and raycasters are handled before the test for disabled components, because being
// disabled is itself something they hand down.
void Apply(const Component& component, const RectTransform& rect, Context& context) {
    if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
        context.shown = canvas->IsEnabled();
        // Without the override, an inner canvas keeps the order handed down to it.
        if (canvas->overrideSorting) context.sortingOrder = canvas->sortingOrder;
    } else if (dynamic_cast<const PointerRaycaster*>(&component)) {
        context.raycaster = component.IsEnabled();
    } else if (!component.IsEnabled()) {
        return;
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
        // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
        context.appearance.tint.a *= Clamp01(group->alpha);
        // Once a group lets the pointer through, no group below it can undo that.
        context.groupsCatchPointer &= group->blocksRaycasts;
    } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
        Apply(*control, rect, context.appearance);
    } else if (dynamic_cast<const ClipMask*>(&component)) {
        context.appearance.clip = ClipOf(rect, context.appearance.clip);
    }
}

void Collect(const SceneObject& object, Context context) {
    const Ref<RectTransform> rect = object.GetRectTransform();
    if (!object.IsActiveInHierarchy() || !rect) return;

    // All components are applied before the graphic is listed, so their order relative to it does
    // not matter.
    for (const auto& component : object.Components()) Apply(*component, *rect, context);
    if (!context.shown) return;

    Graphic* graphic = object.FindComponent<Graphic>();
    if (graphic && graphic->IsEnabled()) {
        const bool catchesPointer = graphic->raycastTarget && context.raycaster && context.groupsCatchPointer;
        items.push_back({graphic, context.appearance, catchesPointer, context.sortingOrder, SizeOf(items)});
    }
    // Children follow their parent, and so lie in front of it at the same sorting order.
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), context);
}

}  // namespace

const std::vector<CanvasItem>& CollectCanvasItems() {
    items.clear();
    for (const Ref<Canvas>& canvas : Canvas::Roots()) {
        if (canvas) Collect(canvas->Object(), {.sortingOrder = canvas->sortingOrder});
    }

    // A stable sort would allocate in every frame.
    std::sort(items.begin(), items.end(), [](const CanvasItem& a, const CanvasItem& b) {
        // No two sequence numbers are equal, so items of one order keep the order of the walk.
        return std::pair(a.sortingOrder, a.sequence) < std::pair(b.sortingOrder, b.sequence);
    });
    return items;
}

}  // namespace hearthline
