/*
 * Checks how a house run by the computer picks its targets: which kind first, which of several,
 * when it waits and when it gives a link up. The house under test has index 0, and expected links
 * are indexes of the other houses in the order the links were made. Delays are short and known, so
 * each check falls just before or just after a decision.
 */
#include "support/BoardTest.h"

namespace hearthline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EnemyTest : public BoardTest {
protected:
    /// A red house at the origin that thinks a second after the clouds have gone, and then every `gap`.
    void StartWithRed(int count, std::vector<HouseData> others, float gap = 900,
                      std::vector<ImpedimentData> walls = {}) {
        // Red goes in front, so the first of others has index 1.
        others.insert(others.begin(), Record(kRed, 0, 0, count));
        others.front().aiData.newAttackTimeGap = gap;
        Start(others, std::move(walls));
        // The delay belongs to the house on the board, so it can be set only after Start has made
        // it.
        House(0).aiAttackDelay = 1;
    }
};

TEST_F(EnemyTest, TakesNeutralsThenHelpsFriendsThenAttacksWithAGapBetweenMoves) {
    // The order goes by kind and against distance: the neutral is 15 away, the friend 9 and the
    // player 7. Moves fall at about 1, 3 and 5 seconds, so one link is there at 2.9 and three at
    // 5.4.
    StartWithRed(20, {Record(kPlayer, 7, 0, 40), Record(kRed, -9, 0, 5), Record(kNeutral, 0, 15, 40)}, 2);

    RunSeconds(0.9);
    EXPECT_THAT(Links(0), IsEmpty());
    RunSeconds(2);
    EXPECT_THAT(Links(0), ElementsAre(3));
    RunSeconds(2.5);
    EXPECT_THAT(Links(0), ElementsAre(3, 2, 1));
}

TEST_F(EnemyTest, ChoosesTheNearestFreeHouseAndTheEarlierOfTwo) {
    // The neutral is nearest but stands behind the wall. Amber and the second player's house are
    // both 9 away, and the one with the lower index wins.
    StartWithRed(
        5,
        {Record(kNeutral, 0, 7, 40), Record(kPlayer, 0, -12, 40), Record(kAmber, 9, 0, 40), Record(kPlayer, -9, 0, 40)},
        900, {Wall(0, 3.5F, 3)});
    RunSeconds(1.1);

    EXPECT_THAT(Links(0), ElementsAre(3));
}

TEST_F(EnemyTest, LeavesOutFriendsThatAreFullOrFeedIt) {
    // House 1 is full at 50 and house 2 already sends to red, so helping either is no use and the
    // player is attacked.
    StartWithRed(5, {Record(kRed, 7, 0, 50), Record(kRed, -7, 0, 5), Record(kPlayer, 0, 15, 40)});
    Link(2, 0);
    RunSeconds(1.1);

    EXPECT_THAT(Links(0), ElementsAre(3));
}

TEST_F(EnemyTest, WaitsForItsCountOnceAndNeverMovesIfToldNotTo) {
    StartWithRed(4, {Record(kPlayer, 0, 15, 40)}, 0);
    House(0).houseData.aiData.quantityToStartAttack = 5;
    RunSeconds(2);
    EXPECT_THAT(Links(0), IsEmpty());

    House(0).OnHit(1, kRed);
    RunFrames();
    // The count drops from 5 to 2, below the 5 to start with, and the link is cleared. It still
    // attacks again, since the count is waited for only once.
    House(0).OnHit(3, kPlayer);
    House(0).SetTarget(nullptr, 0);
    RunFrames();
    EXPECT_THAT(Links(0), ElementsAre(1));

    House(0).houseData.aiData.notAttack = true;
    House(0).SetTarget(nullptr, 0);
    RunFrames();
    EXPECT_THAT(Links(0), IsEmpty());
}

TEST_F(EnemyTest, MovesALinkAfterTheFourthWastedPersonUnlessAllThreeSlotsAreTaken) {
    const std::vector others = {Record(kRed, 7, 0, 50), Record(kPlayer, 0, 15, 40), Record(kRed, -7, 0, 50),
                                Record(kRed, 0, -7, 50)};
    StartWithRed(5, others);
    // The friend at 50 takes nobody in, so those sent are wasted. With a gap of 900 the move to
    // house 2 comes from this waste and not from the next regular decision.
    Link(0, 1);
    RunSeconds(3);
    EXPECT_THAT(Links(0), ElementsAre(1));
    RunSeconds(0.3);
    EXPECT_THAT(Links(0), ElementsAre(2));

    StartWithRed(20, others);
    // A count of 20 gives three slots, all on full friends. Without a free slot nothing is moved,
    // however long the waste goes on.
    for (const int target : {1, 3, 4}) Link(0, target);
    RunSeconds(8);
    EXPECT_THAT(Links(0), ElementsAre(1, 3, 4));
}

}  // namespace
}  // namespace hearthline
