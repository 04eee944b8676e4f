/*
 * Follows purchases from the price to the grant: stock per period, trades from the wallet, store
 * purchases, subscriptions and shop events. The fixture starts with 150 gold and no gems, and
 * writes the purchase events it hears into one list, so a test can check the wallet together with
 * which events came and in what order. Wallet purchases spend and grant at once, whereas a store
 * purchase grants only when Complete is called. Tests that need dialogs call StartUi first, and
 * those about periods move the clock with PassDays.
 */
#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "data/shop/EventPlayerData.h"
#include "data/shop/Purchase.h"
#include "framework/events/EventAggregator.h"
#include "framework/events/SubjectController.h"
#include "framework/helpers/Dates.h"
#include "services/remote/RemoteConfigEvent.h"
#include "support/ServiceTest.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/screens/ScreenRoot.h"

#include <gmock/gmock.h>

#include <climits>

namespace hearthline {
namespace {

using namespace PlayerDataController;
using testing::ElementsAre;

Product Gold(int amount) {
    return {Quantity::Gold, amount};
}

Product Gems(int amount) {
    return {Quantity::Gem, amount};
}

// The key is the same for every stock type, so a test that fills several types also shows that
// their counts are kept apart.
IapShopItem Item(StockType stockType) {
    IapShopItem item;
    item.storeProductKey = StoreProductKey::Deal1;
    item.stockType = stockType;
    item.stock = 1;
    return item;
}

class ShopTest : public ServiceTest {
protected:
    ShopTest() {
        SetWallet(150, 0);
        EventAggregator().GetEvent<BuySuccessEvent>().Subscribe([this] { heard.emplace_back("success"); });
        EventAggregator().GetEvent<BuyFailedEvent>().Subscribe([this] { heard.emplace_back("failure"); });
        SubjectController::OnShopItemBought().Subscribe(
            [this](StoreProductKey key) { heard.push_back(EnumName(key)); });
    }

    // The namespace is spelled out because a plain EventAggregator() in this class would call this
    // method itself, without end.
    static IEventAggregator& EventAggregator() { return PlayerDataController::EventAggregator(); }

    static void SetWallet(int gold, int gems) {
        PlayerData().gold.Set(gold);
        PlayerData().diamond.Set(gems);
    }

    static std::pair<int, int> Wallet() { return {PlayerData().gold.Value(), PlayerData().diamond.Value()}; }

    MyDialogController& StartUi() {
        Scenes::Build(R"({"template": "Templates/Ui/Root"})");
        // The root gets a second of frames to settle before its dialog controller is handed out.
        RunSeconds(1);
        return *ScreenRoot::Instance->dialogController;
    }

    // The clock jumps in one go and OnNewDay runs once, even for seven days, so a period has to be
    // recognised from the date and not from the number of calls.
    void PassDays(int days) {
        host.now = host.now.AddDays(days);
        OnNewDay();
    }

    std::vector<std::string> heard;
};

TEST_F(ShopTest, StockComesBackWithItsPeriodAndSurvivesARestart) {
    const auto onSale = [] {
        std::vector<bool> on;
        for (const StockType type : {StockType::None, StockType::Daily, StockType::Weekly, StockType::LifeTime}) {
            on.push_back(IsShopPriceStockOn(Item(type)));
        }
        return on;
    };
    int changes = 0;
    EventAggregator().GetEvent<OnShopPriceStockChangedEvent>().Subscribe([&] { ++changes; });
    EXPECT_THAT(onSale(), ElementsAre(true, true, true, true));

    for (const StockType type : EnumValues<StockType>()) {
        // Subscription is left out because filling it throws, as the end of the test checks.
        if (type != StockType::Subscription) FillShopPriceStock(Item(type), 1);
    }
    // At least five types are filled, yet only three changes are announced; None, for one, has no
    // stock to use up and stays on sale.
    EXPECT_EQ(changes, 3);
    CheckSave();
    // The filled stock has to come back from the save, not from memory.
    Restart();
    EXPECT_THAT(onSale(), ElementsAre(true, false, false, false));

    PassDays(1);
    EXPECT_THAT(onSale(), ElementsAre(true, true, false, false));
    // Eight days in all: the week is over, while a lifetime stock never returns.
    PassDays(7);
    EXPECT_THAT(onSale(), ElementsAre(true, true, true, false));

    EXPECT_FALSE(IsShopPriceStockOn(Item(StockType::Custom)));
    EXPECT_THROW(IsShopPriceStockOn(Item(StockType::Subscription)), Error);
    EXPECT_THROW(FillShopPriceStock(Item(StockType::Subscription), 1), ArgumentOutOfRangeError);
}

TEST_F(ShopTest, ATradePaysOnceAndReportsOnlyASinglePriceInMoney) {
    StartAnalytics();
    // Taken after the analytics start, so that events from the start are not counted as trades.
    const std::size_t earlier = Events().size();

    EXPECT_EQ(Trade(Gold(100), Gems(5)).SpendAndClaim().size(), 1U);
    EXPECT_EQ(Wallet(), std::pair(50, 5));
    EXPECT_EQ(PlayerDailyData().dailyQuestData.Get(QuestEnum::SpendGold), 100);
    EXPECT_THAT(Events().back(), testing::ContainsRegex("Gem_0.*100.*gold"));

    // Two prices are both paid: 50 - 10 gold and 5 - 5 gems, then one gem is granted. The event
    // count shows that such a trade is not reported.
    Trade(std::vector{Gold(10), Gems(5)}, Gems(1)).SpendAndClaim();
    EXPECT_EQ(Wallet(), std::pair(40, 1));
    EXPECT_EQ(Events().size(), earlier + 1);

    // The 10 gold could be paid, but one gem does not cover two and a store product cannot be paid
    // from the wallet. The whole trade is refused, so the gold stays too.
    const Trade tooDear(std::vector{Gold(10), Gems(2), Product(StoreProductKey::Gem1)}, Gems(1));
    EXPECT_THAT(tooDear.NotEnough(), ElementsAre(Gems(2), Product(StoreProductKey::Gem1)));
    EXPECT_TRUE(tooDear.SpendAndClaim().empty());
    EXPECT_EQ(Wallet(), std::pair(40, 1));
    EXPECT_EQ(Logged("not affordable"), 1);
}

TEST_F(ShopTest, AnExchangeTradesTheAmountsOfItsStep) {
    DatabaseLoader::Load();
    const ShopDatabase& shop = *DatabaseLoader::ShopDatabase;

    // Steps count from zero, and step 1 is the last for this exchange: 90 gems for 5 spins. A step
    // past the end throws, while a key without an exchange gives an empty optional.
    const Trade trade = shop.GetTrade(ExchangeItemKey::ByGemSpin, 0, 1).value();
    EXPECT_EQ(*trade.Price(), Gems(90));
    EXPECT_EQ(*trade.Product(), Product(Quantity::Spin, 5));
    EXPECT_FALSE(shop.GetTrade(ExchangeItemKey::Spin, 0, 0));
    EXPECT_THROW(shop.GetTrade(ExchangeItemKey::ByGemSpin, 0, 2), IndexOutOfRangeError);
}

TEST_F(ShopTest, BuyingFromTheWalletGrantsOnceOrTellsOfTheFailure) {
    const MyDialogController& dialogs = StartUi();

    TryToBuyWithoutDialog(std::vector{Gold(50)}, {Gems(5)});
    EXPECT_FALSE(dialogs.OnAnyShow());

    TryToBuyWithDialog(std::vector{Gold(50)}, {Gems(20), Gold(1)}, /*useAddCurrency=*/true);
    // 100 - 50 + 1 gold is there at once, but the 20 gems arrive only as the display counts them
    // in. Reading the wallet too early would miss them.
    EXPECT_EQ(Wallet(), std::pair(51, 5)) << "the gems have yet to be counted in";
    RunSeconds(3);
    EXPECT_EQ(Wallet(), std::pair(51, 25));

    // One gold more than the 51 held, so nothing is spent and the failure is published.
    TryToBuyWithDialog(std::vector{Gold(52)}, {Gems(5)});
    EXPECT_EQ(Wallet(), std::pair(51, 25));
    EXPECT_THAT(heard, ElementsAre("success", "success", "failure"));
}

TEST_F(ShopTest, AskingTheStoreGrantsNothing) {
    StartUi();

    // A shop item and a bare store product each take their own path to a log line. Neither may
    // grant the gems or publish success or failure, since nothing has been paid.
    TryToBuyWithDialog(std::vector{Item(StockType::Daily)}, {Gems(5)});
    TryToBuyWithDialog(std::vector{Product(StoreProductKey::Gem1)}, {Gems(5)});

    EXPECT_EQ(Logged("Buy(ShopItemKey"), 1);
    EXPECT_EQ(Logged("iap should use"), 1);
    EXPECT_EQ(Wallet(), std::pair(150, 0));
    EXPECT_TRUE(heard.empty());
}

TEST_F(ShopTest, APaidStorePurchaseGrantsEveryProductOnceHoweverItIsShown) {
    MyDialogController& dialogs = StartUi();
    SubjectController::OnProductEvent().Subscribe([this] { heard.emplace_back("action"); });

    for (const auto display : {PurchaseDisplay::Nothing, PurchaseDisplay::RewardList, PurchaseDisplay::AddCurrency}) {
        SCOPED_TRACE(static_cast<int>(display));
        SetWallet(0, 0);
        heard.clear();

        // Complete stands for the finished payment, so the wallet is not charged and ends with
        // just the 30 gold and 7 gems granted.
        Purchase(std::vector{Item(StockType::Daily)}, {Gems(7), Product(ProductAction::SpeedUp), Gold(30)}, display)
            .Complete();
        EXPECT_EQ(dialogs.OnAnyShow(), display != PurchaseDisplay::Nothing);
        // Closed before the wallet is read, so an interrupted display must still leave the full
        // amounts, neither lost nor doubled.
        dialogs.CloseAll();

        EXPECT_EQ(Wallet(), std::pair(30, 7));
        // The action is started during the grant, before success is published, and the bought key
        // comes last.
        EXPECT_THAT(heard, ElementsAre("action", "success", "Deal1"));
    }
    // One for each way of display. The item's stock of 1 does not stop a completed purchase from
    // being counted.
    EXPECT_EQ(PlayerDailyData().shopPriceStock.Get(StoreProductKey::Deal1), 3);
}

TEST_F(ShopTest, SuccessIsPublishedAfterTheGrantAndNeverForNothing) {
    int gemsAtSuccess = 0;
    // The handler looks at the wallet at the moment of the event; had success come before the
    // grant, it would see 0 gems.
    EventAggregator().GetEvent<BuySuccessEvent>().Subscribe([&] { gemsAtSuccess = Wallet().second; });

    // With no products there is nothing to grant: the purchase is logged, and neither success nor
    // the bought key is heard.
    Purchase(std::vector{Item(StockType::None)}, {}, PurchaseDisplay::Nothing).Complete();
    EXPECT_EQ(Logged("Not valid return products of IAP"), 1);
    EXPECT_TRUE(heard.empty());

    Purchase(std::vector{Item(StockType::None)}, {Gems(7)}, PurchaseDisplay::Nothing).Complete();
    EXPECT_EQ(gemsAtSuccess, 7);
}

TEST_F(ShopTest, ASubscriptionPaysOnceADayUntilItsLastDay) {
    constexpr SubscriptionKey kKey = SubscriptionKey::DailyGem;
    const auto activeReceivableTaken = [] {
        const SubcriptionStatus status = GetSubscriptionStatus(kKey);
        return std::vector{status.IsActive, status.IsReceivable, status.IsTaken};
    };
    EXPECT_THAT(activeReceivableTaken(), ElementsAre(false, false, false));
    EXPECT_EQ(GetSubscriptionExpiredDate(kKey), DateTime::Epoch());

    // The stored number is the first day without the subscription, counted in days since the
    // epoch. With today + 2, today and tomorrow are active and the day after is not.
    PlayerData().subscriptions.Set(kKey, QuorlExtensions::GetEpochDate() + 2);
    PlayerDailyData().subscriptionChecked.Set(kKey, true);
    EXPECT_THAT(activeReceivableTaken(), ElementsAre(true, false, true));
    // The new day clears the daily mark, so the reward can be taken again.
    PassDays(1);
    EXPECT_THAT(activeReceivableTaken(), ElementsAre(true, true, false));
    PassDays(1);
    EXPECT_THAT(activeReceivableTaken(), ElementsAre(false, false, false));

    // So many days reach far beyond the last year a date can hold, so the result has to be capped.
    PlayerData().subscriptions.Set(kKey, INT_MAX);
    EXPECT_EQ(GetSubscriptionExpiredDate(kKey).Year(), 9999) << "a file may hold any number";
}

TEST_F(ShopTest, AShopEventRunsFromItsScheduleToItsEndDay) {
    // Without a schedule and a descriptor the event is not available.
    EXPECT_EQ(EventPlayerData(EventEnum::FatherDay, 1).GetState(), EventState::NotAvailable);

    const RemoteConfigEvent schedule{EventEnum::FatherDay, QuorlExtensions::GetEpochDate(), 1};
    const EventDesctiptor descriptor{EventEnum::FatherDay, {{StoreProductKey::Gem1, 2}}};
    EventPlayerData progress(EventEnum::FatherDay, 1, &schedule, &descriptor);
    EXPECT_EQ(progress.GetState(), EventState::Active);
    EXPECT_FALSE(progress.IsFinish(0));

    // The descriptor asks for 2 of this key, so a count of 2 finishes it.
    progress.ShopKeyPriceStocks[0].Quantity = 2;
    progress.Claimed = true;
    EXPECT_TRUE(progress.IsFinish(0));
    EXPECT_EQ(progress.GetState(), EventState::Claimed);
    // The end day outweighs the claim: a claimed event still turns to Expired.
    PassDays(1);
    EXPECT_EQ(progress.GetState(), EventState::Expired);
}

}  // namespace
}  // namespace hearthline
