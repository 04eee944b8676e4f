/*
 * Splits one number into a tier and a position in the row, and gives each star its lit or unlit
 * look.
 */
#include "ui/shop/StarStatusView.h"

#include "platform/canvas/graphics/Image.h"
#include "platform/core/Errors.h"
#include "platform/core/Math.h"

namespace hearthline {

void StarStatusView::OnValueChanged(int computedValue) {
    BaseIndexBindingAction::OnValueChanged(computedValue);
    const int count = SizeOf(starImages);
    if (count == 0) return;

    // With 5 stars, 7 gives tier 1 and last lit star 2: stars 0 to 2 take look 2, and the others
    // look 0 or, without `useFirstAsBg`, look 1. Flooring a real quotient takes -1 to tier -1,
    // where integer division would give 0.
    const int tier = FloorToInt(static_cast<double>(computedValue) / count);
    const int lastLit = computedValue % count;
    const int unlitLook = useFirstAsBg ? 0 : tier;
    for (int i = 0; i < count; ++i) {
        const int look = i > lastLit ? unlitLook : SaturatingAdd(tier, 1);
        if (useSprite) {
            starImages[i]->sprite = At(starSprites, look);
        } else {
            starImages[i]->color = At(colors, look);
        }
    }
}

}  // namespace hearthline
