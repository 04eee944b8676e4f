#pragma once

#include "framework/views/BaseView.h"

namespace hearthline {

class Button;
class RxAnimator;

/// The button that gives a gift once a day.
class DailyGiftHandler : public BaseView {
public:
    Ref<Button> TakeGift;
    Ref<hearthline::RxAnimator> RxAnimator;

    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override;

private:
    void Refresh();
    void Take();

    DESCRIBE(DailyGiftHandler, BaseView, TakeGift, RxAnimator)
};

}  // namespace hearthline
