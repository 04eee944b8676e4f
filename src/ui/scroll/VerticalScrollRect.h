#pragma once

#include "ui/scroll/Snap2DScrollRect.h"

namespace hearthline {

/// Lets an upright scroll area lie on a page of a pager, and hands sideways drags over to the pager.
class VerticalScrollRect : public Component, public PointerDragHandler {
public:
    /// The pager sets these two.
    Ref<Snap2DScrollRect> Snap2D;
    bool Active = false;
    Vec2 mouseDownPos;

    /// Whose drag the present one is; `Default` while that is open.
    ScrollDirection ScrollState() const { return _scrollState; }
    void SetScrollState(ScrollDirection state);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void ChooseDirection(const PointerEvent& event);

    ScrollDirection _scrollState = ScrollDirection::Default;

    DESCRIBE(VerticalScrollRect, Component, Snap2D, Active)
};

}  // namespace hearthline
