#pragma once

#include "ui/popups/InScreenPopup.h"

namespace hearthline {

/// Follows a lost level; closing it tries again.
class GameOverPopup : public InScreenPopup {
public:
    void OnClosedWithoutSequel() override;

protected:
    void Prepare() override {}
};

}  // namespace hearthline
