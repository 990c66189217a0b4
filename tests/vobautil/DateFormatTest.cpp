/*
 * Tests the date checks, which answer with a list of fault codes; an empty list means the value is
 * accepted. Length and separators are judged first, and a value failing there gets that single
 * code. Only a well-formed value is examined further, and then several codes can come together.
 */
#include "vobautil/DateFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using voba::VobaString;
using Codes = std::vector<int>;

TEST(DateFormat, DayDateMustExist) {
    struct Fall {
        char const* wert;
        Codes codes;
    };
    // Day and month are judged independently, so 32.00.2009 yields both 6 and 7. The leap year
    // rows cover the century rule: 2000 is divisible by 400 and has a 29 February, 1900 is not and
    // gives 6.
    std::vector<Fall> const faelle = {
        {"01.01.2009", {}},
        {"29.02.2008", {}},
        {"29.02.2000", {}},
        {"29.02.1900", {6}},
        {"29.02.2009", {6}},
        {"31.04.2009", {6}},
        {"00.05.2009", {6}},
        {"15.13.2009", {7}},
        {"32.00.2009", {6, 7}},
        {"01.01.1899", {8}},
        {"1.1.2009", {4}},
        {"", {4}},
        {"01-01-2009", {5}},
        {"01.O1.2009", {5}},
    };
    for (auto const& fall : faelle) {
        EXPECT_EQ(checkDateFormatE(fall.wert), fall.codes) << fall.wert;
        EXPECT_EQ(checkDateFormatT(fall.wert), fall.codes) << fall.wert;
    }
}

// Only the first four digits of the period count, so "200903" means 2009. A period too short to
// hold a year, such as "09" or an empty one, switches the comparison off.
TEST(DateFormat, DayOfLetterTMustLieInTheYearOfThePeriod) {
    EXPECT_EQ(checkDateFormatT("15.06.2009", "2009"), Codes {});
    EXPECT_EQ(checkDateFormatT("15.06.2009", "200903"), Codes {});
    EXPECT_EQ(checkDateFormatT("15.06.2008", "2009"), Codes {9});
    EXPECT_EQ(checkDateFormatT("31.02.2008", "2009"), (Codes {6, 9}));
    EXPECT_EQ(checkDateFormatT("15.06.2008", "09"), Codes {});
    EXPECT_EQ(checkDateFormatT("15.06.2008", ""), Codes {});
}

TEST(DateFormat, DayOfLetterDMustNotLieAfterToday) {
    EXPECT_EQ(checkDateFormatD("01.01.2000"), Codes {});
    // Dates far from the present keep the outcome independent of the day the test runs.
    EXPECT_EQ(checkDateFormatD("31.12.9999"), Codes {9});
    EXPECT_EQ(checkDateFormatD("31.02.2000"), Codes {});  // existence is the E check's
    EXPECT_EQ(checkDateFormatD("1.1.2000"), Codes {4});
    EXPECT_EQ(checkDateFormatD("01/01/2000"), Codes {5});
}

// Code 3 covers a month outside 01 to 12 as well as a year before 1900.
TEST(DateFormat, MonthIsTwoDigitsPointFourDigits) {
    struct Fall {
        char const* wert;
        Codes codes;
    };
    std::vector<Fall> const faelle = {
        {"01.2009", {}}, {"12.1900", {}}, {"00.2009", {3}}, {"13.2009", {3}},
        {"01.1899", {3}}, {"1.2009", {1}}, {"01-2009", {2}}, {"", {1}},
    };
    for (auto const& fall : faelle) EXPECT_EQ(checkDateFormatL(fall.wert), fall.codes) << fall.wert;
}

TEST(DateFormat, RangeCodesTellWhichDateFails) {
    struct Fall {
        char const* wert;
        char const* zeitraum;
        Codes bereich;
        Codes zeitraumFrei;
    };
    // Faults of the first date are raised by 10, those of the second by 20: 32.01.2009-31.13.2009
    // gives 10 + 6 and 20 + 7. Code 100 means the end precedes the start. The row ending in x
    // keeps the full 21 characters, so the length passes and the second date fails with 20 + 5.
    std::vector<Fall> const faelle = {
        {"01.01.2009-31.12.2009", "2009", {}, {}},
        {"01.01.2009-01.01.2009", "2009", {}, {}},
        {"31.12.2009-01.01.2009", "2009", {100}, {100}},
        {"01.01.2008-31.12.2009", "2009", {19}, {}},
        {"01.01.2009-01.01.2010", "2009", {29}, {}},
        {"32.01.2009-31.13.2009", "2009", {16, 27}, {16, 27}},
        {"01.01.2009-3112.2009x", "2009", {25}, {25}},
        {"01.01.2009 31.12.2009", "2009", {4}, {4}},
        {"01.01.2009-31.12.09", "2009", {4}, {4}},
        {"01.01.2008-31.12.2009", "", {}, {}},
    };
    for (auto const& fall : faelle) {
        // Both checks see the same value, but only letter B compares the years with the period;
        // codes 19 and 29 therefore vanish for letter Z.
        EXPECT_EQ(checkDateFormatB(fall.wert, fall.zeitraum), fall.bereich) << fall.wert;
        EXPECT_EQ(checkDateFormatZ(fall.wert), fall.zeitraumFrei) << fall.wert;
    }
    EXPECT_EQ(checkDateFormatB("01.01.2008-31.12.2009"), Codes {});
}
