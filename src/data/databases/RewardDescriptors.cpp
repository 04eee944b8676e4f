/*
 * Finds the picture or text for a product from its kind and index. The getters share Find, which
 * takes the first entry of that kind, and they read a negative index as one still to be drawn.
 */
#include "data/databases/RewardDescriptors.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace hearthline {

Asset<Sprite> RewardDescriptors::GetRewardImage(const Product& product) const {
    return GetRewardImage(product.quantity, product.index);
}

Asset<Sprite> RewardDescriptors::GetRewardImage(Quantity quantity, int index) const {
    const RewardGameAsset* look = Find(quantity, index);
    if (!look) return nullptr;
    return index < 0 ? look->RandomSprite : At(look->Sprites, index);
}

std::string RewardDescriptors::GetPreviewDescription(Quantity quantity, int index) const {
    const RewardGameAsset* look = Find(quantity, index);
    if (!look) return "";
    return index < 0 ? look->MinusOneDescription : look->DefaultDescription;
}

const RewardGameAsset* RewardDescriptors::Find(Quantity quantity, int index) const {
    for (const RewardGameAsset& look : RewardGameAssets) {
        if (look.Quantity != quantity) continue;
        // Only logs, since the entry still has a description to give; the picture getter then
        // throws in `At`. With 3 sprites, index 2 passes and index 3 is logged.
        if (index >= SizeOf(look.Sprites)) Log::Error("Not found aset for product{0} i={1}", EnumName(quantity), index);
        return &look;
    }
    Log::Error("Cannot find RewardGameAsset for{0}", EnumName(quantity));
    return nullptr;
}

}  // namespace hearthline
