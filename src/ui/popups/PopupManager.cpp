/*
 * Routes show and close requests to the levels, while the locator makes and holds the popups. A
 * show claims its popup, which takes it off the other levels, and then hands it to its own level
 * to be moved in, loaded in or put up instantly. Closing and lookups walk the levels from last to
 * first, so the highest match wins.
 */
#include "ui/popups/PopupManager.h"

#include "platform/core/Errors.h"
#include "ui/popups/PlainPopups.h"
#include "ui/popups/RateUsPopup.h"

namespace hearthline {

Ref<InScreenPopup> PopupManager::ShowPopup(const std::type_info& popupClass, int popupLevel, bool showPopupBefore) {
    if (showPopupBefore) {
        ShowInstantly(popupClass, popupLevel);
    } else {
        ShowPopupAsObservable(popupClass, popupLevel).Subscribe();
    }
    return Locator().GetBaseService(popupClass);
}

Ref<InScreenPopup> PopupManager::ShowPopup(InScreenPopupEnum popupEnum, int popupLevel, bool showBefore) {
    switch (popupEnum) {
        case InScreenPopupEnum::Setting: return ShowPopup<SettingPopup>(popupLevel, showBefore);
        case InScreenPopupEnum::Policy: return ShowPopup<PolicyPopup>(popupLevel, showBefore);
        case InScreenPopupEnum::RateUs: return ShowPopup<RateUsPopup>(popupLevel, showBefore);
        default: throw ArgumentOutOfRangeError("popupEnum", EnumName(popupEnum));
    }
}

void PopupManager::CloseCurrentPopup(std::function<void()> action) {
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        // A popup that still waits behind the loading overlay counts too, so it can be closed
        // before it has appeared.
        if (level->IsOccupied()) return level->Close(std::move(action));
    }
}

void PopupManager::CloseAllPopUp() {
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) level->Clear();
    Locator().DeactiveAll();
}

Ref<InScreenPopup> PopupManager::GetCurrentPopup() const {
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (level->CurrentPopup()) return level->CurrentPopup();
    }
    return nullptr;
}

Ref<LocationManager> PopupManager::GetLocationManager() const {
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        const Ref<InScreenPopup> popup = level->CurrentPopup();
        // A popup without a location manager is passed over, so one on a lower level can answer
        // instead.
        if (popup && popup->locationManager) return popup->locationManager;
    }
    return nullptr;
}

LazyServiceLocator<InScreenPopup>& PopupManager::Locator() {
    if (!_locator) _locator.emplace(templateContainer ? *templateContainer : GetTransform(), templates);
    return *_locator;
}

Observable<Unit> PopupManager::ShowPopupAsObservable(const std::type_info& popupClass, int popupLevel) {
    PopupManagerLevel& level = At(levels, popupLevel);
    // This has to be asked before `Claim`, which makes the popup and would turn the answer to
    // false.
    const bool isFirstUse = !Locator().HasItem(popupClass);
    const Ref<InScreenPopup> popup = Claim(popupClass, level);
    if (!popup) return {};
    return isFirstUse ? level.BringAfterLoading(*popup) : level.Bring(*popup);
}

void PopupManager::ShowInstantly(const std::type_info& popupClass, int popupLevel) {
    PopupManagerLevel& level = At(levels, popupLevel);
    const Ref<InScreenPopup> popup = Claim(popupClass, level);
    if (!popup) return;

    // This comes before `BringInstantly`, or the new popup would be deactivated along with the
    // rest.
    Locator().ForEach([](InScreenPopup& held) { held.Deactive(); });
    level.BringInstantly(*popup);
}

Ref<InScreenPopup> PopupManager::Claim(const std::type_info& popupClass, const PopupManagerLevel& level) {
    const Ref<InScreenPopup> popup = Locator().GetService(popupClass);
    for (PopupManagerLevel& other : levels) {
        // Levels are compared by address, so `level` must be an element of `levels`; a copy would
        // make the popup's own level release it too.
        if (popup && &other != &level) other.Release(*popup);
    }
    return popup;
}

}  // namespace hearthline
