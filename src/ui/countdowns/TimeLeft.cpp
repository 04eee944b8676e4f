/*
 * Measures time against the current clock at each call and holds no state.
 */
#include "ui/countdowns/TimeLeft.h"

#include "platform/core/Format.h"

#include <algorithm>

namespace hearthline::TimeLeft {

DateTime NextMidnight() {
    return DateTime::Today().AddDays(1);
}

TimeSpan Until(DateTime time) {
    return std::max(time - DateTime::Now(), TimeSpan());
}

std::string AsClock(TimeSpan span) {
    // One day and two hours also give "02:00:00".
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace hearthline::TimeLeft
