#pragma once

#include "data/shop/SubsciptionItem.h"
#include "framework/views/BaseView.h"
#include "platform/core/DateTime.h"

namespace hearthline {

class RichText;

/// Shows the days and the time left until a subscription expires.
class SubscriptionCountDownView : public BaseView {
public:
    SubscriptionKey Key = SubscriptionKey::DailyGem;
    Ref<RichText> Text;

    void OnEnable() override;

private:
    void SetText() const;

    Subscription _disposable;
    DateTime _countTo;

    DESCRIBE(SubscriptionCountDownView, BaseView, Key, Text)
};

}  // namespace hearthline
