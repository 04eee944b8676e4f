/*
 * Sets up small levels and checks how a game ends, what the bar shows, how opposite links share
 * the space between two houses and which saved games are accepted. Hits, links and single senders
 * drive the board, after which the tests read its houses, meshes, stored preferences or the
 * collected actions. The fixture starts listening for game actions in its constructor, before a
 * test sets up its level, so each list begins empty and keeps the order of events.
 */
#include "framework/events/SubjectController.h"
#include "game/board/QuantityStatusController.h"
#include "platform/canvas/graphics/Image.h"
#include "platform/reflect/Json.h"
#include "platform/render/drawables/MeshRenderer.h"
#include "platform/render/mesh/Mesh.h"
#include "platform/render/mesh/MeshFilter.h"
#include "platform/storage/Preferences.h"
#include "support/BoardTest.h"

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardRulesTest : public BoardTest {
protected:
    BoardRulesTest() {
        SubjectController::OnGameActionEvent().Subscribe([this](GameActionEvent action) { actions.push_back(action); });
    }

    // Needs a house that has a link with its tiling set, since nothing is checked before the
    // dereferences.
    static float Tiling(int house) { return *House(house).attacks[0]->Path->meshRenderer->overrides.tiling; }

    /// Where the strip of a house's first link lies across a board's upright middle line.
    static std::pair<float, float> Across(int house) {
        const PathView& link = *House(house).attacks[0]->Path;
        // The range starts inverted, so the first vertex sets both ends.
        std::pair extent(INFINITY, -INFINITY);
        for (const Vertex& vertex : link.meshFilter->mesh->GetGeometry().vertices) {
            // Rounding to thousandths removes the noise of the transform, so that the tests can
            // compare extents with plain equality.
            const float x = std::round(link.GetTransform().TransformPoint(vertex.position).x * 1000) / 1000;
            extent = {std::min(extent.first, x), std::max(extent.second, x)};
        }
        return extent;
    }

    static std::vector<float> Fills() {
        std::vector<float> fills;
        for (const auto& image : Board().statusController->fills) fills.push_back(image->fillAmount);
        return fills;
    }

    std::vector<GameActionEvent> actions;
};

TEST_F(BoardRulesTest, AWinNeedsTheNeutralHousesTooAndIsAnnouncedOnce) {
    Start({Record(kPlayer, 0, -10, 20), Record(kRed, 0, 0, 0), Record(kNeutral, 10, -10, 0)});
    // House 1 holds 0, so one hit captures it. No enemy is left, yet the neutral house 2 still
    // holds back the win.
    House(1).OnHit(1, kPlayer);
    EXPECT_THAT(actions, IsEmpty());

    Link(0, 2);
    // One sender is enough for house 2, which holds 0. The two that follow check that later
    // arrivals do not announce the win again.
    SendOne(1, 2);
    SendOne(0, 2);
    SendOne(0, 2);
    RunSeconds(2.5);
    EXPECT_THAT(actions, ElementsAre(GameActionEvent::ForceWin));
    EXPECT_EQ(Board().HumanCount(), 0);
    EXPECT_THAT(Links(0), IsEmpty());
    EXPECT_EQ(Board().SavedGame()->startState, Board().saved);
}

TEST_F(BoardRulesTest, LosingTheLastHouseLosesAndSavesNothing) {
    Start({Record(kPlayer, 0, -10, 0), Record(kRed, 0, 0, 0)});
    SendOne(1, 0);
    RunSeconds(2.1);

    EXPECT_THAT(actions, ElementsAre(GameActionEvent::ForceLose));
    EXPECT_FALSE(Board().SavedGame());
}

TEST_F(BoardRulesTest, TheBarStacksTheOwnersSharesAndShowsZerosForNobody) {
    Start({Record(kPlayer, 0, -10, 10), Record(kRed, 0, 0, 6), Record(kAmber, 0, 10, 4), Record(kNeutral, 10, 0, 30)});
    // Each fill adds an owner's share to those before it: 10 of 20 is 0.5, 6 more make 0.8 and the
    // last 4 make 1. The neutral 30 count neither in the total nor in the first fill.
    EXPECT_THAT(Fills(), ElementsAre(0, 0.5F, 0.8F, 1));
    House(2).OnHit(4, kRed);
    // The hit leaves house 2 with nothing, so the total falls to 16: 10 of 16 is 0.625, and red's
    // 6 fill the rest.
    EXPECT_THAT(Fills(), ElementsAre(0, 0.625F, 1, 1));

    Start({Record(kPlayer, 0, -10, 0), Record(kRed, 0, 0, 0)});
    // A total of 0 must give zeros and not the result of a division by zero.
    EXPECT_THAT(Fills(), testing::Each(0));
}

TEST_F(BoardRulesTest, OppositeLinksRunSideBySideAtFullLengthWhileBothExist) {
    Start({Record(kPlayer, 0, -6, 5), Record(kRed, 0, 6, 5)});
    const float width = Board().pathTemplate->width;
    Link(0, 1);
    const float whole = Tiling(0);
    // The houses are 12 apart and one tile is two widths long, as long as the strip is wide.
    EXPECT_FLOAT_EQ(whole, 12 / width / 2);
    EXPECT_EQ(Across(0), std::pair(-width, width));

    Link(1, 0);
    EXPECT_FLOAT_EQ(Tiling(0), whole);
    EXPECT_FLOAT_EQ(Tiling(1), whole);
    const auto first = Across(0);
    const auto second = Across(1);
    // std::minmax returns references to its arguments, so both extents need names; passing the
    // calls directly would leave the references dangling.
    const auto [left, right] = std::minmax(first, second);
    // Each strip moves aside by one width, so the two meet at x 0 without overlapping. Which link
    // takes which side is left open.
    EXPECT_EQ(left, std::pair(-2 * width, 0.0F));
    EXPECT_EQ(right, std::pair(0.0F, 2 * width));

    House(1).SetTarget(nullptr, 0);
    EXPECT_EQ(Across(0), std::pair(-width, width));
}

TEST_F(BoardRulesTest, ALinkReshapesItsOwnMeshAndHasItUploadedAgain) {
    Start({Record(kPlayer, 0, -10, 30), Record(kRed, 0, 10, 30)});
    Link(0, 1);
    const PathView& link = *House(0).attacks[0]->Path;
    const Asset<Mesh> mesh = link.meshFilter->mesh;
    // The number is copied out so that it can be compared after the mesh has changed.
    const int revision = *mesh->GetRevision().Number();

    Link(1, 0);

    EXPECT_EQ(link.meshFilter->mesh, mesh);
    EXPECT_NE(House(1).attacks[0]->Path->meshFilter->mesh, mesh);
    // The sideways shift is in the vertices themselves: the last one moves out to two widths in
    // the mesh's own space.
    EXPECT_FLOAT_EQ(mesh->GetGeometry().vertices.back().position.x, 2 * link.width);
    EXPECT_NE(*mesh->GetRevision().Number(), revision);
}

TEST_F(BoardRulesTest, LevelAfterLevelMakesNoNewObjects) {
    const auto playOne = [this] {
        Start({Record(kPlayer, 0, -10, 30), Record(kRed, 0, 10, 30)}, {Wall(9, 0, 4)});
        Link(0, 1);
        Link(1, 0);
        RunSeconds(4);
        return Scenes::ObjectCount();
    };

    // The first round may create objects; the second must manage with those, although it builds
    // the same houses, wall and opposite links again.
    const int objects = playOne();
    EXPECT_EQ(playOne(), objects);
}

TEST_F(BoardRulesTest, ASavedGameThatCannotBeReadOrBuiltCountsAsNone) {
    // Applies one change to a game that is otherwise valid, so each refusal below can be put down
    // to that change. The unchanged game is checked first to prove that the base is accepted.
    const auto savedWith = [](auto change) {
        GameData game(Level{{Record(kPlayer, 0, 0, 5)}, {Wall(9, 0, 4)}});
        change(game.startState);
        return ToJson(game);
    };
    Preferences::SetString("SavedGame", savedWith([](Level&) {}));
    EXPECT_TRUE(Board().SavedGame());

    for (const std::string& text : {
             std::string("{\"startState\":"),
             std::string("{}"),
             savedWith([](Level& level) { level.houses[0].id = 7; }),
             savedWith([](Level& level) { level.houses[0].color = 4; }),
             savedWith([](Level& level) { level.houses[0].startQuantity = 2'000'000'000; }),
             savedWith([](Level& level) { level.houses[0].attackInterval = 1e-20F; }),
             savedWith([](Level& level) { level.impediment[0].index = -1; }),
         }) {
        Preferences::SetString("SavedGame", text);
        EXPECT_FALSE(Board().SavedGame()) << text;
    }
}

TEST_F(BoardRulesTest, SavingStoresNoEmptyStateAndARestartBuildsIt) {
    Start({Record(kPlayer, 1, 2, 3), Record(kRed, 0, 10, 5)});
    Send(GameActionEvent::SaveGame);
    EXPECT_THAT(Board().SavedGame()->states, IsEmpty());

    Restart();
    // Start is not called again, so the house at (1, 2) can only come from the saved game, whose
    // start state has to do because no later states were stored.
    arena.emplace();
    EXPECT_EQ(House(0).pos2D, Vec2(1, 2));
}

}  // namespace
}  // namespace hearthline
