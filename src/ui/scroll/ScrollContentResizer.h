#pragma once

#include "platform/scene/Component.h"

namespace hearthline {

/// Sizes the content of a scroll area to its children, and scrolls to one of them.
class ScrollContentResizer : public Component {
public:
    /// Added to the position that it scrolls to.
    float Focus = 0;
    Ref<RectTransform> TestFocusOnTarget;

    void FocusOn(const RectTransform& child) const;
    void FocusOn(int childIndex) const;
    void Resize() const;
    void TestFocusOn() const { FocusOn(*TestFocusOnTarget); }

    DESCRIBE(ScrollContentResizer, Component, Focus, TestFocusOnTarget)
    COMMANDS(Resize, TestFocusOn)
};

}  // namespace hearthline
