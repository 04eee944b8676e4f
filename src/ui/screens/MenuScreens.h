#pragma once

#include "ui/screens/BaseScreen.h"

namespace hearthline {

/// The home screen: it ends the running level, and asks a returning player for a rating.
class MenuScreen : public BaseScreen {
public:
    /// How often it has been shown.
    int count = 0;

protected:
    void OnShow() override;

    DESCRIBE(MenuScreen, BaseScreen, count)
};

class UpgradeScreen : public BaseScreen {};

class WorldMapScreen : public BaseScreen {};

}  // namespace hearthline
