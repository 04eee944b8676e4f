/*
 * Sizes rectangles by their own shape, their parent or the screen's insets. Each `Fit` recomputes
 * its result from current sizes, so running it every frame follows changes. Those that measure the
 * parent need one with a rectangle.
 */
#include "platform/canvas/layout/Fitters.h"

#include "platform/host/Screen.h"

namespace hearthline {
namespace {

Vec2 ParentSize(const Component& component) {
    return component.GetTransform().Parent()->GetRectTransform()->Size();
}

}  // namespace

void AspectRatioFitter::Fit() {
    if (aspectRatio <= 0) return;

    RectTransform& rect = *GetRectTransform();
    float height = rect.Size().y;
    if (mode == AspectMode::WidthControlsHeight) {
        height = rect.Size().x / aspectRatio;
    } else if (mode != AspectMode::HeightControlsWidth) {
        // Both candidates are heights: the one at which the parent's width is filled, and the
        // parent's own. A 300 by 200 parent and a ratio of 2 give 150 and 200, so fitting yields
        // 300 by 150 and covering 400 by 200.
        const Vec2 heights = ParentSize(*this) / Vec2(aspectRatio, 1);
        height = mode == AspectMode::FitInParent ? std::min(heights.x, heights.y) : std::max(heights.x, heights.y);
    }
    rect.SetSize({height * aspectRatio, height});
}

void SafeArea::Fit() {
    const Insets insets = Screen::SafeInsets();
    // Keeps the divisions below from dividing by zero.
    const Vec2 screen = glm::max(Vec2(Screen::Size()), Vec2(1));
    const Vec2 low = Vec2(insets.left, insets.bottom) / screen;
    const Vec2 high = Vec2(1) - Vec2(insets.right, insets.top) / screen;
    const float width = ParentSize(*this).x * (high.x - low.x);

    RectTransform& rect = *GetRectTransform();
    rect.SetAnchorMin(low);
    rect.SetAnchorMax(high);
    // The delta adds to the width between the anchors, so a span of 1000 with a limit of 600 gets
    // -400. A narrower span gets 0.
    rect.SetSizeDelta({maxWidth > 0 ? std::min(maxWidth - width, 0.0F) : 0, 0});
}

void CoverScaler::Fit() {
    RectTransform& rect = *GetRectTransform();
    const Vec2 needed = ParentSize(*this) / glm::max(rect.Size(), Vec2(1));
    const Vec3 scale(std::max(needed.x, needed.y));
    if (rect.LocalScale() != scale) rect.SetLocalScale(scale);
}

}  // namespace hearthline
