/*
 * Works out how many screen pixels a canvas unit takes, and fits root canvases to the screen. A
 * root is fitted and listed on creation, and refitted when the screen's size or density changes.
 * Size and scale of a root come from the screen, while an inner canvas takes them from its
 * rectangle and transform.
 */
#include "platform/canvas/Canvas.h"

#include "platform/core/Static.h"
#include "platform/host/Screen.h"

namespace hearthline {
namespace {

/// What the roots were last fitted to.
struct ScreenShape {
    glm::ivec2 size{0};
    float pixelsPerDp = 0;

    bool operator==(const ScreenShape&) const = default;
};

Static<std::vector<Ref<Canvas>>> roots;
Static<ScreenShape> fittedShape;

Vec2 ScreenSize() {
    // At least one pixel each way, so that no scale becomes zero.
    return glm::max(Vec2(Screen::Size()), Vec2(1));
}

void ForgetDestroyedRoots() {
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas; });
}

}  // namespace

Vec2 Canvas::Size() const {
    return IsRoot() ? ScreenSize() / PixelsPerUnit() : GetRectTransform()->Size();
}

float Canvas::PixelsPerUnit() const {
    return IsRoot() ? PixelsPerUnitFor(referenceSize) : GetTransform().WorldScale().x;
}

// For a reference of 540 by 960, a screen of 1080 by 1920 gives 2. At 1920 by 1080 with 2 pixels
// per dp, the height alone would give 1.125, but the least size raises it to 1.33.
float Canvas::PixelsPerUnitFor(Vec2 referenceSize) {
    const Vec2 fit = ScreenSize() / glm::max(referenceSize, Vec2(1));
    // The least is capped by the width's fit, or a narrow, dense screen would cut off the sides.
    const float least = std::min(kLeastDpPerUnit * Screen::PixelsPerDp(), fit.x);
    return std::max(std::min(fit.x, fit.y), least);
}

Vec2 Canvas::ScreenToLocal(Vec2 screenPoint) const {
    // A root's local origin is the middle of the screen, where its pivot is put.
    if (IsRoot()) return (screenPoint - ScreenSize() / 2.0F) / PixelsPerUnit();
    return GetTransform().InverseTransformPoint(Vec3(screenPoint, 0));
}

const std::vector<Ref<Canvas>>& Canvas::Roots() {
    return roots;
}

void Canvas::FitAllToScreen() {
    // A root is fitted as it is created, so only the screen can unsettle them.
    const ScreenShape shape{Screen::Size(), Screen::PixelsPerDp()};
    if (shape == fittedShape) return;

    fittedShape = shape;
    ForgetDestroyedRoots();
    for (const Ref<Canvas>& canvas : roots) canvas->FitToScreen();
}

void Canvas::OnCreate() {
    _place = IsRoot() ? Place::Root : Place::Inner;
    if (_place == Place::Inner) return;

    FitToScreen();
    ForgetDestroyedRoots();
    roots.emplace_back(this);
}

bool Canvas::IsRoot() const {
    // Until `OnCreate` has settled the place, it is worked out anew from the parents at each call.
    if (_place != Place::Unknown) return _place == Place::Root;

    const SceneObject* parent = Object().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::FitToScreen() const {
    RectTransform& rect = *GetRectTransform();
    const Vec3 scale(PixelsPerUnit());
    if (rect.SizeDelta() == Size() && rect.LocalScale() == scale) return;

    const Vec2 middle(0.5F);
    rect.SetAnchorMin(middle);
    rect.SetAnchorMax(middle);
    rect.SetPivot(middle);
    rect.SetSizeDelta(Size());
    rect.SetLocalScale(scale);
    rect.SetPosition(Vec3(ScreenSize() * middle, 0));
}

}  // namespace hearthline
