/*
 * Exercises the framework's free helper functions, from weighted picks and comparisons to day
 * numbers, comma lists, angles and child objects. The fixture supplies the settable clock
 * host.now, the log that Logged counts, and the frame stepping that deferred work waits for.
 * Helpers that return a lazy sequence are read to the end before their results or log lines are
 * checked. Random helpers are judged by totals over 4000 draws with a tolerance, not by single
 * results.
 */
#include "framework/helpers/Chance.h"
#include "framework/helpers/Compare.h"
#include "framework/helpers/Dates.h"
#include "framework/helpers/Hierarchy.h"
#include "framework/helpers/Numbers.h"
#include "framework/helpers/Rotations.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using namespace QuorlExtensions;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using HelpersTest = RuntimeTest;

template <class T>
std::vector<T> Drain(LazySequence<T> sequence) {
    // The helper's sequence is lazy, so reading it through is what brings out each item and the
    // log line written when the items run out.
    std::vector<T> items;
    for (const T& item : sequence) items.push_back(item);
    return items;
}

TEST_F(HelpersTest, PicksInProportionToTheWeightsAndNeverAWeightOfZero) {
    std::vector<int> picks(4);
    // The weights add up to 4, so the third item should get 3/4 of 4000 draws, which is 3000. One
    // standard deviation is about 27, so the tolerance of 120 leaves room for chance but not for a
    // wrong proportion.
    for (int i = 0; i < 4000; ++i) ++picks[TakeByWeight(std::vector{0, 1, 2, 3}, std::vector{0, 1, 3, 0})];
    EXPECT_EQ(picks[0] + picks[3], 0);
    EXPECT_NEAR(picks[2], 3000, 120);
}

TEST_F(HelpersTest, WeightsThatAddUpToNothingAreLoggedUnlessThereIsOnlyOneItem) {
    EXPECT_EQ(TakeByWeight(std::vector{7}, std::vector{0}), 7);
    EXPECT_EQ(Logged("Error"), 0);

    // With two items and no weight to go by, the first item is still returned, but an error is
    // logged. The count of 0 above has to be taken before this call adds its line.
    EXPECT_EQ(TakeByWeight(std::vector{7, 8}, std::vector{0, 0}), 7);
    EXPECT_EQ(Logged("Error:GetByWeight"), 1);
    // An empty list has no item to fall back on, so it throws instead of logging.
    EXPECT_THROW(TakeByWeight(std::vector<int>(), std::vector<int>()), IndexOutOfRangeError);
}

TEST_F(HelpersTest, DistinctPicksEndWhenTheItemsRunOut) {
    struct Item {
        int Weight;
    };
    std::vector<int> weights;
    // Four picks are asked of three items. The item of weight 0 can't be drawn, so two come out,
    // in either order, and the excessive request is logged once.
    for (const Item& item : TakeUniqueByWeight<Item>({{1}, {0}, {2}}, 4)) weights.push_back(item.Weight);
    EXPECT_THAT(weights, UnorderedElementsAre(1, 2));
    EXPECT_EQ(Logged("take > arrs.Count"), 1);

    EXPECT_EQ(Drain(TakeRandom<int>({4, 5, 6}, 2)).size(), 2U);
    EXPECT_THAT(Drain(TakeRandom<int>({4, 5, 6}, 5)), UnorderedElementsAre(4, 5, 6));
    EXPECT_EQ(Logged("Out of Array"), 1);
}

TEST_F(HelpersTest, AShuffleKeepsEveryItemAndLeavesTheSharedDrawsAlone) {
    // Records the first shared draw of a fresh run. After Restart the same number comes up again
    // only if the shuffle took nothing from the shared generator in between.
    const int undisturbed = Random::Range(0, 1'000'000);
    Restart();

    const std::vector<int> indexes = ShuffledIndexList(8);
    EXPECT_THAT(indexes, UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    // Only one of the 8! = 40320 possible orders is sorted, so a sorted result would point to a
    // shuffle that did nothing.
    EXPECT_FALSE(std::is_sorted(indexes.begin(), indexes.end()));
    EXPECT_EQ(Random::Range(0, 1'000'000), undisturbed);
}

TEST_F(HelpersTest, RoundsUpWithTheChanceOfTheFraction) {
    int sum = 0;
    // Each call should give 2, or 3 with a chance of 0.25, so the mean is 2.25 and 4000 calls add
    // up to about 9000.
    for (int i = 0; i < 4000; ++i) sum += RandomToInt(2.25F);
    EXPECT_NEAR(sum, 9000, 120);
}

TEST_F(HelpersTest, ComparesByCondition) {
    using C = MyEnumCondition;
    // The last number is the divisor: 7 mod 3 is 1, the second value. A divisor of 0 must not be
    // divided by, and equal values still give true.
    EXPECT_TRUE(Compare(C::Mod, 7, 1, 3));
    EXPECT_TRUE(Compare(C::Mod, 7, 7, 0));
    // The braces hold further values to compare with, and one match is enough: 1 < 5 holds first
    // through the main value, then through the list, while 1 < 0 fails in both places.
    EXPECT_TRUE(Compare(C::Less, 1, 5, 0, {0}));
    EXPECT_TRUE(Compare(C::Less, 1, 0, 0, {5}));
    EXPECT_FALSE(Compare(C::Less, 1, 0, 0, {0}));

    // A condition that the overload doesn't support gives false and logs, even when both values
    // are equal.
    EXPECT_FALSE(Compare(C::True, 1, 1, 0));
    EXPECT_FALSE(Compare(C::Mod, 1.0F, 1.0F));
    EXPECT_EQ(Logged("Condition not valid"), 2);
}

TEST_F(HelpersTest, NumbersDaysAndWeeks) {
    struct Case {
        DateTime now;
        int day;
        int week;
        int key;
    };
    // The key is the year times 1000 plus the day of the year, so the last day of the leap year
    // 2028 ends in 366. The first case shows that a day counts as one until its last second. 3
    // January 2021 is a Sunday and already opens week 2.
    for (const Case& date : {Case{{1970, 1, 2, 23, 59, 59}, 1, 1, 1970002}, Case{{2021, 1, 1}, 18628, 1, 2021001},
                             Case{{2021, 1, 3}, 18630, 2, 2021003}, Case{{2028, 12, 31}, 21549, 53, 2028366}}) {
        // The epoch day and week are read from the host clock, so it must be set first; ToEpoch
        // takes its date as an argument.
        host.now = date.now;
        EXPECT_EQ(GetEpochDate(), date.day);
        EXPECT_EQ(GetEpochWeek(), date.week);
        EXPECT_EQ(MyArrayExtensions::ToEpoch(date.now), date.key);
    }

    const DateTime wednesday(2027, 3, 3, 9);
    // Asking for the weekday it already is gives a full week ahead, never the same day, and the
    // hour of 9 is kept.
    EXPECT_EQ(Next(wednesday, DayOfWeek::Wednesday), wednesday.AddDays(7));
    EXPECT_EQ(Next(wednesday, DayOfWeek::Monday), wednesday.AddDays(5));
}

TEST_F(HelpersTest, ReadsAndWritesCommaLists) {
    EXPECT_EQ(ToString(ListIntFromString("1,-2,3")), "1,-2,3");
    EXPECT_EQ(ToString(ListFloatFromString("0.5,2")), "0.5,2");
    EXPECT_EQ(DictIntFromString("1:10,2:20"), (std::map<int, int>{{1, 10}, {2, 20}}));

    EXPECT_THROW(ListIntFromString("1,x"), FormatError);
    // The entry "3" has no colon and so no value part to index, which is a different error from an
    // unreadable number. A repeated key throws rather than replacing the first value.
    EXPECT_THROW(DictFloatFromString("1:2,3"), IndexOutOfRangeError);
    EXPECT_THROW(DictIntFromString("1:2,1:3"), DuplicateKeyError);
}

TEST_F(HelpersTest, FindsDigitsEvenBeyondTheLengthOfAnInteger) {
    // Places count from 0 at the right, so place 2 of 5731 is 7. A negative number gives a
    // negative digit, and place 40, whose power of ten fits no int, gives 0.
    EXPECT_EQ(GetNumberAtPlace(5731, 2), 7);
    EXPECT_EQ(GetNumberAtPlace(-5731, 1), -3);
    EXPECT_EQ(GetNumberAtPlace(5731, 40), 0);
}

TEST_F(HelpersTest, TheAngleDistanceIsTheShorterWayRoundAndNeverNegative) {
    EXPECT_NEAR(GetDistanceRotateEulerZ({}, {1, 0}, 0), 90, 1e-3);
    EXPECT_NEAR(GetDistanceRotateEulerZ({}, {-1, 0}, 0), 90, 1e-3);
    // Straight down lies at 180 degrees, and from 350 the shorter way there is 170.
    EXPECT_NEAR(GetDistanceRotateEulerZ({}, {0, -1}, 350), 170, 1e-3);
}

TEST_F(HelpersTest, TurnsToTheNearestTargetWithinTheCone) {
    const std::vector<Vec2> targets{{0, -1}, {1, 5}, {1, 9}};
    // The nearest target lies behind and outside the cone, so the turn goes to (1, 5), about 11
    // degrees off and closer than (1, 9).
    EXPECT_NEAR(AngleBetween(GetQuaternionToNearest({}, targets, Quat(), 90), GetRotateQuaternion({}, {1, 5})), 0, 0.1);
    // A cone of 0 means no limit, so the target behind wins. With a cone of 2 no target fits and
    // the given rotation comes back unchanged.
    EXPECT_EQ(IndexOfNearestInCone({}, targets, Quat(), 0), 0);
    EXPECT_EQ(GetQuaternionToNearest({}, targets, Quat(), 2), Quat());
}

TEST_F(HelpersTest, TurnsAPieceAboutZToHeadForATarget) {
    Transform& piece = SceneObject::Create("piece").GetTransform();
    // The target is a quarter turn away, but the third argument caps the turn at 30 degrees.
    RotateTo(piece, {-1, 0}, 30);
    EXPECT_NEAR(piece.LocalEulerAngles().z, 30, 0.1);

    RotateAt(piece, Vec3(1, 1, 0));
    // RotateAt aims the local down axis at the target, hence -kUp.
    EXPECT_NEAR(glm::distance(piece.Rotation() * -kUp, Normalized(Vec3(1, 1, 0))), 0, 1e-3);
}

TEST_F(HelpersTest, CountsWrapsAndDestroysChildren) {
    auto& parent = Build<RectTransform>(
        R"({"rect": {}, "children": [{"name": "a"}, {"name": "b", "active": false}, {"name": "c"}]})");
    // The index counts active children only, so 1 skips the inactive "b" and 2 is past the end,
    // which gives an empty reference.
    EXPECT_EQ(GetActiveChild(parent, 1)->Object().Name(), "c");
    EXPECT_FALSE(GetActiveChild(parent, 2));

    RectTransform& container = AllChildrenToContainer(parent, "box");
    EXPECT_EQ(parent.ChildCount(), 1);
    EXPECT_EQ(GetComponentsInFirstBornChildren<Transform>(container, true).size(), 3U);

    DestroyAllChildrenExcept(container, container.Child(1));
    // Destroyed children stay in the count until a frame has run.
    EXPECT_EQ(container.ChildCount(), 3);
    RunFrames();
    ASSERT_EQ(container.ChildCount(), 1);
    EXPECT_EQ(container.Object().Child(0).Name(), "b");
}

}  // namespace
}  // namespace hearthline
