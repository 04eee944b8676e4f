#pragma once

#include "ui/screens/BaseScreen.h"

namespace hearthline {

/// The screen that the game is played on.
class PlayScreen : public BaseScreen {
public:
    /// The parent of the floating labels.
    Ref<RectTransform> textParent;
    /// Shows what belongs to a running game.
    Ref<BaseToggleBindingAction> onAction;

    void SetOn(bool isOn);

    DESCRIBE(PlayScreen, BaseScreen, textParent, onAction)
};

}  // namespace hearthline
