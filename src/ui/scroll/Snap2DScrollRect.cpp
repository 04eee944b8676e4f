/*
 * Pages through a row of children sideways and keeps a marker for each. `Init` rebuilds the pages
 * and markers, then `Pager::Init` calls `SetCurrentPage`, which stores a valid page, updates
 * markers and buttons, and glides there. The end of a drag either turns the page or snaps back.
 * Indices count active children only, so `Init` has to run again after children are switched on or
 * off.
 */
#include "ui/scroll/Snap2DScrollRect.h"

#include "framework/helpers/Hierarchy.h"
#include "platform/canvas/controls/ScrollArea.h"
#include "platform/canvas/layout/LayoutGroup.h"
#include "platform/input/Input.h"
#include "ui/SetupChecks.h"
#include "ui/scroll/VerticalScrollRect.h"

namespace hearthline {

void PaginationScript::SetIsIndicator(bool isIndicator) {
    _isIndicator = isIndicator;
    QuorlExtensions::SetActive(_Active, isIndicator);
    QuorlExtensions::SetActive(_Inactive, !isIndicator);
}

void Snap2DScrollRect::SetCurrentPage(int page) {
    const int count = ItemCount();
    if (page >= 0 && page < count) StorePage(page);

    for (int i = 0; i < SizeOf(Paginations); ++i) {
        // Compares with the stored page, not the argument, so a refused page leaves the same
        // marker lit.
        if (Paginations[i]) Paginations[i]->SetIsIndicator(i == CurrentPage());
    }
    ShowButtons(page, count - 1);
    MoveToPage(CurrentPage(), true);
}

void Snap2DScrollRect::MoveToPage(int index, bool tween) {
    if (index < 0 || index >= ItemCount()) return;

    const RectTransform& content = *Area()->content;
    if (const auto grid = content.GetComponent<GridLayoutGroup>()) {
        MoveToColumn(index, grid->cellSize.x, grid->spacing.x, grid->padding.left, tween);
    }
    if (const auto row = content.GetComponent<HorizontalLayoutGroup>()) {
        // The first active child gives the width for the whole row, so pages must be equally wide.
        // The range check above ensures that there is such a child.
        const float width = QuorlExtensions::GetActiveChild(content, 0)->GetRectTransform()->Size().x;
        MoveToColumn(index, width, row->spacing, row->padding.left, tween);
    }
}

void Snap2DScrollRect::Init() {
    // Checked before anything is destroyed, so that a failure leaves the present pages and markers
    // alone.
    if (!Area() || !HasTarget(*this, PaginationContainer && PaginationTemplate)) return;

    QuorlExtensions::DestroyAllChildren(*PaginationContainer, true);
    Pages.clear();
    Paginations.clear();

    const bool hasSeveralPages = ItemCount() > 1;
    PaginationContainer->Object().SetActive(hasSeveralPages);
    for (const Ref<SceneObject>& child : Area()->content->Object().Children()) {
        // Skips inactive children, as the page count does, so that markers and page indices agree.
        if (child->IsActive()) AddPage(child->GetTransform(), hasSeveralPages);
    }
    // Comes last, because it lights one of the markers made above.
    Pager::Init();
}

void Snap2DScrollRect::Clear(bool deleteChildren) {
    if (!deleteChildren) {
        Init();
    } else if (Area() && HasTarget(*this, PaginationContainer)) {
        QuorlExtensions::DestroyAllChildren(*Area()->content, true);
        QuorlExtensions::DestroyAllChildren(*PaginationContainer, true);
    }
    Pages.clear();
    Paginations.clear();
}

void Snap2DScrollRect::Start() {
    if (viewFirst) Init();
    Pager::Start();
}

void Snap2DScrollRect::OnEndDrag(const PointerEvent& event) {
    const float travel = event.position.x - mouseDownPos.x;
    // A drag from x 400 to 300 travels -100, which passes the default 50 and turns to the next
    // page; one of exactly 50 snaps back.
    if (std::abs(travel) <= SnapChangeDistance) return MoveToPage(CurrentPage(), true);
    Turn(travel < 0 ? 1 : -1);
}

void Snap2DScrollRect::Update() {
    if (Input::KeyPressed(Key::D)) Init();
    Pager::Update();
}

void Snap2DScrollRect::AddPage(Transform& page, bool hasNeighbours) {
    Pages.emplace_back(page);
    if (const auto inner = page.GetComponent<VerticalScrollRect>()) {
        inner->Snap2D = this;
        // False for a single page, which has no neighbour to turn to.
        inner->Active = hasNeighbours;
    }

    PaginationScript& marker = Instantiate(PaginationTemplate, PaginationContainer);
    marker.Object().SetActive(true);
    Paginations.emplace_back(marker);
}

}  // namespace hearthline
