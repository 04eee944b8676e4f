/*
 * Remote values and promotion pictures are fetched here from a LoopbackServer and fed with many
 * kinds of bad answers. StartWith restarts the runtime on the same host, points the settings at an
 * address and starts analytics, so what an earlier fetch stored is still there for the next. The
 * tests then read the values in force, the log and the event journal.
 */
#include "platform/canvas/controls/Button.h"
#include "platform/render/Texture.h"
#include "platform/storage/Storage.h"
#include "services/analytics/AnalyticsController.h"
#include "services/promotion/CrossAppManager.h"
#include "services/promotion/LocalCrossAppItemView.h"
#include "services/remote/RemoteConfigController.h"
#include "support/LoopbackServer.h"
#include "support/ServiceTest.h"

namespace hearthline {
namespace {

/// Remote values and promotion sheets over real HTTP.
class RemoteServerTest : public ServiceTest {
protected:
    // The restart comes first so that the new runtime finds the address already written when it
    // first reads its settings.
    void StartWith(const std::string& url) {
        Restart();
        Storage::Write("Settings.json", R"({"remoteConfigUrl": ")" + url + R"("})");
        StartAnalytics();
    }

    static std::int64_t Gap() { return AnalyticsController::GetLongValue(RemoteConfigKey::interstitial_time_gap); }

    LoopbackServer server;
};

TEST_F(RemoteServerTest, TheLastGoodValuesOutlastEveryKindOfBadAnswer) {
    StartWith(server.Serve("/good", R"({"11": 45})"));
    EXPECT_EQ(Gap(), 45);
    EXPECT_TRUE(AnalyticsController::RemoteConfigReady.Value());

    // Where a bad answer carries a readable gap it is 1, so taking any of it would show against
    // the 45 kept from before. The huge one is well-formed JSON and can be refused only for its
    // size, and the last address is not HTTP at all.
    const std::vector<std::string> badUrls = {
        server.Url("/missing"),
        server.Serve("/cut", R"({"11": 1)"),
        server.Serve("/list", "[11]"),
        server.Serve("/overflow", R"({"11": 1e999})"),
        server.Serve("/deep", R"({"11": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
        server.Serve("/huge", R"({"11": 1, "17": ")" + std::string(2'000'000, 'x') + R"("})"),
        "file:///etc/hostname",
    };
    for (const std::string& url : badUrls) {
        SCOPED_TRACE(url);
        // Clearing the log makes the count of one below belong to this address alone.
        log.clear();
        StartWith(url);

        EXPECT_EQ(Logged("Fetch encountered an error."), 1);
        // Keeping 45 means the stored values were used, as the default is 20. The launch event
        // must go out even though the fetch failed.
        EXPECT_EQ(Gap(), 45);
        EXPECT_FALSE(AnalyticsController::RemoteConfigReady.Value());
        EXPECT_EQ(Events().rbegin()[1], "attribution LaunchApp");
    }
}

TEST_F(RemoteServerTest, AServerThatNeverAnswersLeavesTheDefaultsAndIsGivenUp) {
    // An empty answer stands for a server that stays silent. After 5 seconds the fetch is still
    // open and only two events are out; by 20 seconds it has been given up and the other two have
    // followed.
    host.answers[kRemoteUrl] = std::nullopt;
    StartWith(kRemoteUrl);
    RunSeconds(5);
    EXPECT_EQ(RemoteConfigController::FetchStatus.Value(), ConfigFetchStatus::Fetching);
    EXPECT_EQ(Gap(), 20);
    EXPECT_EQ(Events().size(), 2U);

    RunSeconds(15);
    EXPECT_EQ(Events().size(), 4U);
}

TEST_F(RemoteServerTest, OnlyASoundSheetFromTheWebMakesATileAndItsLinkIsCheckedToo) {
    const std::string sheet = Texture(20, 4).EncodePng();
    std::string vast = sheet;
    constexpr std::size_t kSizeInHeader = 16;
    // In a PNG the width and height start at byte 16, after the 8 byte signature and the length
    // and type of the first chunk. The new bytes claim 32767 by 32767 pixels for a tiny file. The
    // length of 8 is passed because the text holds zero bytes, which would otherwise end it.
    vast.replace(kSizeInHeader, 8, std::string("\0\0\x7f\xff\0\0\x7f\xff", 8));

    std::string entries;
    // Six of the seven links must fail, which is the count expected in the log. The heavy one is a
    // sound picture followed by nine million spaces, so its size is what rules it out. The slow
    // one is sound and only late, so it makes the single tile.
    for (const std::string& link :
         {std::string("file:///etc/hostname"), server.Url("/missing"), server.Serve("/text", "no picture"),
          server.Serve("/cut", sheet.substr(0, sheet.size() / 2)), server.Serve("/vast", vast),
          server.Serve("/heavy", sheet + std::string(9'000'000, ' ')),
          server.Serve("/slow", sheet, std::chrono::milliseconds(200))}) {
        entries += fmt::format(R"({}{{"store_link": "javascript:steal", "img_link": "{}"}})",
                               entries.empty() ? "" : ",", link);
    }
    StartWith(server.Serve(
        "/values",
        R"({"15": "sku_basil,sku_cobalt,sku_ember,sku_harbor", "16": {"list_view_ads": [)" + entries + "]}}"));
    Scenes::Build(
        R"({"rect": "fill", "components": {"Canvas": {}}, "children": [{"template": "Templates/Services/CrossPromotion"}]})");
    RunSeconds(20);
    Scenes::FindComponent<CrossAppManager>(Inactive::Include)->CheckShow();

    EXPECT_EQ(Logged("Cannot load the tile"), 6);
    const auto tiles = Scenes::FindComponents<LocalCrossAppItemView>();
    // This has to stop the test on failure, because the lines below read the first tile.
    ASSERT_EQ(tiles.size(), 1U);
    EXPECT_EQ(tiles[0]->texture2D->Width(), 20);
    tiles[0]->btnOpenLink->Click();
    EXPECT_TRUE(host.openedUrls.empty());
}

}  // namespace
}  // namespace hearthline
