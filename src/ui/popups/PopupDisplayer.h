#pragma once

#include "data/shop/StoreProductKey.h"
#include "data/shop/SubsciptionItem.h"
#include "framework/views/BaseView.h"

#include <vector>

namespace hearthline {

/// Opens the popups that nobody asks for, once nothing else is showing.
class PopupDisplayer : public BaseView {
public:
    static inline Ref<PopupDisplayer> Instance;

    std::vector<SubscriptionKey> Keys;
    std::vector<StoreProductKey> PackSuggestions;
    float TimeShow = 3;

    /// Looks every `time` seconds (`TimeShow` if negative) for the first free moment to `CheckShow`.
    void StartCheckShow(float time);
    void CheckShow();
    /// Offers today's reward of the subscription, if there is one to take.
    void Check(SubscriptionKey key);
    bool FreeToShowPopup() const;

protected:
    void Register() override;
    void OnKernelLoaded() override;

    DESCRIBE(PopupDisplayer, BaseView, Keys, PackSuggestions, TimeShow)
};

}  // namespace hearthline
