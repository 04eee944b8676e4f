/*
 * Reads five layout values of a rectangle into a record and writes them back to the same or
 * another one; scale and rotation stay untouched.
 */
#include "ui/layout/RectCopy.h"

#include "platform/scene/Transform.h"

namespace hearthline {

RectCopy RectCopy::Copy(const RectTransform& rect) {
    return {rect.AnchoredPosition(), rect.SizeDelta(), rect.AnchorMin(), rect.AnchorMax(), rect.Pivot()};
}

void RectCopy::Apply(RectTransform& rect) const {
    rect.SetAnchoredPosition(AnchorPosition);
    rect.SetSizeDelta(Size);
    rect.SetAnchorMin(AnchorMin);
    rect.SetAnchorMax(AnchorMax);
    rect.SetPivot(Pivot);
}

}  // namespace hearthline
