#pragma once

#include "framework/locators/ServiceLocator.h"
#include "ui/popups/PopupManagerLevel.h"

#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

namespace hearthline {

/// Keeps popups on numbered levels, one to a level, and makes each from its template on first use.
class PopupManager : public BaseView {
public:
    /// The lowest comes first.
    std::vector<PopupManagerLevel> levels;
    std::vector<Ref<InScreenPopup>> templates;
    /// Where popups are made, and stay during their first show; this object when unset.
    Ref<Transform> templateContainer;

    /// Gives the popup at once, so that the caller can set it up. `showPopupBefore` skips the motion.
    template <class T>
    Ref<T> ShowPopup(int popupLevel = 0, bool showPopupBefore = false) {
        return ShowPopup(typeid(T), popupLevel, showPopupBefore).template As<T>();
    }

    Ref<InScreenPopup> ShowPopup(const std::type_info& popupClass, int popupLevel, bool showPopupBefore);
    Ref<InScreenPopup> ShowPopup(InScreenPopupEnum popupEnum, int popupLevel, bool showBefore);

    /// The motions of a show; empty when the popup is showing on that level already.
    template <class T>
    Observable<Unit> ShowPopupAsObservable(int popupLevel) {
        return ShowPopupAsObservable(typeid(T), popupLevel);
    }

    /// Moves the topmost popup out. The action runs afterwards, and only if there was one to close.
    void CloseCurrentPopup(std::function<void()> action = nullptr);
    void CloseAllPopUp();

    bool IsAnyPopupShow() const { return static_cast<bool>(GetCurrentPopup()); }
    Ref<InScreenPopup> GetCurrentPopup() const;
    Ref<LocationManager> GetLocationManager() const;
    LazyServiceLocator<InScreenPopup>& Locator();

private:
    Observable<Unit> ShowPopupAsObservable(const std::type_info& popupClass, int popupLevel);
    void ShowInstantly(const std::type_info& popupClass, int popupLevel);
    /// The popup of that class, taken off every level but this one.
    Ref<InScreenPopup> Claim(const std::type_info& popupClass, const PopupManagerLevel& level);

    std::optional<LazyServiceLocator<InScreenPopup>> _locator;

    DESCRIBE(PopupManager, BaseView, levels, templates, templateContainer)
};

}  // namespace hearthline
