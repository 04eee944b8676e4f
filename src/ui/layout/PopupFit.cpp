#include "ui/layout/PopupFit.h"

#include "animation/animators/RxIdleAnimator.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "ui/layout/DrawnBox.h"
#include "ui/screens/ScreenRoot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace hearthline {
namespace {

/// Smaller changes than this are not worth moving the popup for.
constexpr float kStill = 1e-3F;
/// How long, in real time, what a popup draws is measured again in every frame after it has come or its room or
/// layout has changed: long enough for its parts to have popped in, and no longer, so that one left open costs nothing.
constexpr float kSettleSeconds = 1.5F;
/// A room of nothing, as a window is being made, must not scale the popup to nothing, which could not be undone.
constexpr float kLeastScale = 0.05F;

bool IsStretched(const RectTransform& rect) {
    return rect.AnchorMin() != rect.AnchorMax();
}

bool Turns(const SceneObject& object) {
    const auto* idle = object.FindComponent<RxIdleAnimator>();
    return idle && idle->IsEnabled() && idle->Rotate;
}

struct Box {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return low.x > high.x || low.y > high.y; }
    void Add(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    void Add(const Box& other) {
        if (other.IsEmpty()) return;
        Add(other.low);
        Add(other.high);
    }
    Box Within(const std::optional<Box>& clip) const {
        if (!clip) return *this;
        return {glm::max(low, clip->low), glm::min(high, clip->high)};
    }
};

/// Where the graphics under an object are drawn from, and what cuts them off, in the space in which they are measured.
struct Reach {
    std::optional<Vec2> turningAbout;
    std::optional<Box> clip;
};

/// Adds the rectangles of the graphics under an object, in the space of `space`. Below an object that turns, a graphic
/// counts with all the room that the turn sweeps it through; below a clip mask, only what the mask leaves to be seen.
void AddGraphics(const SceneObject& object, const Transform& space, Reach reach, Box& box) {
    if (!object.IsActive()) return;
    const Ref<RectTransform> rect = object.GetRectTransform();
    if (!rect) return;

    const auto there = [&](Vec2 point) {
        return Vec2(space.InverseTransformPoint(rect->TransformPoint(Vec3(point, 0))));
    };
    const std::array<Vec2, 4> corners = Corners(rect->LocalRect());
    if (!reach.turningAbout && Turns(object)) reach.turningAbout = there(Vec2(0));
    if (const auto* mask = object.FindComponent<ClipMask>(); mask && mask->IsEnabled()) {
        Box shown;
        for (const Vec2& corner : corners) shown.Add(there(corner));
        reach.clip = shown.Within(reach.clip);
    }
    const auto* graphic = object.FindComponent<Graphic>();
    if (graphic && graphic->IsEnabled()) {
        Box drawn;
        if (reach.turningAbout) {
            float radius = 0;
            for (const Vec2& corner : corners)
                radius = std::max(radius, glm::length(there(corner) - *reach.turningAbout));
            drawn.Add(*reach.turningAbout - radius);
            drawn.Add(*reach.turningAbout + radius);
        } else {
            for (const Vec2& corner : corners) drawn.Add(there(corner));
        }
        box.Add(drawn.Within(reach.clip));
    }
    for (int i = 0; i < object.ChildCount(); ++i) AddGraphics(object.Child(i), space, reach, box);
}

/// Moves one span no further than it must to lie inside another, or centres it on one too short for it.
float Shift(float low, float high, float roomLow, float roomHigh) {
    if (high - low >= roomHigh - roomLow) return (roomLow + roomHigh - low - high) / 2;
    if (low < roomLow) return roomLow - low;
    if (high > roomHigh) return roomHigh - high;
    return 0;
}

}  // namespace

void PopupFit::OnEnable() {
    Unsettle();
    Fit();
}

void PopupFit::Unsettle() {
    _mostScale = 1;
    _settling = kSettleSeconds;
}

void PopupFit::Remember() {
    const Transform& transform = GetTransform();
    _childCount = transform.ChildCount();
    for (int i = 0; i < _childCount; ++i) {
        RectTransform* rect = transform.Child(i).AsRect();
        const auto known = [rect](const Placement& placement) { return placement.rect.Get() == rect; };
        if (!rect || IsStretched(*rect) || std::any_of(_placements.begin(), _placements.end(), known)) continue;

        // A child made later, such as an entry of a list, comes unfitted.
        const Vec2 position = rect->AnchoredPosition();
        const Vec3 scale = rect->LocalScale();
        Place(_placements.emplace_back(Placement{rect, position, scale, position, scale}));
        Unsettle();
    }
}

Rect PopupFit::Room() const {
    const RectTransform& own = *GetRectTransform();
    Rect room = own.LocalRect();

    const Ref<ScreenRoot> root = ScreenRoot::Instance;
    const Ref<Transform> parent = GetTransform().Parent();
    if (root && root->canvasForAdaptive && root->canvasForAdaptive->IsEnabled() && root->adaptivePanel && parent) {
        // Measured from where this object stands at rest, for its animator may be scaling it on its way in.
        const float bannerTop = ScreenBox(*root->adaptivePanel->GetRectTransform()).Max().y;
        const float top = parent->InverseTransformPoint(Vec3(0, bannerTop, 0)).y - own.LocalPosition().y;
        if (top > room.y) room = {room.x, top, room.width, std::max(room.Max().y - top, 0.0F)};
    }
    const Vec2 inner = glm::max(room.Size() - 2 * margin, Vec2(0));
    return {room.x + margin, room.y + margin, inner.x, inner.y};
}

void PopupFit::TakeOutsideMoves() {
    for (Placement& placement : _placements) {
        if (!placement.rect) continue;
        // Whatever else moved or scaled a child, such as its animator or a landscape layout, gave it a new unfitted
        // place or size, which is fitted again at once.
        const RectTransform& rect = *placement.rect;
        const bool moved = rect.AnchoredPosition() != placement.fittedPosition;
        const bool scaled = rect.LocalScale() != placement.fittedScale;
        if (!moved && !scaled) continue;

        if (moved) placement.anchoredPosition = rect.AnchoredPosition();
        if (scaled) placement.scale = rect.LocalScale();
        Place(placement);
        Unsettle();
    }
}

std::optional<Rect> PopupFit::ContentBox() const {
    Box box;
    for (const Placement& placement : _placements) {
        if (placement.rect) AddGraphics(placement.rect->Object(), GetTransform(), {}, box);
    }
    if (box.IsEmpty()) return std::nullopt;

    // As it would stand unfitted.
    const Vec2 low = (box.low - _offset) / _scale;
    const Vec2 high = (box.high - _offset) / _scale;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void PopupFit::Fit() {
    if (GetTransform().ChildCount() != _childCount) Remember();
    TakeOutsideMoves();
    const Rect room = Room();
    if (room != _room) {
        _room = room;
        Unsettle();
    }
    if (_settling <= 0) return;
    _settling -= Time::RealDelta();

    const std::optional<Rect> content = ContentBox();
    if (!content || content->width <= 0 || content->height <= 0) return;
    const Vec2 fits = room.Size() / content->Size();
    _mostScale = std::max(std::min({_mostScale, fits.x, fits.y}), kLeastScale);

    const Vec2 low = content->Min() * _mostScale;
    const Vec2 high = content->Max() * _mostScale;
    const Vec2 offset(Shift(low.x, high.x, room.x, room.Max().x), Shift(low.y, high.y, room.y, room.Max().y));
    if (std::abs(_mostScale - _scale) < kStill && glm::all(glm::lessThan(glm::abs(offset - _offset), Vec2(kStill))))
        return;

    _scale = _mostScale;
    _offset = offset;
    for (Placement& placement : _placements) {
        if (placement.rect) Place(placement);
    }
}

void PopupFit::Place(Placement& placement) const {
    RectTransform& rect = *placement.rect;
    const Vec2 anchor = Vec2(rect.LocalPosition()) - rect.AnchoredPosition();
    rect.SetAnchoredPosition((anchor + placement.anchoredPosition) * _scale + _offset - anchor);
    rect.SetLocalScale({placement.scale.x * _scale, placement.scale.y * _scale, placement.scale.z});
    placement.fittedPosition = rect.AnchoredPosition();
    placement.fittedScale = rect.LocalScale();
}

}  // namespace hearthline
