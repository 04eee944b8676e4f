#pragma once

#include "ui/popups/InScreenPopup.h"

namespace hearthline {

class BaseToggleBindingAction;
class CrossAppManager;

/// Follows a won level, with the promotion strip when it is wanted; closing it goes on to the next.
class WinPopup : public InScreenPopup {
public:
    Ref<CrossAppManager> crossAppManager;
    /// Told whether the strip is wanted.
    Ref<BaseToggleBindingAction> action;

    void OnClosedWithoutSequel() override;

protected:
    void Prepare() override;

    DESCRIBE(WinPopup, InScreenPopup, crossAppManager, action)
};

}  // namespace hearthline
