/*
 * Measures what an object visibly covers on screen. DrawnBox goes through the canvas items, keeps
 * those under the object, cuts each one's ScreenBox to its clip mask and joins what remains into
 * one box. Gaps between graphics are covered too, so boxes from x 0 to 10 and from 20 to 30 give 0
 * to 30.
 */
#include "ui/layout/DrawnBox.h"

#include "platform/canvas/CanvasItems.h"
#include "platform/canvas/graphics/Graphic.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <limits>

namespace hearthline {
namespace {

/// Half a pixel, for rounding.
constexpr float kSlack = 0.5F;

bool IsUnder(const SceneObject& object, const SceneObject& above) {
    for (const SceneObject* next = &object; next; next = next->Parent()) {
        if (next == &above) return true;
    }
    return false;
}

/// What a clip mask leaves of a drawn box; none when it hides all of it.
std::optional<Rect> Shown(const Rect& drawn, const std::optional<Rect>& clip) {
    if (!clip) return drawn;
    const Vec2 low = glm::max(drawn.Min(), clip->Min());
    const Vec2 high = glm::min(drawn.Max(), clip->Max());
    // A box that merely touches the mask's edge counts as hidden.
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)};
}

Rect ScreenBox(const RectTransform& rect) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : Corners(rect.LocalRect())) {
        // Each corner is transformed, since turning changes which ones lie outermost: 100 by 50
        // after a quarter turn is 50 by 100.
        const Vec2 point = rect.TransformPoint(Vec3(corner, 0));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> DrawnBox(const SceneObject& object, bool leaveOutBackdrops) {
    const Ref<RectTransform> own = object.GetRectTransform();
    // The slack lets a graphic that rounding left at 199.8 of 200 still count as full size.
    // Without a rectangle of its own, the object gets a limit too large to leave anything out.
    const Vec2 whole = own ? ScreenBox(*own).Size() - kSlack : Vec2(std::numeric_limits<float>::max());

    std::optional<Rect> box;
    for (const CanvasItem& item : CollectCanvasItems()) {
        if (!IsUnder(item.graphic->Object(), object)) continue;

        const std::optional<Rect> drawn = Shown(ScreenBox(*item.graphic->GetRectTransform()), item.appearance.clip);
        if (!drawn) continue;
        // The size after clipping is compared, so a backdrop that its mask cuts smaller stays in.
        if (leaveOutBackdrops && (drawn->width >= whole.x || drawn->height >= whole.y)) continue;
        if (!box) {
            box = drawn;
            continue;
        }
        const Vec2 low = glm::min(box->Min(), drawn->Min());
        const Vec2 high = glm::max(box->Max(), drawn->Max());
        box = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return box;
}

}  // namespace hearthline
