/*
 * Moves popups in and out of one level and cleans up when one motion cuts another short. A show
 * first ends a running close, then the pending show it replaces, and `Exchange` makes the new
 * popup current before its motions play. A close takes down the current popup together with one
 * still waiting, and `FinishClose` empties the level before the sequels run. `_showing` and
 * `_closing` hold the motions under way, and clearing them is what stops a motion.
 */
#include "ui/popups/PopupManagerLevel.h"

#include "framework/helpers/Hierarchy.h"
#include "ui/screens/ScreenRoot.h"

#include <optional>
#include <utility>

namespace hearthline {

Observable<Unit> PopupManagerLevel::Bring(InScreenPopup& popup) {
    InterruptClose();
    // A waiting show also counts in `_showing`, and `IsShowing` could take it for the motion of a
    // current popup whose own way in was cut.
    if (_awaited) CancelShow();
    if (IsShowing(popup)) return {};

    CancelShow();
    if (container) popup.GetTransform().SetParent(container, Keep::Local);
    return Observable<Unit>([this, motions = Exchange(popup)](const Observer<Unit>& observer) {
        _showing.Add(observer.GetSubscription());
        motions.Subscribe(observer);
    });
}

Observable<Unit> PopupManagerLevel::BringAfterLoading(InScreenPopup& popup) {
    InterruptClose();
    CancelShow();
    return Observable<Unit>([this, awaited = Ref<InScreenPopup>(popup)](const Observer<Unit>& observer) {
        const Subscription overlay = ScreenRoot::Instance->ShowLoading();
        observer.GetSubscription().Add(overlay);
        _showing.Add(observer.GetSubscription());
        FromRoutine([this, awaited, overlay] { return LoadingTemplate(awaited, overlay); }).Subscribe(observer);
    });
}

void PopupManagerLevel::BringInstantly(InScreenPopup& popup) {
    InterruptClose();
    CancelShow();
    QuorlExtensions::SetActive(uiBlock, true);
    // `_current` has changed by the time `Dismiss` compares, so showing the same popup again does
    // not dismiss it.
    Dismiss(std::exchange(_current, popup));
    popup.ShowInstant();
}

void PopupManagerLevel::Close(std::function<void()> sequel) {
    if (sequel) _sequels.push_back(std::move(sequel));
    // The waiting popup leaves `_awaited` before `CancelShow`, which would otherwise dismiss it
    // before `FinishClose` can call `OnClosedWithoutSequel`.
    if (!_closed) _closed = _awaited ? std::exchange(_awaited, nullptr) : _current;
    CancelShow();

    if (!_current) return FinishClose();
    _current->ObservableAnim_Out().Subscribe([this] { FinishClose(); }).AddTo(_closing);
}

void PopupManagerLevel::Clear() {
    CancelShow();
    QuorlExtensions::SetActive(uiBlock, false);
    Dismiss(std::exchange(_current, nullptr));

    // A close that is under way runs on, but whoever clears the level has decided what comes next.
    if (_closed) _sequels.emplace_back([] {});
}

void PopupManagerLevel::Release(InScreenPopup& popup) {
    if (_closed == &popup) InterruptClose();
    if (_current == &popup) {
        Clear();
    } else if (_awaited == &popup || _replaced == &popup) {
        CancelShow();
        // `CancelShow` may have cut the current popup's way in, so it is brought in again.
        if (_current) Bring(*_current).Subscribe();
    }
}

Routine PopupManagerLevel::LoadingTemplate(Ref<InScreenPopup> popup, Subscription overlay) {
    _awaited = popup;
    // Play stops as soon as the popup is asked for, not when it has been made.
    std::optional<Time::Hold> stillTime;
    if (popup && popup->pause) stillTime.emplace();
    // The wait counts real time, so that the hold on play cannot stretch it.
    co_await RealSeconds(ScreenRoot::kLoadingSeconds);

    overlay.Dispose();
    _awaited = nullptr;
    if (!popup) co_return;

    const Observable<Unit> motions = Exchange(*popup);
    co_await motions;
}

Observable<Unit> PopupManagerLevel::Exchange(InScreenPopup& popup) {
    QuorlExtensions::SetActive(uiBlock, true);
    const Ref<InScreenPopup> previous = std::exchange(_current, popup);
    if (!previous || previous == &popup) return popup.ObservableAnim_In();

    _replaced = previous;
    Dismiss(previous);
    const Observable<Unit> out = previous->ObservableAnim_Out().Do([this] { _replaced = nullptr; });
    return out.Then(popup.ObservableAnim_In());
}

bool PopupManagerLevel::IsShowing(const InScreenPopup& popup) const {
    if (_current != &popup || !popup.Object().IsActive()) return false;
    // Moving in with nothing in `_showing` means that the motion was cut, so the popup does not
    // count as showing and can be brought in again.
    return popup.state == PopupState::Showing || (popup.state == PopupState::MovingIn && _showing.Count() > 0);
}

void PopupManagerLevel::CancelShow() {
    _showing.Clear();
    // Its way out has just been cut, so it is hidden at once rather than left halfway.
    if (const Ref<InScreenPopup> replaced = std::exchange(_replaced, nullptr)) replaced->Deactive();
    Dismiss(std::exchange(_awaited, nullptr));
}

void PopupManagerLevel::InterruptClose() {
    _closing.Clear();
    Dismiss(std::exchange(_closed, nullptr));
    RunSequels();
}

void PopupManagerLevel::FinishClose() {
    // The members are emptied first, because the callbacks below may show another popup on this
    // level.
    const Ref<InScreenPopup> closed = std::exchange(_closed, nullptr);
    const Ref<InScreenPopup> shown = std::exchange(_current, nullptr);
    _closing.Clear();
    QuorlExtensions::SetActive(uiBlock, false);

    // This runs before `Dismiss`, because `OnDismissed` can reset what the callback reads, as
    // `RateUsPopup` does with `_closesAsRetry`.
    if (closed && _sequels.empty()) closed->OnClosedWithoutSequel();
    Dismiss(closed);
    if (shown != closed) Dismiss(shown);
    RunSequels();
}

void PopupManagerLevel::RunSequels() {
    // The list is taken out first, so a sequel queued while these run waits for the next round.
    for (const std::function<void()>& sequel : std::exchange(_sequels, {})) sequel();
}

void PopupManagerLevel::Dismiss(Ref<InScreenPopup> popup) const {
    if (popup && popup != _current && popup != _awaited) popup->OnDismissed();
}

}  // namespace hearthline
