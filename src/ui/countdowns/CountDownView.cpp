/*
 * Drives both kinds of count through StartTicking, which keeps one target time, one action and one
 * subscription, so a new start replaces a running count together with its action.
 */
#include "ui/countdowns/CountDownView.h"

#include "platform/canvas/text/Text.h"
#include "platform/reactive/Timers.h"
#include "ui/countdowns/TimeLeft.h"

#include <utility>

namespace hearthline {

void CountDownView::StartCountDown(DateTime countTo, std::function<void()> onCompleteAction) {
    StartTicking(countTo, std::move(onCompleteAction), TimeLeft::kFineTick);
    // Has to follow StartTicking, which makes the subscription that is bound here.
    _disposable.UntilDisabled(*this);
    // Comes last, since a time already past runs the action within this call.
    SetText();
}

void CountDownView::StartCountDownToNextDay(std::function<void()> onCompleteAction) {
    StartTicking(TimeLeft::NextMidnight(), std::move(onCompleteAction), TimeLeft::kCoarseTick);
}

void CountDownView::StartTicking(DateTime countTo, std::function<void()> onCompleteAction, float period) {
    _countTo = countTo;
    _action = std::move(onCompleteAction);
    _disposable.Dispose();
    _disposable = Timers::Interval(period).Subscribe([this] { SetText(); }).AddTo(*this);
}

void CountDownView::SetText() {
    const TimeSpan left = TimeLeft::Until(_countTo);
    Txt->text = TimeLeft::AsClock(left);
    if (left > TimeSpan()) return;

    // This count is over before the action runs, since that may start the next.
    _disposable.Dispose();
    // Taken out of the field before it runs, so a new action stored by the callback is kept.
    if (const std::function<void()> action = std::exchange(_action, nullptr)) action();
}

}  // namespace hearthline
