/*
 * Turns edges of the main camera's view into world positions. Viewport points run from 0 to 1 on
 * each axis, and ViewPoint converts them with the camera as it stands at the call, so a camera
 * that moves later needs a new call. The Anchor overloads move the object, while GetAnchor only
 * computes a point.
 */
#include "ui/layout/AnchorToScreenCorner.h"

#include "platform/core/Errors.h"
#include "platform/render/Camera.h"

namespace hearthline {
namespace {

Vec3 ViewPoint(float x, float y) {
    return Camera::Main()->ViewportToWorldPoint({x, y, 0});
}

}  // namespace

void AnchorToScreenCorner::Anchor(AnchorEnum anchorAt, float ratio) {
    // Half the size, as the position is taken for the object's centre: with the top edge at y 5
    // and a height of 2, it goes to y 4.
    const Vec3 halfWidth = kRight * (Size.x / 2);
    const Vec3 halfHeight = kUp * (Size.y / 2);

    switch (anchorAt) {
        case AnchorEnum::TOP: return GetTransform().SetPosition(ViewPoint(ratio, 1) - halfHeight);
        case AnchorEnum::LEFT: return GetTransform().SetPosition(ViewPoint(0, ratio) + halfWidth);
        case AnchorEnum::RIGHT: return GetTransform().SetPosition(ViewPoint(1, ratio) - halfWidth);
        case AnchorEnum::BOTTOM: return GetTransform().SetPosition(ViewPoint(ratio, 0) + halfHeight);
        case AnchorEnum::CENTER: return;
    }
}

void AnchorToScreenCorner::Anchor(Vec3 startPosition, WarningType warningType) {
    const Vec2 lowest = Vec2(ViewPoint(0, 0)) + Size / 2.0F;
    const Vec2 highest = Vec2(ViewPoint(1, 1)) - Size / 2.0F;

    Vec3 position = startPosition;
    switch (warningType) {
        case WarningType::None: break;
        // The sign of the world x picks the side, wherever the camera stands: -1 goes to the left
        // edge, 0 to the right.
        case WarningType::BorderX: position.x = position.x < 0 ? lowest.x : highest.x; break;
        case WarningType::DirectionDown: position.y = highest.y; break;
        case WarningType::DirectionUp: position.y = lowest.y; break;
        case WarningType::DirectionRightToLeft: position.x = highest.x; break;
        case WarningType::DirectionLeftToRight: position.x = lowest.x; break;
        case WarningType::BorderY: position.y = position.y < 0 ? lowest.y : highest.y; break;
        default: throw ArgumentOutOfRangeError("warningType", EnumName(warningType));
    }
    GetTransform().SetPosition(position);
}

Vec3 AnchorToScreenCorner::GetAnchor(AnchorEnum anchorAt, float position, Vec2 size) {
    switch (anchorAt) {
        // Insets by the whole size, where Anchor uses half: a top edge at y 5 and a size.y of 2
        // give y 3.
        case AnchorEnum::TOP: return {position, ViewPoint(1, 1).y - size.y, 0};
        case AnchorEnum::LEFT: return {ViewPoint(0, 0).x + size.x, position, 0};
        case AnchorEnum::RIGHT: return {ViewPoint(1, 1).x - size.x, position, 0};
        case AnchorEnum::BOTTOM: return {position, ViewPoint(0, 0).y + size.y, 0};
        default: return {};
    }
}

AnchorEnum AnchorToScreenCorner::GetReverseAnchor(AnchorEnum anchorAt) {
    switch (anchorAt) {
        case AnchorEnum::TOP: return AnchorEnum::BOTTOM;
        case AnchorEnum::LEFT: return AnchorEnum::RIGHT;
        case AnchorEnum::RIGHT: return AnchorEnum::LEFT;
        case AnchorEnum::BOTTOM: return AnchorEnum::TOP;
        default: return AnchorEnum::CENTER;
    }
}

}  // namespace hearthline
