#include "platform/canvas/Canvas.h"

#include "platform/core/Static.h"
#include "platform/host/Screen.h"

namespace hearthline {
namespace {

Static<std::vector<Ref<Canvas>>> roots;

Vec2 ScreenSize() {
    return glm::max(Vec2(Screen::Size()), Vec2(1));
}

}  // namespace

Vec2 Canvas::Size() const {
    return IsRoot() ? ScreenSize() / PixelsPerUnit() : GetRectTransform()->Size();
}

float Canvas::PixelsPerUnit() const {
    if (!IsRoot()) return GetTransform().WorldScale().x;

    const Vec2 scale = ScreenSize() / referenceSize;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::ScreenToLocal(Vec2 screenPoint) const {
    if (IsRoot()) return (screenPoint - ScreenSize() / 2.0F) / PixelsPerUnit();
    return GetTransform().InverseTransformPoint(Vec3(screenPoint, 0));
}

const std::vector<Ref<Canvas>>& Canvas::Roots() {
    return roots;
}

void Canvas::FitAllToScreen() {
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : roots) canvas->FitToScreen();
}

void Canvas::OnCreate() {
    if (!IsRoot()) return;

    FitToScreen();
    roots.emplace_back(this);
}

bool Canvas::IsRoot() const {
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
