/*
 * Tests the strip that advertises other games, from the remote list and the ignore list to its
 * tiles, downloaded sheets and links. Start serves the remote values, builds the strip and only
 * then starts analytics, so the strip first lives with its four local titles. CheckShow decides
 * what appears, and ShowTitles calls it and collects the names on the visible tiles. Time has to
 * pass between Start and ShowTitles for downloaded entries to join them.
 */
#include "allocations/Allocations.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/graphics/RawImage.h"
#include "platform/canvas/text/Text.h"
#include "platform/render/Texture.h"
#include "services/promotion/CrossAppManager.h"
#include "services/promotion/LocalCrossAppItemView.h"
#include "support/ServiceTest.h"

#include <set>

namespace hearthline {
namespace {

using Names = std::set<std::string>;

class CrossPromotionTest : public ServiceTest {
protected:
    /// The strip is there before the remote values, as it is when the server is slow.
    void Start(const std::string& remoteValues) {
        ServeRemoteValues(remoteValues);
        Scenes::Build(
            R"({"rect": "fill", "components": {"Canvas": {}}, "children": [{"template": "Templates/Services/CrossPromotion"}]})");
        // The strip is inactive until a showing succeeds, so an ordinary search could miss it.
        strip = Scenes::FindComponent<CrossAppManager>(Inactive::Include);
        StartAnalytics();
    }

    /// An entry of the remote list, whose sheet is there to be downloaded.
    std::string Entry(const std::string& name, int frames = 20) {
        // Building the entry also registers its sheet with the host, so an entry must be made
        // before the strip asks for it.
        host.answers["http://sheets.test/" + name] = DownloadResult{Texture(20, 4).EncodePng()};
        return fmt::format(
            R"({{"app_name": "{0}", "store_link": "market://details?id={0}", "img_link": "http://sheets.test/{0}", "total_frame": {1}}})",
            name, frames);
    }

    // Wraps the entries as the value of key 16, the cross_app_data that the strip reads.
    static std::string List(const std::string& entries) { return R"({"16": {"list_view_ads": [)" + entries + "]}}"; }

    Names ShowTitles() {
        strip->CheckShow();
        RunFrames(2);

        Names titles;
        // A set forgets order and repeats, so two tiles with the same title count as one.
        for (const auto& tile : Scenes::FindComponents<LocalCrossAppItemView>()) titles.insert(tile->appData.appName);
        return titles;
    }

    Ref<CrossAppManager> strip;
};

TEST_F(CrossPromotionTest, TheIgnoreListHidesExactlyTheTitlesThatItNames) {
    // sku_harb is only the beginning of sku_harbor, so Harbor Hop stays: an entry must match the
    // whole name.
    Start(R"({"15": "sku_basil,sku_ember,sku_harb"})");
    EXPECT_EQ(ShowTitles(), (Names{"Cobalt Reef", "Harbor Hop"}));
}

TEST_F(CrossPromotionTest, TheStripShowsOnlyWhenAskedToAndOnlyWithATile) {
    Start(R"({"15": "sku_basil,sku_cobalt,sku_ember,sku_harbor", "16": {"list_view_ads": [)" + Entry("one") + "]}}");
    // All four local titles are ignored and no sheet has arrived, so there is nothing to show. The
    // download that finishes during the wait does not open the strip by itself; that takes another
    // CheckShow.
    strip->CheckShow();
    RunSeconds(2);
    EXPECT_EQ(Logged("loaded cross ads one"), 1);
    EXPECT_FALSE(strip->Object().IsActive());

    EXPECT_EQ(ShowTitles(), Names{"one"});
    const Ref<LocalCrossAppItemView> tile = Scenes::FindComponent<LocalCrossAppItemView>();
    EXPECT_EQ(tile->txtName->text, "one");
    tile->btnOpenLink->Click();
    EXPECT_EQ(host.openedUrls, std::vector<std::string>{"market://details?id=one"});
}

TEST_F(CrossPromotionTest, AShowingAfterTheFirstAllocatesNothing) {
    if (!CountsAllocations()) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    // A direct call, which no compiler may leave out, shows that the count is of this program's `new`.
    ASSERT_EQ(AllocationsOf([] { ::operator delete(::operator new(1)); }), 1);
    Start(R"({"15": "sku_basil,sku_ember,sku_harb", "16": {"list_view_ads": [)" + Entry("one") + "]}}");
    RunSeconds(2);
    // The first showing may allocate, so it happens before the counting starts.
    ShowTitles();

    // Only CheckShow is counted, since the frames and the set of names in ShowTitles allocate on
    // their own account.
    EXPECT_EQ(AllocationsOf([&] { strip->CheckShow(); }), 0);
    EXPECT_EQ(ShowTitles(), (Names{"Cobalt Reef", "Harbor Hop", "one"}));
}

TEST_F(CrossPromotionTest, AnIgnoreListThatArrivesLaterCountsFromTheNextShowing) {
    ServeRemoteValues(R"({"15": "sku_basil,sku_ember,sku_harb"})");
    Scenes::Build(
        R"({"rect": "fill", "components": {"Canvas": {}}, "children": [{"template": "Templates/Services/CrossPromotion"}]})");
    strip = Scenes::FindComponent<CrossAppManager>(Inactive::Include);
    // The ignore list is served but not yet fetched, so all four local titles appear.
    EXPECT_EQ(ShowTitles().size(), 4U);

    StartAnalytics();
    EXPECT_EQ(ShowTitles(), (Names{"Cobalt Reef", "Harbor Hop"}));
}

TEST_F(CrossPromotionTest, SheetsComeThreeSecondsApartAndEntriesWithoutASlotOrFramesDoNoHarm) {
    // There are tiles for three downloaded entries, so d gets none. The frame counts of b and c
    // are the extremes of an int, which must not upset the arithmetic on frames.
    Start(List(Entry("a", 2) + "," + Entry("b", INT32_MIN) + "," + Entry("c", INT32_MAX) + "," + Entry("d")));
    // Forgets the requests made during the start, so that only sheets are counted.
    host.requestedUrls.clear();

    RunSeconds(0.8);
    // The checks fall at 0.8 and 1.2 seconds, then 3.8 and 4.2, then 6.8 and 7.2. The first sheet
    // is thus requested after about one second and each further one three seconds later.
    for (std::size_t requests = 0; requests < 3; ++requests) {
        EXPECT_EQ(host.requestedUrls.size(), requests);
        RunSeconds(0.4);
        EXPECT_EQ(host.requestedUrls.size(), requests + 1);
        RunSeconds(2.6);
    }

    // Four local titles and the three downloaded ones.
    EXPECT_EQ(ShowTitles().size(), 7U);
    RunSeconds(10);
    EXPECT_EQ(Logged("No tile is left for d"), 1);
}

TEST_F(CrossPromotionTest, AListThatCannotBeUsedIsLoggedAndTheFetchGoesOn) {
    int runs = 0;
    for (const std::string list :
         {R"("{broken")", "[]", R"({"list_view_ads": []})", R"({"list_view_ads": [{"total_frame": "x"}]})"}) {
        Restart();
        Start(R"({"16": )" + list + "}");

        // The log runs on across Restart, so the expected count grows by one with each list.
        EXPECT_EQ(Logged("Cannot use cross_app_data"), ++runs) << list;
        // The event before the last one shows that the start went on after the unusable list.
        EXPECT_EQ(Events().rbegin()[1], "attribution LaunchApp");
        EXPECT_EQ(ShowTitles().size(), 4U);
    }
}

TEST_F(CrossPromotionTest, ASheetIsReadFromItsTopLeft) {
    LocalCrossAppItemView tile;
    // A sheet has ten columns and five rows, and y is measured from the bottom, so the top row
    // lies at 0.8. Frame 49 is column 9 of the last row, at x = 0.9 and y = 0. Frame 70 is past
    // the end and stays in the bottom row.
    EXPECT_EQ(tile.GetFrame(0), (Rect{0, 0.8F, 0.1F, 0.2F}));
    EXPECT_NEAR(tile.GetFrame(49).x, 0.9, 1e-6);
    EXPECT_EQ(tile.GetFrame(49).y, 0);
    EXPECT_EQ(tile.GetFrame(70).y, 0);
}

TEST_F(CrossPromotionTest, APreviewThatEndsExactlyOnTimeStillCallsForADownloadAndStartsAgain) {
    Start("{}");
    LocalCrossAppItemView& tile = *strip->localAdsViews[0];
    // Three frames of 0.25 seconds last 0.75 seconds. A step of 1/16 is exact in binary, so the
    // twelfth step meets the end precisely, with no rounding to push it over.
    tile.totalFrame = 3;
    tile.time = 0.25F;
    strip->CheckShow();

    std::string badge;
    for (int step = 0; step < 16 * 7; ++step) {
        runtime->Step(1.0 / 16);
        const char isShown = tile.downloadIcon->Object().IsActive() ? '+' : '-';
        // Only changes are added, and the empty string accepts the first state. The result reads
        // as hidden, shown, hidden, shown: the preview ran out twice.
        if (!badge.ends_with(isShown)) badge += isShown;
    }
    EXPECT_EQ(badge, "-+-+");
}

}  // namespace
}  // namespace hearthline
