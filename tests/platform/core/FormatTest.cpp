/*
 * Checks the number specifiers, the filling of placeholders in patterns, and the strict parsing of
 * numbers.
 */
#include "platform/core/Format.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace hearthline {
namespace {

TEST(Format, WritesNumbersByTheirSpecifier) {
    struct Case {
        FormatArgument number;
        const char* specifier;
        const char* expected;
    };
    // Some rows fix a rule that is easy to lose. The minus does not count towards the digits of
    // D2, a half rounds away from zero (2.5 to 3), a float keeps its short form 0.1, a result that
    // rounds to zero loses its minus, and text ignores the specifier.
    const Case cases[] = {
        {7, "D4", "0007"},
        {-7, "D2", "-07"},
        {1234567, "N0", "1,234,567"},
        {2.5F, "F0", "3"},
        {0.1F, "", "0.1"},
        {5, "00", "05"},
        {1234.5, "#,##0.##", "1,234.5"},
        {0.256, "P1", "25.6%"},
        {255, "X4", "00FF"},
        {-0.001, "F1", "0.0"},
        {true, "", "True"},
        {"text", "D4", "text"},
    };
    for (const Case& row : cases) EXPECT_EQ(FormatNumber(row.number, row.specifier), row.expected);
}

TEST(Format, FillsPlaceholdersAndRefusesBrokenPatterns) {
    // Placeholders go by index and not by position, and doubled braces stand for single ones.
    EXPECT_EQ(Format("{1}DAYS-{0:D2} {{}}", 5, 1), "1DAYS-05 {}");
    for (const char* pattern : {"{1}", "{0", "{x}", "{-1}", "{0:Q}"}) {
        EXPECT_THROW(Format(pattern, 5), FormatError) << pattern;
    }
}

TEST(Format, ParsesOnlyWholeNumbersThatFit) {
    EXPECT_EQ(TryParseInt(" +42 "), 42);
    EXPECT_EQ(TryParseReal("-1.5e2"), -150);
    // The last one is a whole number but does not fit an int.
    for (const char* text : {"", "4x", "1.5", "99999999999"}) EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"nan", "1e999", "1,5"}) EXPECT_FALSE(TryParseReal(text)) << text;
}

}  // namespace
}  // namespace hearthline
