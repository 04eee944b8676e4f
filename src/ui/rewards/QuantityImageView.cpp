/*
 * Shows the reward image for a quantity and index, and optionally its chance as text.
 */
#include "ui/rewards/QuantityImageView.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/RewardDescriptors.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Format.h"

namespace hearthline {

void QuantityImageView::SetData(Quantity quantity, int index) {
    Img->sprite = DatabaseLoader::RewardDescriptors->GetRewardImage(quantity, index);
}

void QuantityImageView::SetData(Quantity quantity, int index, float percent) {
    SetData(quantity, index);
    // The value is already in percent, not a fraction, and is padded to two digits: 5 becomes
    // "05%".
    Text->text = FormatNumber(percent, "00") + "%";
}

}  // namespace hearthline
