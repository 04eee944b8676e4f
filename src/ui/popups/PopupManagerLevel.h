#pragma once

#include "ui/popups/InScreenPopup.h"

#include <functional>
#include <vector>

namespace hearthline {

/// A place for one popup at a time, with the motions that bring popups into it and out of it.
/// Whatever interrupts a motion, no popup, blocker or overlay is left behind.
class PopupManagerLevel {
public:
    /// Swallows the clicks behind the level's popup.
    Ref<SceneObject> uiBlock;
    Ref<Transform> container;

    /// It stays the level's popup while it moves out.
    Ref<InScreenPopup> CurrentPopup() const { return _current; }
    /// Whether a popup is here or waits behind the loading overlay to come.
    bool IsOccupied() const { return _current || _awaited; }

    /// Prepares the motions that take the present popup out and bring this one in. They play when the
    /// result is subscribed; it is empty when the popup is showing here already.
    Observable<Unit> Bring(InScreenPopup& popup);
    /// The same after a short wait behind the loading overlay, for a popup that has just been made.
    Observable<Unit> BringAfterLoading(InScreenPopup& popup);
    void BringInstantly(InScreenPopup& popup);

    /// Moves the popup out. `sequel` runs when it has gone, or as soon as another show cuts that short.
    void Close(std::function<void()> sequel);
    /// Empties the level at once.
    void Clear();
    /// Lets go of a popup that is wanted on another level.
    void Release(InScreenPopup& popup);

private:
    Routine LoadingTemplate(Ref<InScreenPopup> popup, Subscription overlay);
    Observable<Unit> Exchange(InScreenPopup& popup);
    bool IsShowing(const InScreenPopup& popup) const;
    void CancelShow();
    void InterruptClose();
    void FinishClose();
    void RunSequels();
    void Dismiss(Ref<InScreenPopup> popup) const;

    Ref<InScreenPopup> _current;
    Ref<InScreenPopup> _awaited;
    /// The popup that moves out to make room for the current one.
    Ref<InScreenPopup> _replaced;
    /// The popup that the running close was meant for.
    Ref<InScreenPopup> _closed;
    /// The pending show, with its loading overlay.
    CompositeSubscription _showing;
    CompositeSubscription _closing;
    std::vector<std::function<void()>> _sequels;

    DESCRIBE_RECORD(PopupManagerLevel, uiBlock, container)
};

}  // namespace hearthline
