/*
 * Checks how a view pool makes, rents, parks and lists its items, and how effects and list views
 * are built on top of it. Renting reuses the first unused item in making order and makes a new one
 * when none is free; returning switches an item off and moves it to the store. The list of rented
 * items follows the order of renting, which is separate from the making order. Two long random
 * runs with fixed seeds compare the pool with a simple model after each step.
 */
#include "animation/RxAnimator.h"
#include "framework/pools/EffectEntityView.h"
#include "framework/pools/TemplateParent.h"
#include "framework/pools/ViewPool.h"
#include "platform/core/Random.h"
#include "platform/reflect/TypeOf.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace hearthline {
namespace {

using testing::ElementsAre;

// Records its callbacks as text, so that a test can check both which ones ran and in what order.
struct Token : BasePoolItem {
    std::string calls;
    std::function<void()> onDespawn;

    void Register() override { calls += "register "; }
    void ResetItem() override { calls += "reset "; }
    void ResetView() override { calls += "view "; }
    void OnRent() override { calls += "rent "; }

    void Despawn() override {
        // The base runs first, so the item is already despawned when the callback goes on to
        // return other items.
        BasePoolItem::Despawn();
        if (onDespawn) onDespawn();
    }
};

class PoolsTest : public RuntimeTest {
protected:
    // The members below are built before this body runs, so the pool already holds the source when
    // it is switched off.
    PoolsTest() {
        AddClasses<Token>();
        source.Object().SetActive(false);
    }

    std::vector<std::string> RentedNames() const {
        std::vector<std::string> names;
        for (const Ref<Token>& token : pool.ActiveItems()) names.push_back(token->Object().Name());
        return names;
    }

    Token& source = Make<Token>("source");
    Transform& board = SceneObject::Create("board").GetTransform();
    Transform& store = SceneObject::Create("store").GetTransform();
    // Must stay declared after the source, board and store, because members are built in this
    // order and the pool is given all three.
    ViewPool<Token> pool{source, board, store, false, "token"};
};

TEST_F(PoolsTest, AReturnedItemIsParkedAndThenRentedAgainWithoutRegisteringAnew) {
    pool.Rent();
    Token& second = pool.Rent();
    pool.Rent();

    second.Return();
    EXPECT_EQ(second.GetTransform().Parent().Get(), &store);
    EXPECT_THAT(RentedNames(), ElementsAre("token 0", "token 2"));

    // The returned item is reused before a fourth is made, and goes back from the store to the
    // board.
    EXPECT_EQ(&pool.Rent(Vec3(1, 2, 3)), &second);
    EXPECT_EQ(second.GetTransform().Parent().Get(), &board);
    EXPECT_EQ(second.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    // Registering happens once in an item's life, while reset and rent repeat each time.
    EXPECT_EQ(second.calls, "register reset rent reset rent ");
    // The name keeps the making number, but the item now stands last because it was rented last.
    EXPECT_THAT(RentedNames(), ElementsAre("token 0", "token 2", "token 1"));
}

TEST_F(PoolsTest, AnItemThatWasOnlySwitchedOffIsReusedAndListedOnce) {
    Token& first = pool.Rent();
    pool.Rent();
    board.Object().SetActive(false);
    first.Object().SetActive(false);

    // An item counts as unused once it is off, even if it was never returned. Its old entry is
    // still listed, so renting must move that entry to the end, not add another. Token 1 stays
    // listed although its parent is off.
    EXPECT_EQ(&pool.Rent(), &first);
    EXPECT_THAT(RentedNames(), ElementsAre("token 1", "token 0"));
}

TEST_F(PoolsTest, RentingAlwaysGivesTheFirstUnusedItemInMakingOrder) {
    pool.PrePool(8);
    RandomGenerator chance(3);
    for (int step = 0; step < 2000; ++step) {
        // A copy of the list taken before the step, so that the expected item is worked out from
        // the state before Rent changes it.
        const std::vector<Ref<Token>> items = pool.List();
        Token& some = *items[chance.Next(SizeOf(items))];
        switch (chance.Next(5)) {
            case 0: some.Return(); break;
            case 1: some.Despawn(); break;
            case 2: some.Spawn(); break;
            default:
                const auto unused =
                    std::find_if(items.begin(), items.end(), [](auto item) { return item->IsUnused(); });
                const Token& rented = pool.Rent();
                // With no unused item, the search ends at items.size(), which is just the index
                // that a newly made item gets in the longer list.
                ASSERT_EQ(&rented, pool.List()[unused - items.begin()].Get());
        }
    }
}

TEST_F(PoolsTest, TheRentedListKeepsTheOrderOfRentingThroughAnyReturns) {
    pool.PrePool(12);
    RandomGenerator chance(5);
    std::vector<const Token*> rented;
    for (int step = 0; step < 3000; ++step) {
        Token& some = *pool.List()[chance.Next(SizeOf(pool.List()))];
        if (chance.Next(3) == 0) {
            const Token& made = pool.Rent();
            // The model drops the item before adding it at the end, since one that was switched
            // off but not returned may still be in it.
            std::erase(rented, &made);
            rented.push_back(&made);
        } else if (chance.Next(4) == 0) {
            // Switched off without being returned, it stays listed until it is rented again.
            some.Despawn();
        } else {
            some.Return();
            std::erase(rented, &some);
        }

        ASSERT_EQ(pool.ActiveCount(), SizeOf(rented));
        // The count is compared at each step, but the list is read only at every seventh, so
        // several returns and rents gather between two readings.
        if (step % 7 != 0) continue;
        std::vector<const Token*> listed;
        for (const Ref<Token>& token : pool.ActiveItems()) listed.push_back(token.Get());
        ASSERT_EQ(listed, rented) << "step " << step;
    }
}

TEST_F(PoolsTest, ReturnAllGoesFromTheNewestAndSurvivesItemsThatReturnOthers) {
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) pool.Rent().onDespawn = [&order, i] { order.push_back(i); };
    // The newest item is returned first and its callback returns item 0 at once. Items 2 and 1
    // follow, and item 0 must not be despawned again, which gives 0, 2, 1.
    pool.Rent().onDespawn = [this] { pool[0].Return(); };

    pool.ReturnAll();
    EXPECT_THAT(order, ElementsAre(0, 2, 1));
    EXPECT_TRUE(pool.ActiveItems().empty());
}

TEST_F(PoolsTest, AdoptsChildrenAndDestroysEverythingOnClear) {
    const Ref<Token> child = Instantiate<Token>(source, board);
    ViewPool<Token> adopting(source, board, nullptr, true);
    // The child was copied from a switched-off source, so the adopted item counts as unused and is
    // rented before anything is made.
    EXPECT_EQ(&adopting.Rent(), child.Get());

    adopting.Clear();
    // Clear destroys at once, with no frame in between, and the pool can still make a new item
    // afterwards.
    EXPECT_FALSE(child);
    EXPECT_FALSE(adopting.Rent().IsUnused());
}

TEST_F(PoolsTest, APoolWithoutATemplateSaysSoAndCannotRent) {
    ViewPool<Token> empty(nullptr);
    EXPECT_EQ(Logged("Have null template in descrippor"), 1);
    // Building the pool only logs; the failure comes when an item is asked for.
    EXPECT_THROW(empty.Rent(), EmptyReferenceError);
}

TEST_F(PoolsTest, AnItemOutlivesItsPool) {
    // The pool is a temporary that ends with this statement, so the later Return has to work
    // without it.
    Token& token = ViewPoolExtensions::CreatePool<Token>(source).Rent();
    token.Return();
    EXPECT_TRUE(token.IsUnused());
}

TEST_F(PoolsTest, AnEffectReturnsItselfAFullTermAfterItsLatestRent) {
    auto effects = ViewPoolExtensions::CreatePool<EffectEntityView>(Make<EffectEntityView>());
    effects.Rent();
    RunSeconds(0.5);
    // Ends the first rent halfway through its term. If its timer lived on, it would end the second
    // rent after only 0.5 seconds, and the check 0.9 seconds in would fail. The term lies between
    // 0.9 and 1.1 seconds.
    effects.ReturnAll();
    effects.Rent();

    RunSeconds(0.9);
    EXPECT_EQ(effects.ActiveItems().size(), 1U);
    RunSeconds(0.2);
    EXPECT_TRUE(effects.ActiveItems().empty());
}

TEST_F(PoolsTest, AListViewReusesItsChildrenAndMakesOnlyWhatIsMissing) {
    // Clears what was recorded while making the rows, so only calls from the list remain.
    for (int i = 0; i < 3; ++i) Make<Token>("row", board).calls.clear();
    TemplateParent<Token> list(board, source, true, true);
    const auto show = [](Token& row, int, int value) { row.calls += std::to_string(value); };

    // Two values fill the first two of three existing rows, with the view reset before show runs,
    // and the third row is switched off rather than destroyed.
    list.Populate(std::vector{7, 8}, show);
    EXPECT_EQ(list[1].calls, "view 8");
    EXPECT_FALSE(board.Object().Child(2).IsActive());

    // The third row comes back into use and just one is made, for a total of 4.
    list.Populate(std::vector{1, 2, 3, 4}, show);
    EXPECT_EQ(QuorlExtensions::ChildCountActive(board), 4);
    EXPECT_EQ(board.ChildCount(), 4);

    Token& removed = list[0];
    list.RemoveAt(0);
    // A removed row is kept and handed out by the next Create.
    EXPECT_EQ(&list.Create(Vec3(0), store), &removed);
}

}  // namespace
}  // namespace hearthline
