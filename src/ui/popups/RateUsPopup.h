#pragma once

#include "platform/core/Static.h"
#include "ui/popups/InScreenPopup.h"

namespace hearthline {

class BuiltInButton;

/// Asks the player for a rating.
class RateUsPopup : public InScreenPopup {
public:
    /// Whether it has been shown in this run.
    static inline Static<bool> ShowToday{false};

    Ref<BuiltInButton> retryButton;

    /// Whether the player has rated the game.
    static bool RateUs();
    static void SetRateUs(bool hasRated);

    /// For a show between two levels: the retry button appears, and every way out starts the level.
    void SetCloseAsRetry();

    void OnClosedWithoutSequel() override;
    void OnDismissed() override { _closesAsRetry = false; }

protected:
    void Prepare() override;

private:
    void UpdateRetryButton();

    bool _closesAsRetry = false;

    DESCRIBE(RateUsPopup, InScreenPopup, retryButton)
};

}  // namespace hearthline
