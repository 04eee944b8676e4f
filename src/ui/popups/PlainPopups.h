#pragma once

#include "ui/popups/InScreenPopup.h"

namespace hearthline {

// Popups whose whole behaviour lies in the buttons of their templates.

class SettingPopup : public InScreenPopup {
    void Prepare() override {}
};

class PolicyPopup : public InScreenPopup {
    void Prepare() override {}
};

class VictoryPopup : public InScreenPopup {
    void Prepare() override {}
};

class ContinuePopup : public InScreenPopup {
public:
    float t = 0;

private:
    void Prepare() override {}

    DESCRIBE(ContinuePopup, InScreenPopup, t)
};

}  // namespace hearthline
