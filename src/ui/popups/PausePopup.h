#pragma once

#include "ui/popups/InScreenPopup.h"

namespace hearthline {

/// Shows while the game is paused; closing it resumes.
class PausePopup : public InScreenPopup {
public:
    Ref<Button> backToHome;

    void OnClosedWithoutSequel() override;

protected:
    void Prepare() override {}

    DESCRIBE(PausePopup, InScreenPopup, backToHome)
};

}  // namespace hearthline
