#pragma once

#include "framework/locators/ServiceLocator.h"
#include "ui/popups/PopupManagerLevel.h"

#include <optional>
#include <typeinfo>
#include <vector>

namespace hearthline {

/// A popup manager with a single level, for a screen that keeps popups of its own.
class InscreenPopupParent : public Component {
public:
    Ref<SceneObject> UIBlock;
    std::vector<Ref<InScreenPopup>> LocatorTemplates;
    /// This object when unset.
    Ref<Transform> LocatorContainer;

    template <class T>
    Ref<T> ShowPopup(bool instant) {
        return ShowPopup(typeid(T), instant).template As<T>();
    }

    /// Opens the settings; the shop is accepted and opens nothing.
    void ShowPopup(InScreenPopupEnum popupEnum);

    /// The motions of a show; empty when the popup is showing already.
    template <class T>
    Observable<Unit> ShowPopupAsObservable() {
        return ShowPopupAsObservable(typeid(T));
    }

    Observable<Unit> ShowPopupAsObservable(InScreenPopup& popup) { return Level().Bring(popup); }
    void CloseCurrentPopup();

    Ref<InScreenPopup> CurrentPopup() const { return _level.CurrentPopup(); }
    LazyServiceLocator<InScreenPopup>& Locator();

private:
    Ref<InScreenPopup> ShowPopup(const std::type_info& popupClass, bool instant);
    Observable<Unit> ShowPopupAsObservable(const std::type_info& popupClass);
    PopupManagerLevel& Level();

    std::optional<LazyServiceLocator<InScreenPopup>> _locator;
    PopupManagerLevel _level;

    DESCRIBE(InscreenPopupParent, Component, UIBlock, LocatorTemplates, LocatorContainer)
    METHODS(CloseCurrentPopup)
};

}  // namespace hearthline
