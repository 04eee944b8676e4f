/*
 * Shows a long list with a fixed set of rows that are reused as the view scrolls. `InitItems`
 * sizes the content, makes the rows and listens to the scroll area. `OnScrolled` turns the scroll
 * position into the first index to show, and `FindRowFor` gives an index without a row to one that
 * has left the range. A row moves when its `Index` changes, through the subscription made in
 * `Setup`.
 */
#include "ui/scroll/RxScrollRect.h"

#include "platform/canvas/controls/ScrollArea.h"
#include "ui/SetupChecks.h"

#include <algorithm>

namespace hearthline {

void RxScrollItem::Setup(RxScrollRect& parent) {
    if (!_following.IsDisposed()) return;
    Parent = parent;
    _following = Index.Subscribe([this](int index) { OnIndexChanged(index); }).AddTo(*this);
}

void RxScrollItem::OnIndexChanged(int index) {
    GetRectTransform()->SetAnchoredPosition({0, Parent->RowOffset(index)});
}

void RxScrollRect::InitItems(int total) {
    const Ref<ScrollArea> area = GetComponent<ScrollArea>();
    if (!HasTarget(*this, Template && Content && area)) return;

    _total = total;
    // The offset of row `total` holds one spacing too many: without padding, 3 rows of 100 with
    // spacing 10 give 330 - 10 = 320.
    Content->SetSizeDelta({Content->SizeDelta().x, RowOffset(total) - Spacing + PaddingTop});

    _activeItems.clear();
    for (int i = 0; i < nActive; ++i) {
        RxScrollItem& row = Instantiate(Template, Content);
        _activeItems.emplace_back(row);
        row.Object().SetActive(i < total);
        row.Setup(*this);
        row.OnSpawn(i);
        row.Index.Set(i);
    }

    _lastIndex = 0;
    area->onValueChanged.Subscribe([this](Vec2 position) { OnScrolled(position); }).AddTo(*this);
}

void RxScrollRect::IndicateLevel(int level) {
    // The line of a row that should come to lie at the bottom of the view is this far below the item's.
    constexpr int kLinesBelow = 3;
    if (!HasTarget(*this, Content) || !Expect(*this, ChildCount > 0 && nActive > 0, "The list has no items")) return;

    const int line = level % ChildCount / nActive;
    float y = -RowOffset(level / ChildCount);
    if (level > ChildCount) y -= Height * static_cast<float>(line - kLinesBelow) / static_cast<float>(nActive);
    Content->SetAnchoredPosition({Content->AnchoredPosition().x, y});
}

void RxScrollRect::OnScrolled(Vec2 position) {
    const int middle = RoundToInt(position.y * static_cast<float>(_total));
    // With 50 rows, 5 of them kept, and y at 0.5, the middle is 25 and the range starts at 23. The
    // inner maximum keeps the upper bound from falling below 0 in a short list.
    const int from = std::clamp(SaturatingAdd(middle, -(nActive / 2)), 0, std::max(_total - nActive, 0));
    if (from == _lastIndex) return;

    // Set before the loop, because `FindRowFor` judges by it which rows are spare.
    _lastIndex = from;
    for (int index = from; index < from + nActive; ++index) FindRowFor(index);
}

void RxScrollRect::FindRowFor(int index) const {
    Ref<RxScrollItem> spare;
    for (const Ref<RxScrollItem>& row : _activeItems) {
        const int shown = row->Index.Value();
        if (shown == index) return;
        if (!spare && (shown < _lastIndex || shown >= _lastIndex + nActive)) spare = row;
    }
    if (spare) spare->OnSpawn(index);
}

}  // namespace hearthline
