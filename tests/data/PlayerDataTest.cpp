/*
 * Checks how the player's lifetime, daily and weekly records are created, saved, read back and
 * repaired, and how bindings and events hang on them. Tests change a record, save it, and call
 * Restart, after which the next access reads from storage again. Damage is simulated by writing
 * text straight into a file, and the log, the good copy and the set-aside file show how it was
 * handled. The host's clock and its failing writes stand for passing days and a full disk. The
 * main rule is that a damaged value never costs the player the last good state.
 */
#include "data/ads/AdsEnums.h"
#include "data/player/DataEnums.h"
#include "data/player/DataEvents.h"
#include "data/player/PlayerDataController.h"
#include "data/shop/StoreProductKey.h"
#include "data/shop/SubsciptionItem.h"
#include "framework/events/EventAggregator.h"
#include "framework/helpers/Dates.h"
#include "platform/storage/Storage.h"
#include "services/remote/RemoteConfigMessages.h"
#include "support/RuntimeTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace hearthline {
namespace {

using namespace PlayerDataController;
using testing::ElementsAre;

class PlayerDataTest : public RuntimeTest {
protected:
    PlayerDataTest() {
        // A new player gets 7 gems from this made-up grant, and the second asset leads to the star
        // list [3,3]. Both numbers come back in the expectations below.
        host.assets["Profile0/Database/VeldmarkInitializedTestData.json"] = R"({"Data": [["Gem", 0, 7]]})";
        host.assets["Profile0/Database/MyGameSettings.json"] = R"({"unlockAllLevel": 2})";
    }

    void SaveAndRestart() {
        // Restart does not save by itself, so without this call the changes in memory would be
        // lost.
        CheckSave();
        Restart();
    }

    // This moves only the clock. The records notice at the next OnNewDay or when they are read
    // again.
    void SkipDays(int days) { host.now = host.now.AddDays(days); }

    /// Restarts and reads all three records, as the game does when it starts.
    void RestartAndLoad() {
        // Reading happens on access, so a damaged file would go unnoticed until its record is
        // asked for.
        Restart();
        PlayerData();
        PlayerDailyData();
        PlayerWeeklyData();
    }
};

// The full text is compared so that a renamed, moved or dropped field shows up, since it would
// also make existing saves unreadable. The value of 7 after the restart, not 14, proves that the
// grant is not repeated.
TEST_F(PlayerDataTest, ANewPlayerIsGrantedOnceAndWrittenInTheSavedForm) {
    PlayerData().adsRewardCounter.Set(7, 1);
    EXPECT_FALSE(Storage::Exists("PlayerData.json"));
    SaveAndRestart();

    const std::string none = R"({"Keys":[],"DefaultValue":0,"Items":[]})";
    EXPECT_EQ(Storage::Read("PlayerData.json"),
              R"({"won":false,"isMusicEnable":{"value":1},"isSoundEnable":{"value":1},"isVibrationEnable":{"value":0},)"
              R"("currentLevel":{"value":0},"energy":{"value":0},"gold":{"value":0},"diamond":{"value":7},)"
              R"("medal":{"value":0},"levelProgress":{"levelStarList":[3,3]},"dailyGiftChecker":{"value":0},)"
              R"("adsRewardCounter":{"Keys":[7],"DefaultValue":0,"Items":[1]},"adsRewardTaken":)" +
                  none + R"(,"adsTimeTick":)" + none + R"(,"subscriptions":)" + none +
                  R"(,"tutorialFinished":{"Keys":[],"DefaultValue":false,"Items":[]},"shopPriceStockLifeTime":)" +
                  none + "}");
    EXPECT_EQ(PlayerData().diamond.Value(), 7);
    // The daily record was never touched, so saving writes no file for it.
    EXPECT_FALSE(Storage::Exists("PlayerDailyData.json"));
}

TEST_F(PlayerDataTest, AnIncompleteFileGetsDefaultsAndKeepsOnlyPairedEntries) {
    // A file that can be read means a returning player: the missing diamond becomes 0 and not the
    // 7 of a new one. Key 2 has no item beside it and is dropped, while key 1 keeps its 9.
    Storage::Write("PlayerData.json", R"({"currentLevel":{"value":-4},"adsRewardCounter":{"Keys":[1,2],"Items":[9]}})");

    EXPECT_TRUE(PlayerData().isSoundEnable.IsOn());
    EXPECT_EQ(PlayerData().currentLevel.Value(), 0);
    EXPECT_EQ(PlayerData().diamond.Value(), 0);
    EXPECT_THAT(PlayerData().levelProgress->levelStarList, ElementsAre(3, 3));
    EXPECT_EQ(PlayerData().adsRewardCounter.Get(1), 9);
    EXPECT_FALSE(PlayerData().adsRewardCounter.Exist(2));
}

// A level out of range is moved to the nearest end and the rest of the file is still accepted,
// unlike a negative amount in the wallet. The rows take both sides of the upper end and the
// extremes of int.
TEST_F(PlayerDataTest, ADamagedLevelIsBroughtWithinTheCampaignsReach) {
    constexpr int kHighest = ReactivePlayerData::kHighestLevel;
    for (const auto& [stored, read] : {std::pair(-4, 0),
                                       {INT_MIN, 0},
                                       {41, 41},
                                       {kHighest, kHighest},
                                       {kHighest + 1, kHighest},
                                       {INT_MAX, kHighest}}) {
        Storage::Write("PlayerData.json", fmt::format(R"({{"currentLevel":{{"value":{}}}}})", stored));
        Restart();
        EXPECT_EQ(PlayerData().currentLevel.Value(), read) << stored;
    }
}

TEST_F(PlayerDataTest, AFileThatWasCutShortIsSetAsideAndTheGoodCopyUsed) {
    PlayerData().gold.Set(50);
    SaveAndRestart();
    // Writing directly to storage leaves the good copy from the save untouched, which is where the
    // 50 comes from.
    Storage::Write("PlayerData.json", R"({"gold":{"val)");

    EXPECT_EQ(PlayerData().gold.Value(), 50);
    CheckSave();
    // The damaged text is kept word for word, so it can still be looked at after the good copy has
    // taken over.
    EXPECT_EQ(Storage::Read("PlayerData.json.unreadable"), R"({"gold":{"val)");
}

// One negative amount makes the whole file unusable: its gold of 60 is ignored and the good copy's
// 50 returns, even when the bad field is another one. Four rounds leave four damaged files, and
// the text for medal, written last, is found under the suffix 3.
TEST_F(PlayerDataTest, ANegativeAmountInTheWalletIsADamagedValue) {
    PlayerData().gold.Set(50);
    SaveAndRestart();
    for (const char* field : {"gold", "energy", "diamond", "medal"}) {
        Storage::Write("PlayerData.json", fmt::format(R"({{"gold":{{"value":60}},"{}":{{"value":-5}}}})", field));
        Restart();
        EXPECT_EQ(PlayerData().gold.Value(), 50) << field;
        EXPECT_EQ(PlayerData().energy.Value(), 0) << field;
        EXPECT_GE(Logged(fmt::format("PlayerData.json: {}", field)), 1) << field;
        Restart();
    }
    // The newest of the damaged files is kept last.
    EXPECT_THAT(Storage::Read("PlayerData.json.unreadable3").value_or(""), testing::HasSubstr("medal"));
}

/// "[1,1,...]" with `count` entries.
std::string Ones(std::size_t count) {
    // A count of 3 gives [1,1,1] and a count of 0 gives []. Only the first entry goes without a
    // comma.
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += i == 0 ? "1" : ",1";
    return "[" + list + "]";
}

/// A saved map of `count` entries.
std::string Entries(std::size_t count) {
    // All keys are the same number 1, so such a map tests the length of the lists and not how many
    // different keys they hold.
    return fmt::format(R"({{"Keys":{},"Items":{}}})", Ones(count), Ones(count));
}

// All three records are first saved in a good state. A row then damages one file, and all three
// good values are checked, so neither the fallback nor the undamaged files may suffer.
TEST_F(PlayerDataTest, AListLongerThanTheGameCanMakeIsADamagedValue) {
    PlayerData().gold.Set(50);
    PlayerDailyData().dailyGiftChecked = true;
    PlayerWeeklyData().shopPriceStock.Set(3, 1);
    SaveAndRestart();

    // The limits follow the enums, so a new key moves them without a change here. The star list's
    // limit is a fixed 9000.
    const std::size_t adsKeys = EnumValues<AdsItemKey>().size();
    const std::size_t products = EnumValues<StoreProductKey>().size();
    const struct {
        const char* file;
        const char* field;
        std::string text;
    } cases[] = {
        {"PlayerData.json", "levelProgress.levelStarList", R"({"levelProgress":{"levelStarList":)" + Ones(9001) + "}}"},
        {"PlayerData.json", "adsRewardCounter", R"({"adsRewardCounter":)" + Entries(adsKeys + 1) + "}"},
        {"PlayerData.json", "adsTimeTick", R"({"adsTimeTick":{"Keys":[],"Items":)" + Ones(adsKeys + 1) + "}}"},
        {"PlayerData.json", "tutorialFinished", R"({"tutorialFinished":{"Keys":[3],"Items":[true]}})"},
        {"PlayerDailyData.json", "dailyQuestData", R"({"dailyQuestData":)" + Entries(6) + "}"},
        {"PlayerWeeklyData.json", "shopPriceStock", R"({"shopPriceStock":)" + Entries(products + 1) + "}"},
    };
    // The rows also cover uneven maps: for adsTimeTick the keys are empty and only the items are
    // too many, which is damage and not merely unpaired entries.
    for (const auto& row : cases) {
        Storage::Write(row.file, row.text);
        Restart();
        EXPECT_EQ(PlayerData().gold.Value(), 50) << row.field;
        EXPECT_TRUE(PlayerDailyData().dailyGiftChecked) << row.field;
        EXPECT_EQ(PlayerWeeklyData().shopPriceStock.Get(3), 1) << row.field;
        EXPECT_GE(Logged(fmt::format("{}: {}", row.file, row.field)), 1) << row.field;
        Restart();
    }

    // As many as the game can make are kept.
    Storage::Write("PlayerData.json", R"({"gold":{"value":60},"levelProgress":{"levelStarList":)" + Ones(9000) +
                                          R"(},"adsTimeTick":)" + Entries(adsKeys) + "}");
    Restart();
    EXPECT_EQ(PlayerData().gold.Value(), 60);
    // The last unlocked level equals the length of the list, so 9000 entries were kept in full.
    EXPECT_EQ(PlayerData().levelProgress->LastUnlockedLevel(), 9000);
}

/// A saved map with an entry for each of these keys.
std::string MapOf(const std::vector<int>& keys, std::string_view item) {
    // Keys {1,2} with the item "true" give {"Keys":[1,2],"Items":[true,true]}. The views all point
    // at the caller's text, which only has to last until the string is formatted.
    std::vector<std::string_view> items(keys.size(), item);
    return fmt::format(R"({{"Keys":[{}],"Items":[{}]}})", fmt::join(keys, ","), fmt::join(items, ","));
}

/// Every value of `Key`, as numbers.
template <class Key>
std::vector<int> KeysOf() {
    // The numbers are taken from the enum itself, so gaps between its values do not matter.
    std::vector<int> keys;
    for (const Key key : EnumValues<Key>()) keys.push_back(static_cast<int>(key));
    return keys;
}

// Unlike the test with repeated keys, this one uses the real keys of each map. It checks both
// sides of the limit: a full map must pass without a word, and a single entry more must be
// reported.
TEST_F(PlayerDataTest, EveryBoundedMapHoldsAnEntryForEachOfItsKeysAndNoMore) {
    PlayerDailyData().dailyGiftChecked = true;
    SaveAndRestart();

    const std::vector<int> ads = KeysOf<AdsItemKey>();
    const std::vector<int> products = KeysOf<StoreProductKey>();
    const std::vector<int> subscriptions = KeysOf<SubscriptionKey>();
    const std::vector<int> quests = KeysOf<QuestEnum>();
    const struct {
        const char* file;
        const char* field;
        // The rows only refer to the key lists above and share them, so those lists have to
        // outlive the table.
        const std::vector<int>& keys;
        const char* item;
    } cases[] = {
        {"PlayerData.json", "adsRewardCounter", ads, "1"},
        {"PlayerData.json", "adsRewardTaken", ads, "1"},
        {"PlayerData.json", "adsTimeTick", ads, "1"},
        {"PlayerData.json", "subscriptions", subscriptions, "1"},
        {"PlayerData.json", "shopPriceStockLifeTime", products, "1"},
        {"PlayerDailyData.json", "subscriptionChecked", subscriptions, "true"},
        {"PlayerDailyData.json", "dailyQuestData", quests, "1"},
        {"PlayerDailyData.json", "dailyQuestChecker", quests, "true"},
        {"PlayerDailyData.json", "shopPriceStock", products, "1"},
        {"PlayerDailyData.json", "adsRewardCounter", ads, "1"},
        {"PlayerDailyData.json", "adsRewardTaken", ads, "1"},
        {"PlayerDailyData.json", "adsTimeTick", ads, "1"},
        {"PlayerWeeklyData.json", "shopPriceStock", products, "1"},
    };
    for (const auto& row : cases) {
        // File and field together make the message unique to its row. Several files have a field
        // of the same name, and the file name keeps their reports apart.
        const std::string damage = fmt::format("{}: {}", row.file, row.field);
        // Copied because the extra key added further down would otherwise reach the other rows
        // that use the same list.
        std::vector<int> keys = row.keys;
        Storage::Write(row.file, fmt::format(R"({{"{}":{}}})", row.field, MapOf(keys, row.item)));
        RestartAndLoad();
        EXPECT_EQ(Logged(damage), 0) << damage << " at its fullest";

        // One above the last key of the enum, so the map grows by an entry and the keys stay
        // distinct.
        keys.push_back(keys.back() + 1);
        Storage::Write(row.file, fmt::format(R"({{"{}":{}}})", row.field, MapOf(keys, row.item)));
        RestartAndLoad();
        EXPECT_GE(Logged(damage), 1) << damage << " with one entry more";
        Restart();
    }
}

TEST_F(PlayerDataTest, AFailedWriteIsNotAnnouncedAndIsTriedAgain) {
    int announced = 0;
    // The event tells listeners that data has been stored, so it must not be sent for a write that
    // failed.
    PlayerDataController::EventAggregator().GetEvent<PlayerDataChangedEvent>().Subscribe([&] { ++announced; });
    PlayerDailyData().dailyGiftChecked = true;
    PlayerData().gold.Set(50);

    host.files.failWrites = true;
    CheckSave();
    EXPECT_EQ(announced, 0);

    host.files.failWrites = false;
    // The changes have to be still marked as unsaved after the failure, or this call would have
    // nothing to write. Over both calls two announcements arrive, and two records were changed.
    CheckSave();
    CheckSave();
    EXPECT_EQ(announced, 2);

    Restart();
    EXPECT_EQ(PlayerData().gold.Value(), 50);
    EXPECT_TRUE(PlayerDailyData().dailyGiftChecked);
}

// The 30 gems are part of the saved total while the visible value stays at 7 for the counting
// animation. Leaving the game in the middle therefore costs nothing: the restart shows 7 + 30 =
// 37.
TEST_F(PlayerDataTest, WhatIsStillBeingCountedInIsSavedAlready) {
    PlayerData().SetUncounted({Quantity::Gem, 30});
    CheckSave();
    EXPECT_EQ(PlayerData().diamond.Value(), 7);
    Restart();
    EXPECT_EQ(PlayerData().diamond.Value(), 37);
}

// dailyGiftChecked is set by plain assignment, yet it is saved without a separate request.
TEST_F(PlayerDataTest, TheDailyAndWeeklyRecordsAreSavedUnaskedAndLastTheirPeriod) {
    PlayerDailyData().dailyGiftChecked = true;
    PlayerWeeklyData().shopPriceStock.Set(3, 1);
    SaveAndRestart();
    EXPECT_TRUE(PlayerDailyData().dailyGiftChecked);
    EXPECT_EQ(Storage::Read("PlayerWeeklyData.json"),
              R"({"changed":true,"shopPriceStock":{"Keys":[3],"DefaultValue":0,"Items":[1]}})");

    // One day on, the daily record starts afresh and the weekly one stays. This needs a starting
    // date whose next day lies in the same week.
    SkipDays(1);
    OnNewDay();
    EXPECT_FALSE(PlayerDailyData().dailyGiftChecked);
    EXPECT_EQ(PlayerWeeklyData().shopPriceStock.Get(3), 1);

    // Seven days reach another week whatever the starting day, and here the restart alone has to
    // notice it.
    SkipDays(7);
    Restart();
    EXPECT_EQ(PlayerWeeklyData().shopPriceStock.Get(3), 0);
}

// The second round repeats the change of day with a disk that refuses writes. Yesterday's file
// then stays in place, and the remembered date must stay old with it. If the date moved on alone,
// the next start would take yesterday's file for today's.
TEST_F(PlayerDataTest, YesterdaysFileNeverPassesForTodays) {
    for (const bool isDiskFull : {false, true}) {
        PlayerDailyData().dailyGiftChecked = true;
        SaveAndRestart();

        SkipDays(1);
        host.files.failWrites = isDiskFull;
        // Even when nothing can be written, the record in memory is already the new day's.
        EXPECT_FALSE(PlayerDailyData().dailyGiftChecked);
        EXPECT_EQ(LastEpochDate() == QuorlExtensions::GetEpochDate(), !isDiskFull);

        host.files.failWrites = false;
        Restart();
        EXPECT_FALSE(PlayerDailyData().dailyGiftChecked) << isDiskFull;
    }
}

TEST_F(PlayerDataTest, ANewDayCallWithinTheSameDayKeepsUnsavedChanges) {
    PlayerDailyData().dailyGiftChecked = true;
    PlayerWeeklyData().shopPriceStock.Set(3, 1);
    // No day has passed and nothing was saved, so a reset here would throw both changes away for
    // good.
    OnNewDay();
    EXPECT_TRUE(PlayerDailyData().dailyGiftChecked);
    EXPECT_EQ(PlayerWeeklyData().shopPriceStock.Get(3), 1);
}

// Setting the same value twice is heard once from the integer map and twice from the boolean one.
// Listeners of flags must therefore cope with repeats.
TEST_F(PlayerDataTest, OnlyTheIntegerMapIsSilentAboutAnUnchangedValue) {
    IntegerSerializableDictionary counts;
    BooleanSerializableDictionary flags;
    std::string heard;
    counts.OnChanged.Subscribe([&] { heard += "count "; });
    flags.OnChanged.Subscribe([&] { heard += "flag "; });

    for (int i = 0; i < 2; ++i) {
        counts.Set(4, 1);
        flags.Set(4, true);
    }
    EXPECT_EQ(heard, "count flag flag ");

    counts.DefaultValue = -1;
    // Asking for a missing key returns the default without adding an entry, so reading does not
    // make the saved file grow.
    EXPECT_EQ(counts.Get(5), -1);
    EXPECT_THAT(counts.Keys, ElementsAre(4));
}

// Addresses are compared, because a binding must watch the live property and not a copy with the
// same value.
TEST_F(PlayerDataTest, ABindingFindsItsPropertyOrIsToldWhyNot) {
    EXPECT_EQ(GetProperty(BindingFrom::PlayerData, 10), &PlayerData().energy);
    EXPECT_EQ(GetProperty(BindingFrom::WaveSessionData, 1), &WaveSessionData().reviveTime);
    // A view has no property here, which gives null and a log line. The calls below throw instead,
    // and a missing session key throws a different error from an unknown number.
    EXPECT_EQ(GetProperty(BindingFrom::View, 0), nullptr);
    EXPECT_EQ(Logged("cannot get property"), 1);

    EXPECT_THROW(GetProperty(BindingFrom::PlayerData, 6), ArgumentOutOfRangeError);
    EXPECT_THROW(GetProperty(BindingFrom::WaveSessionData, 2), ArgumentOutOfRangeError);
    EXPECT_THROW(GetProperty(BindingFrom::Settings, 0), ArgumentOutOfRangeError);
    EXPECT_THROW(GetProperty(BindingFrom::SessionData, 19), KeyNotFoundError);
}

// Levels count from 0, so level 2 is the first one after the two that begin with 3 stars. At
// difficulty 1 the stars go to 1, then 2, and the third call returns false and changes nothing.
TEST_F(PlayerDataTest, StarsRiseWithTheDifficultyAndTheSessionFollowsThem) {
    LevelProgress& progress = *PlayerData().levelProgress;
    const ReactiveProperty<int>& shownStars = SessionData()[SessionDataEnum::CurrentStar];
    EXPECT_EQ(shownStars.Value(), 3);

    SessionData().CurrentLevel().Set(2);
    SessionData()[SessionDataEnum::CurrentDifficulty].Set(1);
    for (const auto& [isBetter, stars] : {std::pair{true, 1}, {true, 2}, {false, 2}}) {
        EXPECT_EQ(progress.AddStar(), isBetter);
        EXPECT_EQ(shownStars.Value(), stars);
    }
    // The sum is 3 + 3 + 2 = 8.
    EXPECT_EQ(progress.TotalStar().Value(), 8);
}

TEST_F(PlayerDataTest, AFinishedFetchIsFollowedByTheNewsThatTheEventsAreLoaded) {
    IEventAggregator& bus = PlayerDataController::EventAggregator();
    int loads = 0;
    bus.GetEvent<RemoteConfigEventLoaded>().Subscribe([&] { ++loads; });
    PlayerDataController::PlayerData();

    bus.Publish(RemoteConfigFetchCompleted());
    // No frame runs between publishing and this check, so the second event has to be sent within
    // the first one's Publish.
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace hearthline
