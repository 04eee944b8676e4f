#pragma once

#include "platform/reflect/Enum.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hearthline {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;

    std::int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromDays(double days);

    double TotalSeconds() const;
    double TotalDays() const;
    /// The places of "days, hours:minutes:seconds", each with the sign of the whole.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    auto operator<=>(const TimeSpan&) const = default;
};

ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A local date and time of day. Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    DateTime() = default;
    /// Throws `ArgumentOutOfRangeError` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The host's wall clock.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// 1970-01-01 00:00.
    static DateTime Epoch();
    static DateTime FromTicks(std::int64_t ticks);
    /// Accepts every value, since it comes from saved files.
    static DateTime FromBinary(std::int64_t binary);
    /// Reads "2027-03-02T14:45:00", "3/2/2027 2:45 PM", "Tue, 02 Mar 2027 14:45:00 GMT" and their
    /// like; the time is optional and a zone is ignored.
    static std::optional<DateTime> TryParse(std::string_view text);

    /// Ticks since 0001-01-01 00:00.
    std::int64_t Ticks() const { return _ticks; }
    /// The 64-bit saved form: the ticks under a top bit that marks a local time.
    std::int64_t ToBinary() const;
    /// "2027-03-02T14:45:00".
    std::string ToText() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// From 1.
    int DayOfYear() const;
    DayOfWeek Weekday() const;
    /// This day at midnight.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::kTicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

}  // namespace hearthline
