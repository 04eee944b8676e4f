/*
 * Decides for each drag whether it scrolls this area or turns the pager around it. The state is
 * open when a drag begins, is settled once the pointer has gone far enough, and then holds until
 * the drag ends. While the pager has the drag, the area's own vertical scrolling is off and the
 * events are passed on.
 */
#include "ui/scroll/VerticalScrollRect.h"

#include "platform/canvas/controls/ScrollArea.h"
#include "ui/SetupChecks.h"

#include <utility>

namespace hearthline {

void VerticalScrollRect::SetScrollState(ScrollDirection state) {
    const bool wasHandedOver = std::exchange(_scrollState, state) == ScrollDirection::Horizon;
    const Ref<ScrollArea> myScroll = GetComponent<ScrollArea>();
    if (!HasTarget(*this, myScroll)) return;

    myScroll->vertical = state != ScrollDirection::Horizon;
    // The slant of a sideways drag must not set the page gliding.
    if (wasHandedOver) myScroll->StopMovement();
}

void VerticalScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!Active) return;
    // The press position is used, so that travel made before the drag was recognised counts as
    // well.
    mouseDownPos = event.pressPosition;
    SetScrollState(ScrollDirection::Default);
}

void VerticalScrollRect::OnDrag(const PointerEvent& event) {
    if (!Active || !Snap2D || !Snap2D->Area()) return;
    if (_scrollState == ScrollDirection::Default) ChooseDirection(event);
    // This is tested after the choice, so the event that settles on sideways also reaches the
    // pager's area as its first drag, right after its begin event.
    if (_scrollState == ScrollDirection::Horizon) Snap2D->Area()->OnDrag(event);
}

void VerticalScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!Active) return;
    if (_scrollState == ScrollDirection::Horizon && Snap2D) {
        Snap2D->Area()->OnEndDrag(event);
        Snap2D->OnEndDrag(event);
    }
    SetScrollState(ScrollDirection::Default);
}

void VerticalScrollRect::ChooseDirection(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - mouseDownPos);
    // With a threshold of 10, a travel of (12, 5) goes to the pager and (5, 12) stays here. A
    // travel of (12, 12) leaves the choice open for the next event.
    if (travel.x > travel.y && travel.x > Snap2D->ScrollDirectionDistance) {
        Snap2D->Area()->OnBeginDrag(event);
        // The pager did not see the press, so it is given the start point from which its travel is
        // measured at the end.
        Snap2D->mouseDownPos = mouseDownPos;
        SetScrollState(ScrollDirection::Horizon);
    } else if (travel.y > travel.x && travel.y > Snap2D->ScrollDirectionDistance) {
        SetScrollState(ScrollDirection::Vertical);
    }
}

}  // namespace hearthline
