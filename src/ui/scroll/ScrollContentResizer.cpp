/*
 * Fits the content's height to its highest active child, and moves the content to bring a given
 * child into place, within the limits of its height.
 */
#include "ui/scroll/ScrollContentResizer.h"

#include "platform/core/Log.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void ScrollContentResizer::FocusOn(const RectTransform& child) const {
    RectTransform& content = *GetRectTransform();
    const float height = std::max(content.Size().y, 0.0F);
    // With `Focus` 300, height 2000 and a child at -1500, this is 300 + 1500 - 2000 = -200.
    const float y = std::clamp(Focus - child.AnchoredPosition().y - height, -height, 0.0F);

    content.SetAnchoredPosition({0, y});
    Log::Info("{}", y);
}

void ScrollContentResizer::FocusOn(int childIndex) const {
    if (IsInRange(*this, childIndex, Object().ChildCount())) FocusOn(*Object().Child(childIndex).GetRectTransform());
}

void ScrollContentResizer::Resize() const {
    constexpr float kRoomAboveTheHighest = 1100;

    // Starting from 0 leaves just the constant as height when no child is active.
    float highest = 0;
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (child->IsActive()) highest = std::max(highest, child->GetRectTransform()->AnchoredPosition().y);
    }
    GetRectTransform()->SetSizeDelta({0, highest + kRoomAboveTheHighest});
}

}  // namespace hearthline
