#include "data/ads/AdsItemView.h"
#include "data/ads/NotifyChecker.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/ShopDatabase.h"
#include "data/player/PlayerDataController.h"
#include "framework/events/SubjectController.h"
#include "game/flow/BaseGameRoot.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Errors.h"
#include "platform/outside/local/SampleAdViews.h"
#include "support/ServiceTest.h"
#include "ui/dialogs/MyDialogController.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {
namespace {

/// Takes the game's place: it notes the boosters, and allows them while told to.
class BoosterDesk : public BaseGameRoot {
public:
    bool allowsBoosters = true;
    std::vector<ProductAction> started;

    void FirstStartGame() override {}
    bool AdsConditionValid(CustomAdsCondition condition) override {
        // An offer without a condition passes even while boosters are refused.
        return condition == CustomAdsCondition::None || allowsBoosters;
    }
    void OnGameActionEventHandler(GameActionEvent /*action*/) override {}
    void OnProductActionHandler(ProductAction action, int /*index*/, int /*amount*/) override {
        started.push_back(action);
    }
    void LoadRemoteConfig() override {}
};

class AdsItemViewTest : public ServiceTest {
protected:
    AdsItemViewTest() {
        DatabaseLoader::Load();
        // This points at the entry in the database itself, so what a test changes here is what the
        // view's key leads to. The database has to be loaded first.
        offer = &DatabaseLoader::ShopDatabase->adsItems.emplace_back();
        *offer = {.key = AdsItemKey::Spin, .products = {{Quantity::Gold, 100, 0, 1}}};

        Scenes::Build(R"({"template": "Templates/Ui/Root"})");
        // The path "." makes the view's own object serve as button and progress label, while the
        // state goes to the child named State. The Freezer condition is the one the desk can
        // refuse.
        view = Build<AdsItemView>(R"({"rect": {}, "components": {
            "Button": {}, "RichText": {}, "BindingToStringTextChange": {},
            "AdsItemView": {"key": "Spin", "customCondition": "Freezer", "watchAdsButton": ".", "progressText": ".",
                            "countDownView": "Clock", "stateBindings": ["State"]}},
            "children": [{"name": "Clock", "components": {"RichText": {}, "CountDownView": {"Txt": "."}}},
                         {"name": "State", "components": {"RichText": {}, "IndexBindingTextChange": {}}}]})");
        RunFrames(5);
    }

    // The notice goes out last, so whoever hears it finds the desk in place and Ready already
    // true.
    void StartGame() {
        desk = Make<BoosterDesk>();
        desk->screenRoot = desk->BaseView::ScreenRoot();
        BaseGameRoot::Ready = true;
        SubjectController::OnAdsItemKeyDataUpdated().OnNext(AdsItemKey::NotifyAll);
    }

    // The text is pasted between the component's braces, so it must be the inside of a JSON
    // object, without braces of its own.
    NotifyChecker& Badge(const std::string& fields) {
        return Build<NotifyChecker>(R"({"rect": {}, "components": {"Button": {}, "NotifyChecker": {)" + fields + "}}}");
    }

    std::string Progress() const { return view->GetComponent<Label>()->text; }
    // The binding writes the state as its number, which is turned back into the enum here; a label
    // without a number would make std::stoi throw.
    AdsRewardItemState ShownState() const {
        return static_cast<AdsRewardItemState>(std::stoi(view->Object().Find("State")->GetComponent<Label>()->text));
    }
    static ReactivePlayerData& Player() { return PlayerDataController::PlayerData(); }

    AdsItem* offer;
    Ref<AdsItemView> view;
    Ref<BoosterDesk> desk;
};

TEST_F(AdsItemViewTest, AnOfferCountsItsVideosPaysAtTheLastAndThenCoolsDown) {
    offer->timesToClaim = 3;
    offer->adsRewardGap = 600;
    StartGame();
    const int gold = Player().gold.Value();

    // Each round checks before it reports a video, so the gold is seen unchanged after none, one
    // and two of them. The third report, at the end of the last round, pays.
    for (const char* progress : {"0/3", "1/3", "2/3"}) {
        EXPECT_EQ(Progress(), progress);
        EXPECT_EQ(Player().gold.Value(), gold);
        view->OnRewarded();
    }
    EXPECT_EQ(Player().gold.Value(), gold + 100);
    EXPECT_EQ(Events().back(), R"(analytics show_video {"placement_name":"Gold_0"})");
    EXPECT_LT(Player().adsTimeTick.Get(AdsItemKey::Spin), 0);
    // The reward's dialog holds everything still until it is closed.
    ScreenRoot::Instance->dialogController->CloseAll();

    // 598 seconds plus the one that runs make about 599, just short of the gap of 600. Two more go
    // past it.
    host.now = host.now.AddSeconds(598);
    RunSeconds(1);
    EXPECT_EQ(ShownState(), AdsRewardItemState::WaitingForTimeCondition);
    RunSeconds(2);
    EXPECT_EQ(ShownState(), AdsRewardItemState::ReadyToWatchAds);
}

TEST_F(AdsItemViewTest, AClockThatIsSetBackNeverMakesTheWaitLongerThanItsGap) {
    StartGame();
    for (const int gap : {0, 600}) {
        offer->adsRewardGap = gap;
        view->OnRewarded();
        // The reward now lies a year in the clock's future. A wait reckoned from that time alone
        // would last a year plus the gap, yet the offer has to be ready at once, with a gap or
        // without.
        host.now = host.now.AddDays(-365);
        EXPECT_EQ(offer->GetState(CustomAdsCondition::None), AdsRewardItemState::ReadyToWatchAds) << gap;
    }
}

TEST_F(AdsItemViewTest, ADailyOfferRunsOutUntilTheNextDayAndAWeeklyOneIsRefused) {
    offer->countDownType = AdsItemCountDownType::Daily;
    offer->maxInDay = 2;
    view->progressType = ProgressType::StockProgress;
    StartGame();

    view->OnRewarded();
    EXPECT_EQ(Progress(), "1/2");
    view->OnRewarded();
    EXPECT_EQ(ShownState(), AdsRewardItemState::Completed);

    // The date alone is not the whole change of day: OnNewDay follows it, and then the used-up
    // offer can be watched again.
    host.now = host.now.AddDays(1);
    PlayerDataController::OnNewDay();
    EXPECT_EQ(offer->GetState(CustomAdsCondition::None), AdsRewardItemState::ReadyToWatchAds);

    offer->countDownType = AdsItemCountDownType::Weekly;
    EXPECT_THROW(offer->ResetStock(), ArgumentOutOfRangeError);
}

TEST_F(AdsItemViewTest, EveryProductIsPaidUnlessOneIsDrawn) {
    const int freeze = static_cast<int>(ProductAction::FrezeeAll);
    // The fourth value is 0 for the gold and the action and 1 for the gems, so a draw can be
    // expected to pick the gems. Paying everything once and drawing once gives 100 gold, one
    // action and 5 + 5 gems.
    offer->products = {{Quantity::Gold, 100, 0, 0}, {Quantity::Action, 1, 0, 0, 0, freeze}, {Quantity::Gem, 5, 0, 1}};
    StartGame();
    const int gold = Player().gold.Value();
    const int gems = Player().diamond.Value();

    view->TakeReward();
    offer->takeRandom = true;
    view->TakeReward();

    EXPECT_EQ(Player().gold.Value(), gold + 100);
    EXPECT_EQ(Player().diamond.Value(), gems + 10);
    EXPECT_EQ(desk->started, std::vector{ProductAction::FrezeeAll});
}

TEST_F(AdsItemViewTest, AnOfferMadeBeforeTheAdsBindsLaterAndPaysForAWatchedVideo) {
    StartGame();
    const int gold = Player().gold.Value();
    EXPECT_FALSE(view->watchAdsButton->interactable);
    // Time for a video to become available; until then the button stays off.
    RunSeconds(8);

    view->watchAdsButton->Click();
    RunSeconds(6);
    // Watching is not enough: the gold stays as it was until the page is closed.
    EXPECT_EQ(Player().gold.Value(), gold);
    SampleAdPage::Shown->closeButton->Click();
    RunFrames();
    EXPECT_EQ(Player().gold.Value(), gold + 100);
}

TEST_F(AdsItemViewTest, BadgesWaitForTheGameAndThoseOfAViewAlsoForAVideo) {
    // The three badges form a chain of sources: the first looks at offer keys, the second at the
    // view, the third at the second badge. The digits below keep this order.
    NotifyChecker& byKey = Badge(R"("adsItemKeys": ["Revival", "Spin"], "visitButtons": ["."])");
    NotifyChecker& byView = Badge("");
    NotifyChecker& parent = Badge("");
    byView.adsRewardNotifies = {view};
    parent.notifyCheckers = {byView};
    const auto lit = [&] {
        return fmt::format("{:d}{:d}{:d}", byKey.Object().IsActive(), byView.Object().IsActive(),
                           parent.Object().IsActive());
    };
    const auto litAfterCheck = [&] {
        // Badges are asked to look again before they are read, since a change in the desk or the
        // view alone need not reach them.
        SubjectController::OnNotifyCheckerSubject().OnNext(NotifyEnum::All);
        return lit();
    };
    EXPECT_EQ(lit(), "000");

    StartGame();
    RunFrames(2);
    // The badge by key needs only a ready offer, while the view's badge also waits for a video and
    // keeps its parent dark.
    EXPECT_EQ(lit(), "100");
    RunSeconds(8);
    EXPECT_EQ(litAfterCheck(), "111");

    // ShowOnce puts out the view's badge, and with it the parent; the click counts as a visit and
    // puts out the badge by key.
    view->ShowOnce();
    byKey.GetComponent<Button>()->Click();
    EXPECT_EQ(litAfterCheck(), "000");
    desk->allowsBoosters = false;
    EXPECT_EQ(litAfterCheck(), "000");
    // Going from refused to allowed lights the view's badge and its parent again. The visited
    // badge stays dark.
    desk->allowsBoosters = true;
    EXPECT_EQ(litAfterCheck(), "011");
}

TEST_F(AdsItemViewTest, AViewWithoutAnOfferSaysSoAndDoesNothing) {
    StartGame();
    // The database holds no offer for Revival here, so the reward must end in a log line and not
    // in a missing offer being used.
    Build<AdsItemView>(
        R"({"rect": {}, "components": {"Button": {}, "AdsItemView": {"key": "Revival", "watchAdsButton": "."}}})")
        .OnRewarded();
    EXPECT_EQ(Logged("not found data"), 1);
}

}  // namespace
}  // namespace hearthline
