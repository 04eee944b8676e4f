/*
 * Rewrites a label with the time left until midnight, at once and then at each coarse tick.
 */
#include "ui/countdowns/CountDownToNextDayScript.h"

#include "framework/timing/BehaviourExtensions.h"
#include "platform/canvas/text/Text.h"
#include "ui/countdowns/TimeLeft.h"

namespace hearthline {

void CountDownToNextDayScript::OnEnable() {
    if (!_txtResetIn) _txtResetIn = GetComponent<RichText>();
    SetText();

    const auto tick = [this] { SetText(); };
    BehaviourExtensions::InvokeRepeating(*this, tick, TimeLeft::kCoarseTick);
}

void CountDownToNextDayScript::SetText() const {
    // Midnight is worked out anew each time, so the count passes to the next day by itself.
    _txtResetIn->text = TimeLeft::AsClock(TimeLeft::Until(TimeLeft::NextMidnight()));
}

}  // namespace hearthline
