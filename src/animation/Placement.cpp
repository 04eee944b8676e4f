/*
 * Reads and writes a component's position, as the anchored one if it has a RectTransform. Both
 * functions choose alike, so a result of Of can go back into Set.
 */
#include "animation/Placement.h"

namespace hearthline {

Vec3 Placement::Of(const Component& component) {
    const Ref<RectTransform> rect = component.GetRectTransform();
    return rect ? Vec3(rect->AnchoredPosition(), 0) : component.GetTransform().LocalPosition();
}

void Placement::Set(const Component& component, Vec3 position) {
    if (const Ref<RectTransform> rect = component.GetRectTransform()) {
        rect->SetAnchoredPosition(position);
    } else {
        component.GetTransform().SetLocalPosition(position);
    }
}

}  // namespace hearthline
