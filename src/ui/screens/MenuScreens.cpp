/*
 * Clears the running game each time the menu is shown and, from the fourth showing on, may put the
 * rating popup over it.
 */
#include "ui/screens/MenuScreens.h"

#include "framework/views/DisposableManager.h"
#include "game/flow/GameRoot.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/screens/ScreenRoot.h"

namespace hearthline {

void MenuScreen::OnShow() {
    constexpr int kShowsBeforeRating = 4;

    BaseScreen::OnShow();
    DisposableManager::ClearGameDisposables();
    if (GameRoot::Instance) GameRoot::Instance->Clear();

    ++count;
    if (count < kShowsBeforeRating || RateUsPopup::RateUs() || RateUsPopup::ShowToday.Value()) return;
    // Set before the popup opens, so that later showings return above while it stays true.
    RateUsPopup::ShowToday = true;
    ScreenRoot()->ShowPopup<RateUsPopup>();
}

}  // namespace hearthline
