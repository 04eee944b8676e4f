/*
 * Holds what the pagers share: buttons, keys, the stored page and the motion of the content.
 * `Turn` leads to the subclass's `SetCurrentPage`; `MoveToColumn` works out where a page lies, and
 * `Glide` takes the content there. `Area` looks the scroll area up when its field is empty and
 * keeps it for later calls.
 */
#include "ui/scroll/Pager.h"

#include "framework/helpers/Hierarchy.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/ScrollArea.h"
#include "platform/input/Input.h"
#include "ui/SetupChecks.h"

namespace hearthline {

void Pager::Init() {
    SetCurrentPage(StartAtPage >= 0 ? StartAtPage : _currentPage);
    // Used up here, so that a later `Init` stays on the current page.
    StartAtPage = -1;
}

Ref<ScrollArea> Pager::Area() {
    Ref<ScrollArea>& area = AreaField();
    if (!area) area = GetComponent<ScrollArea>();
    return HasTarget(*this, area && area->content) ? area : Ref<ScrollArea>();
}

void Pager::Start() {
    if (BtnNext) BtnNext->OnClick([this] { Turn(1); }).AddTo(*this);
    if (BtnPre) BtnPre->OnClick([this] { Turn(-1); }).AddTo(*this);
}

void Pager::Update() {
    if (Input::KeyPressed(Key::A)) Turn(-1);
    if (Input::KeyPressed(Key::S)) Turn(1);
}

void Pager::StorePage(int page) {
    onPageChanged.OnNext(page);
    _currentPage = page;
}

void Pager::ShowButtons(int page, int lastPage) const {
    QuorlExtensions::SetActive(BtnNext, page < lastPage);
    QuorlExtensions::SetActive(BtnPre, page > 0);
}

int Pager::ItemCount() {
    const Ref<ScrollArea> area = Area();
    return area ? QuorlExtensions::ChildCountActive(*area->content) : 0;
}

void Pager::MoveToColumn(int index, float width, float spacing, float leftPadding, bool tween) {
    // The width is a divisor below, so zero must not get through.
    if (!Expect(*this, width > 0, "A page has no width")) return;

    const Ref<RectTransform> content = Area()->content;
    const Vec3 start = content->LocalPosition();
    // With width 300, spacing 20 and left padding 10, index 2 gives -(320 * 2 + 10 + 150) = -800.
    const float target = -((spacing + width) * static_cast<float>(index) + leftPadding + width / 2);
    // The time grows with the distance, which keeps the pace equal: two widths take 0.7 seconds.
    const float seconds = std::abs(target - start.x) / width * kSecondsPerPage;
    Glide(start.x, target, seconds, tween, [content, start](float x) {
        content->SetLocalPosition({x, start.y, start.z});
    });
}

void Pager::Glide(float from, float to, float seconds, bool tween, std::function<void(float)> place) {
    const Ref<ScrollArea> area = Area();
    // An earlier glide would go on writing positions against this one, so it ends first, even when
    // the new place is set directly.
    Tweens::KillAll(*area->content);
    area->StopMovement();
    if (!tween || !Object().IsActiveInHierarchy()) return place(to);

    const auto step = [area, from, to, place = std::move(place)](float fraction) {
        // The drag that turned the page may have left the area gliding.
        if (area) area->StopMovement();
        place(std::round(Lerp(from, to, fraction)));
    };
    Tweens::Run(area->content, seconds, step).SetEase(Ease::Linear);
}

}  // namespace hearthline
