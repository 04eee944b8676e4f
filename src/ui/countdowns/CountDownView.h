#pragma once

#include "framework/views/BaseView.h"
#include "platform/core/DateTime.h"

#include <functional>

namespace hearthline {

class RichText;

/// Shows the hours, minutes and seconds left until a time, and runs an action when it has come.
class CountDownView : public BaseView {
public:
    Ref<RichText> Txt;

    /// Counts while the view stays enabled. The action may start the count again.
    void StartCountDown(DateTime countTo, std::function<void()> onCompleteAction = nullptr);
    /// Counts to midnight, also while the view is disabled.
    void StartCountDownToNextDay(std::function<void()> onCompleteAction);
    void StartCountDownToNextDay() { StartCountDownToNextDay(nullptr); }

private:
    void StartTicking(DateTime countTo, std::function<void()> onCompleteAction, float period);
    void SetText();

    std::function<void()> _action;
    Subscription _disposable;
    DateTime _countTo;

    DESCRIBE(CountDownView, BaseView, Txt)
    METHODS(StartCountDownToNextDay)
};

}  // namespace hearthline
