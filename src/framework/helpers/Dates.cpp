#include "framework/helpers/Dates.h"

#include <algorithm>

namespace hearthline {

namespace {

constexpr int kDaysInWeek = 7;
constexpr int kLastWeek = 53;
constexpr int kDayKeysInYear = 1000;

}  // namespace

int QuorlExtensions::GetEpochDate() {
    return (DateTime::Today() - DateTime::Epoch()).Days();
}

int QuorlExtensions::GetEpochWeek() {
    const DateTime now = DateTime::Now();
    const int daysBeforeNewYear = static_cast<int>(DateTime(now.Year(), 1, 1).Weekday());
    // A leap year that begins on a Saturday would otherwise end in a 54th week of one day.
    return std::min((daysBeforeNewYear + now.DayOfYear() - 1) / kDaysInWeek + 1, kLastWeek);
}

double QuorlExtensions::TotalSeconds(DateTime dateTime) {
    return (dateTime - DateTime::Epoch()).TotalSeconds();
}

DateTime QuorlExtensions::Next(DateTime from, DayOfWeek dayOfWeek) {
    const int days = static_cast<int>(dayOfWeek) - static_cast<int>(from.Weekday());
    return from.AddDays(days > 0 ? days : days + kDaysInWeek);
}

int MyArrayExtensions::ToEpoch(DateTime date) {
    return date.Year() * kDayKeysInYear + date.DayOfYear();
}

}  // namespace hearthline
