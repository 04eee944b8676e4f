/*
 * Holds a rectangle's position, size, anchors and pivot as plain values, so that a layout can be
 * taken, compared member by member and put back later.
 */
#pragma once

#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

namespace hearthline {

class RectTransform;

/// A snapshot of a rectangle's layout.
struct RectCopy {
    Vec2 AnchorPosition;
    Vec2 Size;
    Vec2 AnchorMin;
    Vec2 AnchorMax;
    Vec2 Pivot;

    static RectCopy Copy(const RectTransform& rect);
    void Apply(RectTransform& rect) const;

    bool operator==(const RectCopy&) const = default;

    DESCRIBE_RECORD(RectCopy, AnchorPosition, Size, AnchorMin, AnchorMax, Pivot)
};

}  // namespace hearthline
