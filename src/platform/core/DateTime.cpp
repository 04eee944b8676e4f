/*
 * Does calendar arithmetic on one count of 100 ns ticks from the start of year 1, and leaves the
 * step between days and dates to std::chrono by shifting to its 1970 epoch. Parsing has two
 * stages: the text is split into numbers and words, then their order and length decide which
 * number is the year, month or day. Sums and saved values pass through FromTicks, which holds them
 * inside the calendar.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <vector>

namespace hearthline {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
// Days from 0001-01-01 to 1970-01-01, the distance between tick 0 and day 0 of sys_days.
constexpr int kDaysBeforeEpoch = 719'162;
// The years 1 to 9999 have 3,652,059 days, so this is the final tick of 9999-12-31.
constexpr std::int64_t kLastTick = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr std::uint64_t kLocalMark = 1ULL << 63U;
constexpr std::int64_t kTicksMask = (1LL << 62U) - 1;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

chrono::sys_days DayOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(static_cast<int>(ticks / TimeSpan::kTicksPerDay) - kDaysBeforeEpoch));
}

/// The numbers and words of a date text, before they are given their meanings.
struct DateWords {
    std::vector<std::string_view> date;
    std::vector<std::string_view> time;
    int namedMonth = 0;
    std::string meridiem;
};

int MonthNamed(std::string_view word) {
    constexpr std::array<std::string_view, 12> kMonths{"jan", "feb", "mar", "apr", "may", "jun",
                                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    // Three lower-case letters decide, so "march" matches "mar"; the caller has already lowered
    // the case.
    const auto* found = std::find(kMonths.begin(), kMonths.end(), word.substr(0, 3));
    return found == kMonths.end() ? 0 : static_cast<int>(found - kMonths.begin()) + 1;
}

/// Takes the run of characters of one kind from the front of the text.
std::string_view TakeRun(std::string_view& text, int (*isOfKind)(int)) {
    std::size_t length = 0;
    while (length < text.size() && isOfKind(static_cast<unsigned char>(text[length]))) ++length;
    const std::string_view run = text.substr(0, length);
    text.remove_prefix(length);
    return run;
}

// A number with a colon on either side belongs to the time, and any other to the date. "3/2/2027
// 2:45 PM" gives the date numbers 3, 2, 2027, the time numbers 2, 45 and the meridiem "pm".
DateWords SplitIntoWords(std::string_view text) {
    DateWords words;
    bool isAfterColon = false;
    bool isTimeComplete = false;
    while (!text.empty()) {
        if (const std::string_view number = TakeRun(text, std::isdigit); !number.empty()) {
            const bool isTimePart = isAfterColon || text.starts_with(':');
            if (isTimePart && !isTimeComplete) words.time.push_back(number);
            if (!isTimePart) words.date.push_back(number);
            // The time ends at the first number that has a colon before it but none after, so the
            // "01:00" of "14:45:00+01:00" is dropped.
            if (isAfterColon && !text.starts_with(':')) isTimeComplete = true;
        } else if (std::string word(TakeRun(text, std::isalpha)); !word.empty()) {
            for (char& letter : word) letter = static_cast<char>(std::tolower(letter));
            if (word == "am" || word == "pm") words.meridiem = word;
            // A weekday or the "T" before a time matches no month and leaves 0, so the next word
            // gets its turn.
            if (words.namedMonth == 0 && words.time.empty()) words.namedMonth = MonthNamed(word);
        } else {
            isAfterColon = text.front() == ':';
            text.remove_prefix(1);
        }
    }
    return words;
}

DateTime FromWords(const DateWords& words) {
    constexpr int kNoon = 12;
    // A missing date number throws through At, while a missing time number counts as 0.
    const auto date = [&](int index) { return ParseInt(At(words.date, index)); };
    const auto time = [&](int index) { return HasIndex(words.time, index) ? ParseInt(words.time[index]) : 0; };

    int hour = time(0);
    // The remainder turns 12 into 0, so 12 AM is hour 0, 12 PM is 12 and 2 PM is 14.
    if (!words.meridiem.empty()) hour = hour % kNoon + (words.meridiem == "pm" ? kNoon : 0);
    // Beside a named month the numbers are read as day, then year, as in "02 Mar 2027".
    if (words.namedMonth != 0) return {date(1), words.namedMonth, date(0), hour, time(1), time(2)};
    // A first number longer than two digits is taken as the year; otherwise the order is month,
    // day, year, which makes "3/2/2027" the second of March.
    if (At(words.date, 0).size() > 2) return {date(0), date(1), date(2), hour, time(1), time(2)};
    return {date(2), date(0), date(1), hour, time(1), time(2)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto kLongest = static_cast<double>(kLastTick);
    // Clamping would let NaN through, and llround has no defined result for it.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp(seconds * kTicksPerSecond, -kLongest, kLongest))};
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromSeconds(days * kHoursPerDay * kMinutesPerHour * kSecondsPerMinute);
}

double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks) / kTicksPerSecond;
}

double TimeSpan::TotalDays() const {
    return static_cast<double>(ticks) / kTicksPerDay;
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks / kTicksPerDay);
}

// Division truncates toward zero, so a span of -90 minutes gives -1 here and -30 from Minutes.
int TimeSpan::Hours() const {
    return static_cast<int>(ticks / kTicksPerSecond / kSecondsPerMinute / kMinutesPerHour % kHoursPerDay);
}

int TimeSpan::Minutes() const {
    return static_cast<int>(ticks / kTicksPerSecond / kSecondsPerMinute % kMinutesPerHour);
}

int TimeSpan::Seconds() const {
    return static_cast<int>(ticks / kTicksPerSecond % kSecondsPerMinute);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    // The chrono types need not keep values above 255 intact, so the raw numbers are checked too;
    // ok() then refuses dates such as 30 February.
    if (!within(year, 1, kLastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok()) {
        throw ArgumentOutOfRangeError("date");
    }
    if (!within(hour, 0, kHoursPerDay - 1) || !within(minute, 0, kMinutesPerHour - 1) ||
        !within(second, 0, kSecondsPerMinute - 1)) {
        throw ArgumentOutOfRangeError("time");
    }
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBeforeEpoch;
    const int seconds = (hour * kMinutesPerHour + minute) * kSecondsPerMinute + second;
    _ticks = days * TimeSpan::kTicksPerDay + seconds * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Epoch() {
    return FromTicks(kDaysBeforeEpoch * TimeSpan::kTicksPerDay);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime result;
    result._ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return result;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // The mask leaves a count that cannot be negative, and FromTicks cuts what lies past the last
    // tick, so no saved value throws.
    return FromTicks(binary & kTicksMask);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    constexpr std::size_t kLongestDate = 100;
    if (Trim(text).size() > kLongestDate) return std::nullopt;
    try {
        return FromWords(SplitIntoWords(text));
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::int64_t DateTime::ToBinary() const {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | kLocalMark);
}

std::string DateTime::ToText() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(_ticks)).day()));
}

int DateTime::DayOfYear() const {
    // The first of January is 0 days from itself, hence the added 1; the first of February gives
    // 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::Weekday() const {
    // The encoding starts at 0 for Sunday, the order in which DayOfWeek lists its days.
    return static_cast<DayOfWeek>(chrono::weekday(DayOf(_ticks)).c_encoding());
}

DateTime DateTime::Date() const {
    return FromTicks(_ticks - TimeOfDay().ticks);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Clamping the span first keeps the sum within 64 bits; FromTicks then stops it at either end
    // of the calendar.
    return FromTicks(_ticks + std::clamp(span.ticks, -kLastTick, kLastTick));
}

}  // namespace hearthline
