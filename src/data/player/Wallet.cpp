// The player record's part in the economy: claiming products and telling what can be paid.

#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace hearthline {

namespace {

// Goods that are not actions arrive as Undefined, which is itself an enumerator, so they pass;
// SpeedUp and numbers outside the enumeration are refused.
void CheckClaimable(ProductAction action) {
    if (!IsDefined(action) || action == ProductAction::SpeedUp) throw ArgumentOutOfRangeError("reward");
}

/// The kinds whose claim is meant to grant nothing.
bool IsClaimedAsNothing(Quantity quantity) {
    // The comparison relies on the enumeration's order: IapBuying, Condition and Action are
    // negative and so lie below None.
    return quantity <= Quantity::None || quantity == Quantity::Skill || quantity == Quantity::GoldBox;
}

void CountSpending(const Product& payment) {
    // Whatever is not gold counts as gems, so the caller has to pass money only. A payment has a
    // negative amount, and reversing it turns -50 gold into 50 on the SpendGold quest.
    const QuestEnum quest = payment.quantity == Quantity::Gold ? QuestEnum::SpendGold : QuestEnum::SpendGem;
    PlayerDataController::PlayerDailyData().dailyQuestData.Add(quest, payment.ReverseQuantity().amount);
}

}  // namespace

// A negative amount makes the claim a payment; the balance is not compared with it here, as that
// is what IsAffordable answers. The random index is resolved first, so the returned product names
// what was actually drawn, and the action is checked before the wallet changes, so a refused claim
// leaves the balances alone.
ClaimedProduct ReactivePlayerData::Claim(const Product& reward, bool save, bool spend) {
    const ClaimedProduct claimed = reward.ConvertRandom();
    CheckClaimable(claimed.Action());

    if (!AddToWallet(claimed) && !IsClaimedAsNothing(claimed.quantity)) {
        Log::Error("Not define claim for this reward{0}", EnumName(claimed.quantity));
    }
    if (spend && claimed.amount < 0 && IsMoney(claimed.quantity)) CountSpending(claimed);
    if (save) Save();
    return claimed;
}

std::vector<ClaimedProduct> ReactivePlayerData::Claim(const std::vector<Product>& rewards, bool save) {
    std::vector<ClaimedProduct> claimed;
    claimed.reserve(rewards.size());
    // Products are claimed one by one, so if one throws, those before it stay granted.
    for (const Product& reward : rewards) claimed.push_back(Claim(reward, save));
    if (save) PlayerDataController::Save();
    return claimed;
}

// Only announces an action to the subscribers of the product event; the wallet is not touched, and
// false tells the caller that the product was no action.
bool ReactivePlayerData::ClaimNonPhysicReward(const Product& product) {
    if (product.Action() == ProductAction::Undefined) return false;
    SubjectController::OnProductEvent().OnNext(product);
    return true;
}

// Wallet kinds compare with the balance, and an exact match is enough: 100 gold pays a price of
// 100. Kinds that cannot be paid from the wallet answer false, while Action and the kinds left
// over throw.
bool ReactivePlayerData::IsAffordable(const Product& price) const {
    switch (price.quantity) {
        case Quantity::Gold: return gold.Value() >= price.amount;
        case Quantity::Gem: return diamond.Value() >= price.amount;
        case Quantity::Energy: return energy.Value() >= price.amount;
        case Quantity::Medal: return medal.Value() >= price.amount;
        case Quantity::None:
        case Quantity::Skill:
        case Quantity::GoldBox:
        case Quantity::IapBuying: return false;
        case Quantity::Condition: return MeetsCondition(price);
        case Quantity::Action: throw ArgumentError("not valid " + EnumName(price.quantity));
        default: throw ArgumentOutOfRangeError("price");
    }
}

bool ReactivePlayerData::IsAffordable(const std::vector<Product>& prices) const {
    // An empty list is affordable, and the test stops at the first price that is not, so an
    // invalid kind after it does not throw.
    return std::all_of(prices.begin(), prices.end(), [this](const Product& price) { return IsAffordable(price); });
}

bool ReactivePlayerData::IsAffordable(Quantity quantity, int amount, int index, int enumInt) const {
    return IsAffordable(Product(quantity, amount, index, enumInt));
}

int ReactivePlayerData::GetInventory(Quantity quantity, int /*index*/) const {
    // -1 marks a kind that is not money, which keeps it apart from an empty purse at 0.
    if (!IsMoney(quantity)) return -1;
    return quantity == Quantity::Gold ? gold.Value() : diamond.Value();
}

bool ReactivePlayerData::AddToWallet(const Product& product) {
    if (!IsMoney(product.quantity) && product.quantity != Quantity::Medal) return false;

    // Medal is the fall-through choice, which is right only because the guard above has turned
    // away the other kinds.
    ReactiveProperty<int>& purse = product.quantity == Quantity::Gold  ? gold
                                   : product.quantity == Quantity::Gem ? diamond
                                                                       : medal;
    purse.Set(SaturatingAdd(purse.Value(), product.amount));
    return true;
}

bool ReactivePlayerData::MeetsCondition(const Product& condition) const {
    switch (condition.Condition()) {
        case ProductCondition::FinishStage:
            // The condition counts stages from 1 and GetStar from 0, so an amount of 5 looks at
            // GetStar(4). Without level progress the condition is unmet.
            return levelProgress && levelProgress->GetStar(SaturatingAdd(condition.amount, -1)) > 0;
        case ProductCondition::Undefined: throw ArgumentError("not valid " + EnumName(condition.quantity));
    }
    throw ArgumentOutOfRangeError("condition");
}

}  // namespace hearthline
