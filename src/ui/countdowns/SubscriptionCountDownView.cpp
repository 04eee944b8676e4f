/*
 * Reads the expiry date at each enabling, then redraws the label until the time is up or the view
 * is disabled.
 */
#include "ui/countdowns/SubscriptionCountDownView.h"

#include "data/player/PlayerDataController.h"
#include "platform/canvas/text/Text.h"
#include "platform/core/Format.h"
#include "platform/reactive/Timers.h"
#include "ui/countdowns/TimeLeft.h"

namespace hearthline {

void SubscriptionCountDownView::OnEnable() {
    BaseView::OnEnable();
    _countTo = PlayerDataController::GetSubscriptionExpiredDate(Key);
    _disposable = Timers::Interval(TimeLeft::kFineTick).Subscribe([this] { SetText(); }).UntilDisabled(*this);
    // Follows the subscription, so a date already past can dispose of it at once.
    SetText();
}

void SubscriptionCountDownView::SetText() const {
    const TimeSpan left = TimeLeft::Until(_countTo);
    if (left.Days() > 0) {
        // Two days, three hours, four minutes and five seconds read "2DAYS-03:04:05".
        Text->text = Format("{0}DAYS-{1:D2}:{2:D2}:{3:D2}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    } else {
        Text->text = TimeLeft::AsClock(left);
    }
    if (left == TimeSpan()) _disposable.Dispose();
}

}  // namespace hearthline
