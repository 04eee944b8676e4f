#pragma once

#include "data/products/Product.h"
#include "platform/core/Asset.h"

#include <string>
#include <vector>

namespace hearthline {

class Sprite;

/// The pictures that go with one family of fragments.
struct AirshipGameAssets {
    Asset<Sprite> AddSprite;
    Asset<Sprite> WildFragment;

    DESCRIBE_RECORD(AirshipGameAssets, AddSprite, WildFragment)
};

/// The pictures and words for one kind of product.
struct RewardGameAsset {
    hearthline::Quantity Quantity = hearthline::Quantity::None;
    /// For a product whose index has yet to be drawn, like `MinusOneDescription`.
    Asset<Sprite> RandomSprite;
    /// By index.
    std::vector<Asset<Sprite>> Sprites;
    std::string DefaultDescription;
    std::string MinusOneDescription;

    DESCRIBE_RECORD(RewardGameAsset, Quantity, RandomSprite, Sprites, DefaultDescription, MinusOneDescription)
};

/// How products look. A kind that it does not know is logged and gives an empty result.
struct RewardDescriptors {
    AirshipGameAssets PlaneGameAssets;
    AirshipGameAssets SupportGameAssets;
    std::vector<RewardGameAsset> RewardGameAssets;

    Asset<Sprite> GetRewardImage(const Product& product) const;
    /// Throws `IndexOutOfRangeError` for an index without a picture.
    Asset<Sprite> GetRewardImage(Quantity quantity, int index) const;
    std::string GetPreviewDescription(Quantity quantity, int index) const;

    /// The icons are named by hand, so there is nothing to bring up to date.
    void UpdateIcon() {}

private:
    const RewardGameAsset* Find(Quantity quantity, int index) const;

    DESCRIBE_RECORD(RewardDescriptors, PlaneGameAssets, SupportGameAssets, RewardGameAssets)
    COMMANDS(UpdateIcon)
};

}  // namespace hearthline
