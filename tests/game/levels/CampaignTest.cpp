/*
 * Holds the levels to two standards: their geometry is sound, and a bot can win them. Survey
 * judges houses and links from positions, and the first test compares its view with what the built
 * board permits; the next ones give Survey, Tidy and BuildLevel levels of their own. The play test
 * is split into shards, whose number follows from the database file, and plays each level once in
 * earnest and once idle.
 */
#include "campaign/Builder.h"
#include "campaign/Writers.h"
#include "data/databases/DatabaseLoader.h"
#include "data/databases/LevelDatabase.h"
#include "game/flow/GameRoot.h"
#include "game/levels/LevelRanges.h"
#include "platform/host/AssetFolders.h"
#include "platform/host/native/BuildFolders.h"
#include "platform/reflect/Json.h"
#include "platform/scene/Resources.h"
#include "support/BoardTest.h"

#include <nlohmann/json.hpp>

namespace hearthline {
namespace {

constexpr int kLevelsPerShard = 10;
/// From this level on, rivals are expected to punish a player who does nothing.
constexpr int kFirstUnforgivingLevel = 9;

using CampaignTest = BoardTest;

/// Read before any runtime exists, so that the shards of the play test follow the database as it is now.
int LevelsInTheDatabase() {
    // Without the file the count is 0 and there are no shards; the first test compares this count
    // with the loaded campaign.
    const std::optional<std::string> text =
        ReadFromFolders(BuildAssetFolders(), DatabaseLoader::CurrentDatabaseFolder() + "/LevelDatabase.json");
    return text ? static_cast<int>(ParseJson(*text)["levels"].size()) : 0;
}

TEST_F(CampaignTest, EveryBoardIsSoundAndEveryLinkIsWhatItLooksLike) {
    ASSERT_EQ(SizeOf(arena->Campaign()), LevelsInTheDatabase());

    const LevelDatabase& database = *GameRoot::Instance->levelDatabase;
    for (const Level& level : arena->Campaign()) {
        // Works only while level refers to the element itself; with a copy the subtraction would
        // be meaningless.
        const int index = static_cast<int>(&level - arena->Campaign().data());
        SCOPED_TRACE(testing::Message() << "level " << index + 1);
        EXPECT_EQ(database.RefusalOf(index), "");
        const Survey survey(arena->Shapes(), level.impediment);
        const std::vector<Vec2> places = Survey::PlacesOf(level);
        std::vector<std::string> faults;
        survey.Flaws(places, &faults);
        EXPECT_THAT(faults, testing::IsEmpty());

        ASSERT_TRUE(Board().CanBuild(level));
        Board().InitData(level);
        for (int from = 0; from < SizeOf(places); ++from) {
            for (int to = 0; to < SizeOf(places); ++to) {
                if (from == to) continue;
                // Both directions of each pair are tried, so n houses give n * (n - 1)
                // comparisons. A link that looks free but is refused fails just as the reverse
                // does.
                const bool looksFree = survey.Look(places, from, to) == Survey::Sight::Free;
                EXPECT_EQ(Board().CheckValidAttack(House(from), House(to)), looksFree) << from << " to " << to;
            }
        }
    }
    EXPECT_EQ(Logged("data err"), 0);
}

TEST_F(CampaignTest, TheSurveyNoticesEachKindOfFault) {
    const Survey survey(arena->Shapes(), {Wall(0, 0, 30)});
    std::vector<std::string> faults;
    // House 2 lies 1.6 beside the straight line from house 0 to house 1, house 3 is past the edge
    // at -17, and houses 2 and 3 are 5.4 apart.
    survey.Flaws({{-10, -10}, {10, -10}, {0, -11.6F}, {0, -17}, {0, 2}}, &faults);

    EXPECT_THAT(faults, testing::UnorderedElementsAre("the link 0-1 grazes something", "house 3 is off the board",
                                                      "houses 2 and 3 are too near", "house 4 is too near an obstacle",
                                                      "house 4 cannot be reached"));
}

TEST_F(CampaignTest, TidyingMovesAHouseOutFromBehindAnotherOnAPhone) {
    Level level{{Record(kPlayer, 0, -6, 5), Record(kNeutral, 0, 2, 5), Record(kRed, 0, 12, 5)}, {}};
    const PhoneView phone(arena->Start(level, kPlainLevel));
    Survey survey(arena->Shapes(), {});
    survey.SeenOn(phone);
    std::vector<std::string> faults;
    survey.Flaws(Survey::PlacesOf(level), &faults);
    EXPECT_THAT(faults, testing::ElementsAre("the link 0-1 hides behind its houses on a phone",
                                             "the link 1-2 hides behind its houses on a phone"));

    // Tidy changes the level in place, so the places are read from it again; the survey still
    // judges them as seen on the phone.
    ASSERT_TRUE(Tidy(level, arena->Shapes(), 1, &phone));
    EXPECT_EQ(survey.Flaws(Survey::PlacesOf(level)), 0);
}

TEST_F(CampaignTest, TheBuilderMakesASoundLevelAndWritesItAsTheGameReadsIt) {
    // Its nine houses, placed only as the board needs them, would hide four links on a phone.
    constexpr int kCrowdedLevel = 44;
    const HouseData& common = DatabaseLoader::LevelDatabase->commonHouse;
    std::vector<Level> levels = arena->Campaign();
    // The reference points into levels, so nothing may be added to the vector while built is in
    // use.
    const Level& built = levels.emplace_back(BuildLevel(*arena, common, kCrowdedLevel, 1));
    Survey survey(arena->Shapes(), built.impediment);
    EXPECT_EQ(survey.Flaws(Survey::PlacesOf(built)), 0);
    EXPECT_EQ(LevelRanges::FirstFault(built), "");
    const PhoneView phone(arena->Start(built, kCrowdedLevel));
    // From here on the survey also judges the view on the phone; the check above covers the board
    // alone.
    survey.SeenOn(phone);
    std::vector<std::string> faults;
    survey.Flaws(Survey::PlacesOf(built), &faults);
    EXPECT_THAT(faults, testing::IsEmpty()) << "on a phone";

    host.assets["Rebuilt.json"] = DatabaseText(levels, common);
    EXPECT_TRUE(Resources::Load<LevelDatabase>("Rebuilt")->levels == levels);
}

class CampaignPlayTest : public BoardTest, public testing::WithParamInterface<int> {};

TEST_P(CampaignPlayTest, TheBotWinsAndDoingNothingNeverDoes) {
    int unpunished = 0;

    // Shortens the last shard: with 25 levels the shards would start at 0, 10 and 20, and the last
    // would play 20 to 24.
    const int end = std::min(GetParam() + kLevelsPerShard, SizeOf(arena->Campaign()));
    for (int index = GetParam(); index < end; ++index) {
        const Level& level = At(arena->Campaign(), index);
        EXPECT_TRUE(arena->Play(level, index, {}).IsWon()) << "level " << index + 1;

        const Arena::Result idle = arena->Play(level, index, {Bot::Style::Idle});
        EXPECT_FALSE(idle.IsWon()) << "level " << index + 1;
        // An idle game can end neither won nor lost. That counts only from index 9 on, which the
        // messages call level 10, and a shard tolerates two such games.
        if (index >= kFirstUnforgivingLevel && !idle.IsLost()) ++unpunished;
    }
    EXPECT_LE(unpunished, 2);
}

INSTANTIATE_TEST_SUITE_P(ByTens, CampaignPlayTest, testing::Range(0, LevelsInTheDatabase(), kLevelsPerShard));

}  // namespace
}  // namespace hearthline
