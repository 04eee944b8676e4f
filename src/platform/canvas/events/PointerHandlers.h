#pragma once

#include "platform/core/Math.h"

namespace hearthline {

/// Where the pointer is and where it went down, in screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
};

// A component that derives from one of these hears the pointer while it is enabled. An event goes to the nearest
// object at or above the graphic that was hit which has such components, and there to all of them.

/// Hears a press that is released on the same object without having become a drag.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Hears a press that moves away from where it began.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace hearthline
