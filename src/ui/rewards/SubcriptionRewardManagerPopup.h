#pragma once

#include "ui/rewards/SubscriptionRewardPopup.h"
#include "ui/shop/EntryPopup.h"

namespace hearthline {

/// The popup that holds the daily reward of each subscription.
class SubcriptionRewardManagerPopup : public EntryPopup<SubscriptionRewardPopup> {
public:
    /// It opens above the game's own popups.
    static constexpr int kPopupLevel = 1;

    void Show(SubscriptionKey key) { ShowOnly(static_cast<int>(key)); }

    /// Opens it, on the daily gems if they can be taken.
    void CheckShow();
    /// Opens it only if the daily gems can be taken; there is no other subscription to ask about.
    void CheckShow(SubscriptionKey key);

private:
    void Open() const;
};

}  // namespace hearthline
