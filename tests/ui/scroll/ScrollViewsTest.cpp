/*
 * Checks the scrolling views by moving them and reading which rows, page or position result. The
 * recycled list is fed scroll positions directly, while the pagers get real drags through the
 * pointer router and need time to settle before their page is read. The resizer at the end is
 * called without any input. Positions are in the units of the content.
 */
#include "platform/canvas/controls/ScrollArea.h"
#include "platform/canvas/events/PointerRouter.h"
#include "platform/canvas/layout/LayoutGroup.h"
#include "support/UiTest.h"
#include "ui/scroll/RxScrollRect.h"
#include "ui/scroll/ScrollContentResizer.h"
#include "ui/scroll/Snap2DScrollRect.h"
#include "ui/scroll/SnapGridLayoutGroupScrollRect.h"

namespace hearthline {
namespace {

using testing::ElementsAre;

class RecyclingListTest : public UiTest {
protected:
    // Reports a scroll position, 0 for the start and 1 for the end, as the scroll area would, and
    // gives the row indexes in the order of the children. The order is not sorted, so it shows
    // which row object was given a new index.
    std::vector<int> RowsAt(float height) {
        list.GetComponent<ScrollArea>()->onValueChanged.OnNext({0, height});
        std::vector<int> rows;
        for (const auto& row : list.Content->Object().GetComponentsInChildren<RxScrollItem>()) {
            rows.push_back(row->Index.Value());
            // Whatever object shows it, a row must stand at its index times 110, the distance from
            // one row to the next.
            EXPECT_EQ(row->GetRectTransform()->AnchoredPosition().y, 110 * rows.back());
        }
        return rows;
    }

    RxScrollRect& list = Build<RxScrollRect>(R"({"rect": {},
        "components": {"ScrollArea": {"content": "Content"}, "RxScrollRect": {"Template": "Row", "Content": "Content"}},
        "children": [{"name": "Content"}, {"name": "Row", "active": false, "components": {"RxScrollItem": {}}}]})");
};

TEST_F(RecyclingListTest, OnlyTheRowsThatLeaveTheWindowAreGivenNewIndexes) {
    list.InitItems(450);
    // The gap of 10 follows every row but the last: 49500 - 10 = 49490.
    EXPECT_EQ(list.Content->Size().y, 450 * 110 - 10);

    // 0.5 * 450 = 225, with two rows on either side.
    EXPECT_THAT(RowsAt(0.5F), ElementsAre(223, 224, 225, 226, 227));
    // One row further the window is 224 to 228. Only the object that showed 223 changes, and it
    // keeps its place among the children.
    EXPECT_THAT(RowsAt(226.0F / 450), ElementsAre(228, 224, 225, 226, 227));
    // Past either end the window is held to the last or first five rows.
    EXPECT_THAT(RowsAt(1), ElementsAre(445, 446, 447, 448, 449));
    EXPECT_THAT(RowsAt(-0.1F), ElementsAre(0, 1, 2, 3, 4));
}

// Five rows back from the end of three would begin at -2; the window must begin at 0 and hold only
// the rows there are.
TEST_F(RecyclingListTest, AShortListStartsAtRowZero) {
    list.InitItems(3);
    EXPECT_THAT(RowsAt(1), ElementsAre(0, 1, 2));
}

TEST_F(RecyclingListTest, ScrollsToAnItemUnlessItsRowsHoldNone) {
    list.IndicateLevel(45);
    // With no items to a row there is no row to scroll to, so the second call must leave the
    // position that the first one set.
    list.ChildCount = 0;
    list.IndicateLevel(99);
    EXPECT_FLOAT_EQ(list.Content->AnchoredPosition().y, -180);
}

class PagersTest : public UiTest {
protected:
    // The canvas needs a raycaster, because the drags and taps have to find their target by
    // position.
    PagersTest() {
        Scenes::Build(R"({"rect": "fill", "components": {"Canvas": {}, "PointerRaycaster": {}},
                          "children": [{"template": "Templates/Test/Pagers"}]})");
        RunSeconds(1);
    }

    /// Drags from the middle of a pager, lets it settle, and gives its page.
    int PageAfterDrag(std::string_view pager, Vec2 by) {
        Drag(PointerRouter::ScreenCenterOf(Find(pager)), by);
        RunSeconds(1);
        return Find<Pager>(pager).CurrentPage();
    }

    // 0 when the page stands in the middle of its pager; only the sideways offset counts.
    static float OffsetFromPager(std::string_view page) {
        return PointerRouter::ScreenCenterOf(Find(page)).x - PointerRouter::ScreenCenterOf(Find("Pages")).x;
    }
};

// Somewhere between 40 and 60 a drag becomes long enough to turn the page. Dragging left goes
// forward, so 60 to the right on the first page has nowhere to go and snaps back.
TEST_F(PagersTest, ALongDragTurnsThePageAndAShortOneSnapsBack) {
    EXPECT_EQ(PageAfterDrag("Pages", {-40, 0}), 0);
    EXPECT_EQ(OffsetFromPager("House"), 0);
    EXPECT_EQ(PageAfterDrag("Pages", {60, 0}), 0);
    EXPECT_FALSE(IsShown("btn_previous_page"));

    EXPECT_EQ(PageAfterDrag("Pages", {-60, 0}), 1);
    EXPECT_EQ(OffsetFromPager("Tall"), 0);
    // The page marks must follow the drag as well, not only the page itself.
    EXPECT_TRUE(Find<Snap2DScrollRect>("Pages").Paginations[1]->IsIndicator());
}

TEST_F(PagersTest, AScrollingPageKeepsUprightDragsAndHandsOverSidewaysOnes) {
    Tap("btn_next_page");
    RunSeconds(1);

    // Goes 55 sideways but 100 upright, so the longer direction decides: the column scrolls and
    // the page stays.
    EXPECT_EQ(PageAfterDrag("Pages", {-55, 100}), 1);
    const float scrolled = Find<RectTransform>("Column").AnchoredPosition().y;
    EXPECT_GT(scrolled, 50);

    EXPECT_EQ(PageAfterDrag("Pages", {-100, -20}), 2);
    // Once the drag has been handed to the pager, its 20 of upright movement must hardly reach the
    // column.
    EXPECT_NEAR(Find<RectTransform>("Column").AnchoredPosition().y, scrolled, 5);
    EXPECT_FALSE(IsShown("btn_next_page"));
}

TEST_F(PagersTest, AGridTurnsAsManyRowsAsTheDragCoversUpToItsLast) {
    auto& rows = Find<SnapGridLayoutGroupScrollRect>("Rows");
    EXPECT_EQ(rows.Max(), 3);

    EXPECT_EQ(PageAfterDrag("Rows", {0, 60}), 1);
    // Covers more than one row: from row 1 it goes on by two to row 3, the last. The next drag
    // finds no further row and stays there.
    EXPECT_EQ(PageAfterDrag("Rows", {0, 170}), 3);
    EXPECT_EQ(PageAfterDrag("Rows", {0, 60}), 3);
    EXPECT_EQ(rows.Area()->content->AnchoredPosition().y, 3 * rows.Gap());

    // With a constraint count of 0, `Previous` must leave the page as it is.
    rows.GridLayoutGroup->constraintCount = 0;
    rows.Previous(1);
    EXPECT_EQ(rows.CurrentPage(), 3);
}

using ScrollContentResizerTest = UiTest;

// Size and position are read after all three calls, so the position is the one that the last
// `FocusOn` leaves behind.
TEST_F(ScrollContentResizerTest, FitsItsChildrenAndScrollsToOne) {
    auto& content = Build<ScrollContentResizer>(R"({"rect": {}, "components": {"ScrollContentResizer": {"Focus": 500}},
        "children": [{"rect": {"position": [0, 200]}}, {"active": false, "rect": {"position": [0, 900]}}]})");
    content.Resize();
    content.FocusOn(0);
    content.FocusOn(2);

    EXPECT_EQ(content.GetRectTransform()->Size().y, 1300);
    EXPECT_EQ(content.GetRectTransform()->AnchoredPosition().y, -1000);
}

}  // namespace
}  // namespace hearthline
