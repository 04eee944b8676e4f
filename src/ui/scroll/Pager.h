#pragma once

#include "platform/canvas/events/PointerHandlers.h"
#include "platform/reactive/Subject.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace hearthline {

class Button;
class ScrollArea;

ENUM(ScrollDirection, Default, Horizon, Vertical);

/// Snaps the content of a scroll area to whole pages, which drags, two buttons and the keys A and S turn.
class Pager : public Component, public PointerDragHandler {
public:
    /// Announces a page before it becomes the current one.
    Subject<int> onPageChanged;
    /// A drag of more than this many pixels turns the page.
    float SnapChangeDistance = 50;
    /// After this many pixels a scroll area on a page decides whose drag it is.
    float ScrollDirectionDistance = 10;
    /// The page that the next `Init` shows; -1 for the current one.
    int StartAtPage = 0;
    Ref<Button> BtnNext;
    Ref<Button> BtnPre;
    Vec2 mouseDownPos;

    int CurrentPage() const { return _currentPage; }
    /// A page that does not exist leaves the current one, and snaps back to it.
    virtual void SetCurrentPage(int page) = 0;
    virtual void MoveToPage(int index, bool tween) = 0;
    virtual void Init();
    void SetPage0() { MoveToPage(0, false); }

    /// Empty, and logged, when there is none or it has no content.
    Ref<ScrollArea> Area();

    void Start() override;
    void OnBeginDrag(const PointerEvent& event) override { mouseDownPos = event.pressPosition; }

protected:
    static constexpr float kSecondsPerPage = 0.35F;

    void Update() override;
    void Turn(int pages) { SetCurrentPage(SaturatingAdd(_currentPage, pages)); }
    void StorePage(int page);
    void ShowButtons(int page, int lastPage) const;
    /// The content's active children.
    int ItemCount();
    /// Centres one of a row of equal cells on the origin of the content's parent.
    void MoveToColumn(int index, float width, float spacing, float leftPadding, bool tween);
    /// Takes the content at an even pace, in whole units, from one value to another.
    void Glide(float from, float to, float seconds, bool tween, std::function<void(float)> place);

private:
    virtual Ref<ScrollArea>& AreaField() = 0;

    int _currentPage = 0;

    DESCRIBE(Pager, Component, SnapChangeDistance, ScrollDirectionDistance, StartAtPage, BtnNext, BtnPre)
    PROPERTIES(CurrentPage)
    METHODS(SetCurrentPage, Init)
    COMMANDS(SetPage0)
};

}  // namespace hearthline
