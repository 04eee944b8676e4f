#pragma once

#include "platform/core/DateTime.h"

namespace hearthline {

namespace QuorlExtensions {

/// The whole local days from 1970-01-01 to today.
int GetEpochDate();
/// The week of the year, 1 to 53. Weeks begin on Sunday, and the first is the one with 1 January.
int GetEpochWeek();
/// The seconds from 1970-01-01 00:00, with no regard to time zones.
double TotalSeconds(DateTime dateTime);
/// The same time of day on the next such weekday, one to seven days later.
DateTime Next(DateTime from, DayOfWeek dayOfWeek);

}  // namespace QuorlExtensions

namespace MyArrayExtensions {

/// The day key: the year times 1000 plus the day of the year.
int ToEpoch(DateTime date);

}  // namespace MyArrayExtensions

}  // namespace hearthline
