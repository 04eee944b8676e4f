/*
 * Shows a screen's own popups on one level. A request by class fetches the popup from the locator
 * and hands it to the level, which brings it in at once or through an observable of its motions.
 */
#include "ui/popups/InscreenPopupParent.h"

#include "platform/core/Errors.h"
#include "ui/popups/PlainPopups.h"

namespace hearthline {

void InscreenPopupParent::ShowPopup(InScreenPopupEnum popupEnum) {
    if (popupEnum == InScreenPopupEnum::Shop) return;
    if (popupEnum != InScreenPopupEnum::Setting) throw ArgumentOutOfRangeError("popupEnum", EnumName(popupEnum));
    ShowPopup<SettingPopup>(false);
}

void InscreenPopupParent::CloseCurrentPopup() {
    if (_level.IsOccupied()) _level.Close(nullptr);
}

LazyServiceLocator<InScreenPopup>& InscreenPopupParent::Locator() {
    // Made on first use, so the container must be set before then; a later change to it is not
    // picked up.
    if (!_locator) _locator.emplace(LocatorContainer ? *LocatorContainer : GetTransform(), LocatorTemplates);
    return *_locator;
}

Ref<InScreenPopup> InscreenPopupParent::ShowPopup(const std::type_info& popupClass, bool instant) {
    if (!instant) {
        ShowPopupAsObservable(popupClass).Subscribe();
    } else if (const Ref<InScreenPopup> popup = Locator().GetService(popupClass)) {
        // Every popup held so far is put away first, without motions, so that only the requested
        // one is brought up.
        Locator().ForEach([](InScreenPopup& held) { held.Deactive(); });
        Level().BringInstantly(*popup);
    }
    return Locator().GetBaseService(popupClass);
}

Observable<Unit> InscreenPopupParent::ShowPopupAsObservable(const std::type_info& popupClass) {
    // Asked before the fetch below, because afterwards the locator could no longer tell a first
    // use from a later one.
    const bool isFirstUse = !Locator().HasItem(popupClass);
    const Ref<InScreenPopup> popup = Locator().GetService(popupClass);
    if (!popup) return {};
    return isFirstUse ? Level().BringAfterLoading(*popup) : Level().Bring(*popup);
}

PopupManagerLevel& InscreenPopupParent::Level() {
    // Handed over on each access, so a block assigned after construction still reaches the level.
    _level.uiBlock = UIBlock;
    return _level;
}

}  // namespace hearthline
