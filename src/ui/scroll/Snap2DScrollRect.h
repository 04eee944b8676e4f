#pragma once

#include "ui/scroll/Pager.h"

#include <vector>

namespace hearthline {

/// The marker of one page.
class PaginationScript : public Component {
public:
    Ref<Transform> _Active;
    Ref<Transform> _Inactive;

    /// Whether its page is the current one.
    bool IsIndicator() const { return _isIndicator; }
    void SetIsIndicator(bool isIndicator);

private:
    bool _isIndicator = false;

    DESCRIBE(PaginationScript, Component, _Active, _Inactive)
};

/// A pager whose pages are the content's active children, side by side, each with a marker.
class Snap2DScrollRect : public Pager {
public:
    /// Whether it runs `Init` by itself.
    bool viewFirst = false;
    Ref<Transform> PaginationContainer;
    Ref<PaginationScript> PaginationTemplate;
    std::vector<Ref<Transform>> Pages;
    std::vector<Ref<PaginationScript>> Paginations;
    hearthline::ScrollDirection ScrollDirection = hearthline::ScrollDirection::Default;
    /// That of its own object when unset.
    Ref<ScrollArea> scrollRect;

    void SetCurrentPage(int page) override;
    void MoveToPage(int index, bool tween) override;
    /// Collects the pages and makes their markers; the key D does so too.
    void Init() override;
    /// Forgets the pages and markers, after destroying them or else after an `Init`.
    void Clear(bool deleteChildren);

    void Start() override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Update() override;
    Ref<ScrollArea>& AreaField() override { return scrollRect; }
    void AddPage(Transform& page, bool hasNeighbours);

    DESCRIBE(Snap2DScrollRect, Pager, viewFirst, PaginationContainer, PaginationTemplate, ScrollDirection, scrollRect)
    METHODS(Clear)
};

}  // namespace hearthline
