#pragma once

#include "platform/canvas/events/PointerHandlers.h"
#include "platform/reactive/Subject.h"
#include "platform/scene/Component.h"

#include <optional>

namespace hearthline {

/// Lets the player drag a larger content across its own rectangle. It needs a graphic that is a `raycastTarget`,
/// and usually a `ClipMask`.
class ScrollArea : public Component, public PointerDragHandler {
public:
    /// A child of its object.
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    /// Whether the content glides on after a drag.
    bool inertia = true;
    /// Whether dragging and gliding stop at the content's edges.
    bool bounded = true;
    /// The new `NormalizedPosition`, in each frame in which the content has moved for whatever reason.
    Subject<Vec2> onValueChanged;

    /// How far it is scrolled: 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { _velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    Vec2 ToLocal(Vec2 screenPoint) const;
    /// How much of the content lies beyond the left and the bottom edge, and how much is hidden in all.
    Vec2 Scrolled() const;
    Vec2 Overhang() const;
    void Move(Vec2 step);

    bool _dragging = false;
    Vec2 _grip;
    Vec2 _velocity;
    std::optional<Vec2> _announced;

    DESCRIBE(ScrollArea, Component, content, horizontal, vertical, inertia, bounded)
};

}  // namespace hearthline
