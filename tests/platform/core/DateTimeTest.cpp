/*
 * Checks DateTime's calendar arithmetic, its reading of several text forms and its saved binary
 * form, including input that is broken or far out of range.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace hearthline {
namespace {

TEST(DateTime, CountsDaysAcrossLeapYears) {
    const DateTime leapDay(2028, 2, 29, 23, 59, 30);
    EXPECT_EQ(leapDay.AddSeconds(30).ToText(), "2028-03-01T00:00:00");
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Tuesday);
    // 51 years of 365 days and the 13 leap days from 1972 to 2020.
    EXPECT_EQ((DateTime(2021, 1, 1) - DateTime::Epoch()).Days(), 18628);
}

TEST(DateTime, ReadsTheFormsThatServersAnswerWith) {
    // The clock time is taken as written: offsets such as +01:00 are not applied and the fraction
    // is dropped. With slashes the month comes first, so 3/2 is the second of March.
    for (const char* text : {"2027-03-02T14:45:00", "2027-03-02T14:45:00.123+01:00", "3/2/2027 2:45 PM",
                             "Tue, 02 Mar 2027 14:45:00 GMT", "Tue Mar 02 2027 14:45:00 GMT+0100 (CET)"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2027, 3, 2, 14, 45)) << text;
    }
    // A well-formed date is still refused when the day or hour does not exist or the year is too
    // large.
    for (const char* text : {"", "soon", "2027-02-30", "2027-03-02 25:00", "99999999999-1-1"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTime, SurvivesItsSavedFormWhateverTheNumber) {
    const DateTime moment(2027, 3, 2, 14, 45, 1);
    EXPECT_EQ(DateTime::FromBinary(moment.ToBinary()), moment);
    // Results stop at the ends of the range, the years 1 and 9999, so even a damaged saved number
    // gives a usable date.
    EXPECT_EQ(DateTime::FromBinary(0).AddDays(-1).Year(), 1);
    EXPECT_EQ(DateTime::FromBinary(std::numeric_limits<std::int64_t>::max()).AddDays(1e30).Year(), 9999);
}

}  // namespace
}  // namespace hearthline
