#pragma once

#include "framework/views/BaseView.h"
#include "platform/reactive/ReactiveProperty.h"

#include <vector>

namespace hearthline {

class RxScrollRect;

/// A row of a recycling list, which shows whichever index it is given.
class RxScrollItem : public BaseView {
public:
    Ref<RxScrollRect> Parent;
    ReactiveProperty<int> Index;

    /// Joins the list; later calls do nothing.
    void Setup(RxScrollRect& parent);
    /// Puts the row in the place of that index.
    virtual void OnIndexChanged(int index);
    /// An override fills the row for that index.
    virtual void OnSpawn(int index) { Index.Set(index); }

private:
    Subscription _following;

    DESCRIBE(RxScrollItem, BaseView, Parent, Index)
};

/// A list of any length, counted from the bottom, that keeps only a few rows and moves them to
/// wherever the scroll area of its object is looking.
class RxScrollRect : public BaseView {
public:
    Ref<RxScrollItem> Template;
    float Height = 100;
    float Spacing = 10;
    float PaddingBottom = 0;
    float PaddingTop = 0;
    /// How many rows it keeps.
    int nActive = 5;
    /// How many items a row holds.
    int ChildCount = 20;
    Ref<RectTransform> Content;
    /// A place for an owner's callback; the list itself tells its rows through `OnSpawn`.
    std::function<void(RxScrollItem&, int)> OnItemRent;

    const std::vector<Ref<RxScrollItem>>& ActiveItems() const { return _activeItems; }
    void SetActiveItems(std::vector<Ref<RxScrollItem>> items) { _activeItems = std::move(items); }

    /// Sizes the content for this many rows and makes those that it keeps. Call it once.
    void InitItems(int total);
    /// Scrolls to an item.
    void IndicateLevel(int level);
    /// How far above the content's bottom a row lies.
    float RowOffset(int index) const { return PaddingBottom + (Height + Spacing) * static_cast<float>(index); }

private:
    void OnScrolled(Vec2 position);
    void FindRowFor(int index) const;

    std::vector<Ref<RxScrollItem>> _activeItems;
    int _total = 0;
    /// The first index that has a row.
    int _lastIndex = 0;

    DESCRIBE(RxScrollRect, BaseView, Template, Height, Spacing, PaddingBottom, PaddingTop, nActive, ChildCount, Content)
    METHODS(InitItems, IndicateLevel)
};

}  // namespace hearthline
