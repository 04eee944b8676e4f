/*
 * Builds, reads and scales the value that stands for a grant, a price or a condition. The meaning
 * of enumInt depends on quantity, so the constructors that write it and the readers that cast it
 * back have to agree. A negative index stays in place until ConvertRandom resolves it, which
 * ReactivePlayerData::Claim does before granting. Scaling returns copies, except in
 * MultipleReward, which changes the product itself.
 */
#include "data/products/Product.h"

#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "data/player/PlayerDataController.h"
#include "framework/helpers/Chance.h"

namespace hearthline {

namespace {

constexpr int kFirstRandomBox = 1;
constexpr int kLastRandomBox = 4;

int DrawIndex(const ProductGroup& pool) {
    return QuorlExtensions::TakeByWeight(pool.products).index;
}

int ResolvedIndex(Quantity quantity, int index) {
    // Tested before the index, so money ends at index 0 whether it came with -1 or 3.
    if (IsMoney(quantity)) return 0;
    if (index >= 0) return index;

    switch (quantity) {
        case Quantity::FragmentPlane: return DrawIndex(DatabaseLoader::ShopDatabase->convertPlaneCard);
        case Quantity::FragmentSupport: return DrawIndex(DatabaseLoader::ShopDatabase->convertSupportCard);
        case Quantity::GalaxyBox: return Random::Range(kFirstRandomBox, kLastRandomBox + 1);
        // Kinds without a pool keep their negative index.
        default: return index;
    }
}

}  // namespace

bool IsFragment(Quantity quantity) {
    // Holds as long as the fragment kinds stay next to each other in the enumeration, with these
    // two at the ends.
    return quantity >= Quantity::FragmentPlane && quantity <= Quantity::FragmentSpecialPlane;
}

bool IsMoney(Quantity quantity) {
    return quantity == Quantity::Gold || quantity == Quantity::Gem;
}

Product::Product(Quantity kind, int count, int kindIndex, int detail)
    : quantity(kind), index(kindIndex), amount(count), enumInt(detail) {}

Product::Product(ProductAction action, int kindIndex, int count)
    : Product(Quantity::Action, count, kindIndex, static_cast<int>(action)) {}

Product::Product(hearthline::StoreProductKey key) : Product(Quantity::IapBuying, 1, 0, static_cast<int>(key)) {}

// The stage is stored as the amount and the difficulty as the index: difficulty 1 and stage 5 give
// index 1 and amount 5, and the wallet's condition check reads the stage from the amount.
Product::Product(ProductCondition condition, int difficulty, int stage)
    : Product(Quantity::Condition, stage, difficulty, static_cast<int>(condition)) {}

ProductAction Product::Action() const {
    // The kind has to be tested first because enumInt is shared: FinishStage is stored as 0, which
    // would otherwise read as Subscription.
    return quantity == Quantity::Action ? static_cast<ProductAction>(enumInt) : ProductAction::Undefined;
}

ProductCondition Product::Condition() const {
    return quantity == Quantity::Condition ? static_cast<ProductCondition>(enumInt) : ProductCondition::Undefined;
}

StoreProductKey Product::StoreProductKey() const {
    using Key = hearthline::StoreProductKey;
    return quantity == Quantity::IapBuying ? static_cast<Key>(enumInt) : Key::Undefined;
}

std::string Product::GetName() const {
    // Conditions are refused here because the switch below would give them an empty name.
    if (quantity == Quantity::Condition || !IsDefined(quantity)) throw ArgumentOutOfRangeError("quantity");

    switch (quantity) {
        case Quantity::Gold: return "GOLD";
        case Quantity::Gem: return "GEM";
        case Quantity::Spin: return "LUCKY SPIN";
        case Quantity::SpaceBox: return "SPACE BOX";
        case Quantity::GalaxyBox: return "GALAXY BOX";
        case Quantity::FragmentPlane:
        case Quantity::FragmentSupport: return "FRAGMENT";
        case Quantity::FragmentSpecialSupport:
        case Quantity::FragmentSpecialPlane: return "MULTI FRAGMENT";
        default: return "";
    }
}

std::string Product::GetEventName() const {
    return EnumName(quantity) + "_" + std::to_string(index);
}

Product Product::CloneAmount(int newAmount) const {
    return {quantity, newAmount, index, enumInt};
}

Product Product::Multiple(int multiple) const {
    // Multiplying as double keeps the product from overflowing int: 2,000,000,000 times 2 is still
    // exact before the conversion.
    return CloneAmount(TruncateToInt(static_cast<double>(amount) * multiple));
}

ClaimedProduct Product::CloneAsClaimed() const {
    return {quantity, amount, index, enumInt};
}

ProductWithParameter Product::ToProductWithParameter() const {
    // The fourth argument here is the weight, unlike in the other copies, where it is enumInt.
    return {quantity, amount, index, 0};
}

ClaimedProduct Product::ConvertRandom() const {
    // This product keeps its negative index, so each call may draw differently and callers should
    // hold on to the returned copy.
    return {quantity, amount, ResolvedIndex(quantity, index), enumInt};
}

void Product::MultipleReward(int multiple, bool claim) {
    // The claim has to come before the amount changes, because Multiple reads the current amount:
    // for 10 gold tripled it grants 20, and the amount then becomes 30.
    if (claim) PlayerDataController::PlayerData().Claim(Multiple(SaturatingAdd(multiple, -1)), true);
    amount = Multiple(multiple).amount;
}

ProductWithParameter::ProductWithParameter(Quantity kind, int count, int kindIndex, int param1, int param2, int detail)
    : Product(kind, count, kindIndex, detail), parameter(param1), parameter2(param2) {}

}  // namespace hearthline
