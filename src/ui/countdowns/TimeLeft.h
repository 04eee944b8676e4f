#pragma once

#include "platform/core/DateTime.h"

#include <string>

/// What the count-downs share.
namespace hearthline::TimeLeft {

/// Three looks a second keep the shown seconds from skipping.
inline constexpr float kFineTick = 0.3333F;
inline constexpr float kCoarseTick = 1;

DateTime NextMidnight();
/// Zero once the time has come.
TimeSpan Until(DateTime time);
/// "02:00:00", without the whole days.
std::string AsClock(TimeSpan span);

}  // namespace hearthline::TimeLeft
