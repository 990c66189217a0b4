/*
 * Tests the checks behind the one-letter field formats, first numbers and texts, then dates. The
 * number and text checks answer yes or no; most date checks give a list of fault codes, empty when
 * the value is fine. Letter K is the exception among the dates and returns a single code with 0
 * for success. DateFormatTest.cpp tests functions of the same names with other results, for
 * instance 5 for "01-01-2009" where 4 is expected here, so expectations cannot be carried over
 * between the two.
 */
#include "vobautil/DateFormatCheck.h"
#include "vobautil/FormatCheck.h"

#include <gtest/gtest.h>

#include <vector>

using voba::VobaString;
using Codes = std::vector<std::int32_t>;

TEST(FormatCheck, NumberLettersAdmitTheirPlacesAndSigns) {
    using Pruefung = bool (*)(VobaString const&);
    struct Fall {
        char const* wert;
        // U G M N O P % R S F V
        bool erwartet[11];
    };
    // The order must match the columns of the table and the letters in namen, since all three are
    // read with the same index.
    Pruefung const pruefungen[] = {isFormatU, isFormatG, isFormatM, isFormatN, isFormatO, isFormatP,
                                   isFormatPROZENT, isFormatR, isFormatS, isFormatF, isFormatV};
    // A zero is refused by G, M, R and S, and "-0" fares exactly like "0". Decimal places sort the
    // rest: "12,5" passes from P onwards, "1,125" only for F and V, and five places for none. A
    // sign excludes the letters without negative values, so "-1,25" is left with P, S and V. Plus
    // signs, blanks, a point, or a comma without digits on both sides fail everywhere.
    Fall const faelle[] = {
        {"12", {true, true, true, true, true, true, true, true, true, true, true}},
        {"0", {true, false, false, true, true, true, true, false, false, true, true}},
        {"-3", {false, false, true, true, true, true, false, false, true, false, true}},
        {"-0", {true, false, false, true, true, true, true, false, false, true, true}},
        {"12,5", {false, false, false, false, false, true, true, true, true, true, true}},
        {"0,00", {false, false, false, false, false, true, true, false, false, true, true}},
        {"-1,25", {false, false, false, false, false, true, false, false, true, false, true}},
        {"1,125", {false, false, false, false, false, false, false, false, false, true, true}},
        {"1,12345", {false, false, false, false, false, false, false, false, false, false, false}},
        {"", {false, false, false, false, false, false, false, false, false, false, false}},
        {"+1", {false, false, false, false, false, false, false, false, false, false, false}},
        {"1,", {false, false, false, false, false, false, false, false, false, false, false}},
        {",5", {false, false, false, false, false, false, false, false, false, false, false}},
        {"1.5", {false, false, false, false, false, false, false, false, false, false, false}},
        {" 1", {false, false, false, false, false, false, false, false, false, false, false}},
        {"1 000", {false, false, false, false, false, false, false, false, false, false, false}},
    };
    char const* const namen = "UGMNOP%RSFV";
    for (auto const& fall : faelle) {
        for (int i = 0; i < 11; ++i) EXPECT_EQ(pruefungen[i](fall.wert), fall.erwartet[i]) << fall.wert << " " << namen[i];
    }
}

TEST(FormatCheck, TextLettersAndHelpers) {
    EXPECT_TRUE(isFormatJ("1"));
    EXPECT_FALSE(isFormatJ("2"));
    EXPECT_TRUE(isFormatY("2"));
    EXPECT_FALSE(isFormatY("3"));
    // The literal is split because the e would otherwise be read as a further digit of the hex
    // escape.
    EXPECT_TRUE(isFormatA("Musterstra\xDF" "e 1"));
    EXPECT_FALSE(isFormatA(""));
    EXPECT_FALSE(isFormatA("a\tb"));
    EXPECT_TRUE(isFormatI("0012"));
    EXPECT_FALSE(isFormatI("-1"));
    EXPECT_FALSE(isFormatI(""));

    EXPECT_TRUE(isVorneHintenBlank(" 1"));
    EXPECT_TRUE(isVorneHintenBlank("1 "));
    EXPECT_FALSE(isVorneHintenBlank("1 2"));
    EXPECT_FALSE(isVorneHintenBlank(""));
    // K counts as a number format here although its value is checked as a month.
    for (char c : VobaString("UGMNO%PRSFVK")) EXPECT_TRUE(isZahlFormat(c)) << c;
    for (char c : {'D', 'X', 'C', 'A', ' ', '\0', 'u'}) EXPECT_FALSE(isZahlFormat(c)) << c;
    EXPECT_TRUE(isPositivVorz("+5"));
    EXPECT_FALSE(isPositivVorz("5+"));
    EXPECT_TRUE(isFuehrendeNull("012", 'U'));
    // A minus sign is skipped before looking for the zero. In "0,5" and "0" the zero is the whole
    // integer part and therefore not a leading one.
    EXPECT_TRUE(isFuehrendeNull("-012", 'N'));
    EXPECT_TRUE(isFuehrendeNull("0012", 'I'));
    EXPECT_FALSE(isFuehrendeNull("0,5", 'P'));
    EXPECT_FALSE(isFuehrendeNull("0", 'U'));
    EXPECT_FALSE(isFuehrendeNull("01.02.2009", 'D'));
    EXPECT_FALSE(isFuehrendeNull("07", 'K'));
}

// Letter A refuses a text with a control character or DEL wherever it
// stands, whatever the text's length; every other byte, also above 0x7F, passes.
TEST(FormatCheck, LetterARefusesAControlCharacterAtAnyPlace) {
    // Each length is combined with each position, so a check that treats the beginning, the end or
    // longer stretches differently would be caught.
    for (std::size_t laenge = 1; laenge <= 40; ++laenge) {
        // Every byte that passes, in turn.
        VobaString gut;
        for (std::size_t i = 0; i < laenge; ++i) {
            // The remainder lies between 0 and 222, which gives 0x20 to 0xFE; everything from 0x7F
            // on moves up by one, so DEL is left out and 0xFF is reached. For length 21 and i = 2
            // the remainder is 95, giving 0x7F and after the shift 0x80.
            int const b = 0x20 + static_cast<int>((i * 37 + laenge) % 0xDF);
            gut += static_cast<char>(b >= 0x7F ? b + 1 : b);
        }
        EXPECT_TRUE(isFormatA(gut)) << laenge;
        for (std::size_t stelle = 0; stelle < laenge; ++stelle) {
            // Both ends of the control range and DEL, each put into an otherwise valid text.
            for (char const schlecht : {'\0', '\x01', '\x1F', '\x7F'}) {
                VobaString wert = gut;
                wert[stelle] = schlecht;
                EXPECT_FALSE(isFormatA(wert)) << laenge << " " << stelle << " " << int(schlecht);
            }
            // The nearest permitted neighbours of the refused bytes, which catch a limit that is
            // off by one or a signed comparison of bytes above 0x7F.
            for (char const grenzwert : {' ', '\x7E', '\x80', '\xFF'}) {
                VobaString grenze = gut;
                grenze[stelle] = grenzwert;
                EXPECT_TRUE(isFormatA(grenze)) << laenge << " " << stelle << " " << int(grenzwert);
            }
        }
    }
}

// A leading zero counts for every letter except those of dates and texts.
TEST(FormatCheck, ALeadingZeroCountsExceptForDateAndTextLetters) {
    for (int letter = 0; letter < 256; ++letter) {
        char const format = static_cast<char>(letter);
        bool const ausgenommen = format != '\0' && VobaString("ZBTDELKJYXC").find(format) != VobaString::npos;
        EXPECT_EQ(isFuehrendeNull("012", format), !ausgenommen) << letter;
    }
}

TEST(DateFormatCheck, SingleDatesGiveTheCodeOfTheirFault) {
    struct Fall {
        char const* wert;
        Codes d;
        Codes e;
    };
    // Letter E additionally limits the year: 1899 and 2100 give 8 there but pass for D. With an
    // invalid month the day is not judged, so 32.13.1800 gives 7 without 6, and 8 is added for E.
    Fall const faelle[] = {
        {"29.02.2008", {}, {}},         {"29.02.2009", {6}, {6}},    {"31.04.2009", {6}, {6}},
        {"01.13.2009", {7}, {7}},       {"00.01.2009", {6}, {6}},    {"01.01.1899", {}, {8}},
        {"01.01.2100", {}, {8}},        {"1.1.2009", {4}, {4}},      {"01-01-2009", {4}, {4}},
        {"0a.01.2009", {5}, {5}},       {"", {4}, {4}},              {"32.13.1800", {7}, {7, 8}},
    };
    for (auto const& fall : faelle) {
        EXPECT_EQ(checkDateFormatD(fall.wert), fall.d) << fall.wert;
        EXPECT_EQ(checkDateFormatE(fall.wert), fall.e) << fall.wert;
    }
}

// The value has no year, so 29.02. is accepted until a period supplies one: 2008 is a leap year,
// 2009 is not and gives 9. "0815" is taken as the year 815, also no leap year, while "ab" is no
// year and is ignored. 30.02. exists in no year and gives 6.
TEST(DateFormatCheck, DayOfTheYearMayBeCheckedAgainstThePeriod) {
    EXPECT_EQ(checkDateFormatT("29.02."), Codes {});
    EXPECT_EQ(checkDateFormatT("29.02.", "2009"), Codes {9});
    EXPECT_EQ(checkDateFormatT("29.02.", "2008"), Codes {});
    EXPECT_EQ(checkDateFormatT("29.02.", "0815"), Codes {9});
    EXPECT_EQ(checkDateFormatT("29.02.", "ab"), Codes {});
    EXPECT_EQ(checkDateFormatT("30.02."), Codes {6});
    EXPECT_EQ(checkDateFormatT("01.00."), Codes {7});
    EXPECT_EQ(checkDateFormatT("01.01"), Codes {4});
    EXPECT_EQ(checkDateFormatT("x1.01."), Codes {5});
}

TEST(DateFormatCheck, MonthOfAYearAndMonthAndYearAlone) {
    EXPECT_EQ(checkDateFormatL("12.2009"), Codes {});
    EXPECT_EQ(checkDateFormatL("13.2009"), Codes {3});
    EXPECT_EQ(checkDateFormatL("1.2009"), Codes {1});
    EXPECT_EQ(checkDateFormatL("ab.2009"), Codes {2});
    EXPECT_EQ(checkDateFormatK("1"), 0);
    EXPECT_EQ(checkDateFormatK("12"), 0);
    EXPECT_EQ(checkDateFormatK("13"), 3);
    EXPECT_EQ(checkDateFormatK("00"), 3);
    EXPECT_EQ(checkDateFormatK(""), 4);
    EXPECT_EQ(checkDateFormatK("123"), 4);
    EXPECT_EQ(checkDateFormatW("2009", 2009), Codes {});
    // A year after the given one yields 25, one before 1900 yields 15.
    EXPECT_EQ(checkDateFormatW("2010", 2009), Codes {25});
    EXPECT_EQ(checkDateFormatW("1899", 2009), Codes {15});
    EXPECT_EQ(checkDateFormatW("09", 2009), Codes {5});
}

TEST(DateFormatCheck, RangesCheckBothEndsAndTheirOrder) {
    struct Fall {
        char const* wert;
        Codes codes;
    };
    // These ranges carry no year. Codes 16 and 17 stand for day and month of the first date, 18
    // and 19 for those of the second, and 24 for a wrong order. "01.01-31.12." has 12 characters
    // instead of 13 and gives 14.
    Fall const zeitspannen[] = {
        {"01.01.-31.12.", {}},  {"31.12.-01.01.", {24}},     {"30.02.-01.03.", {16}},
        {"01.13.-01.01.", {17}}, {"01.01.-32.01.", {18}},    {"01.01.-01.00.", {19}},
        {"01.01-31.12.", {14}}, {"01.01.-3x.12.", {15}},
    };
    for (auto const& fall : zeitspannen) EXPECT_EQ(checkDateFormatZ(fall.wert), fall.codes) << fall.wert;

    // With years, code 100 reports that the two dates lie in different years, even if their order
    // is right. It can follow another fault: the start in 1800 gives 28 and then 100.
    Fall const bereiche[] = {
        {"01.01.2009-31.12.2009", {}},       {"31.12.2009-01.01.2009", {24}},
        {"01.12.2008-31.01.2009", {100}},    {"29.02.2009-01.03.2009", {16}},
        {"01.01.1800-01.01.2009", {28, 100}}, {"01.01.2009-31.12.2009x", {14}},
    };
    for (auto const& fall : bereiche) EXPECT_EQ(checkDateFormatB(fall.wert), fall.codes) << fall.wert;
    EXPECT_EQ(checkDateFormatB("01.01.2009-31.12.2009", "2009"), Codes {});
    EXPECT_EQ(checkDateFormatB("01.01.2009-31.12.2009", "2010"), Codes({26, 27}));
    // Only 2009 is taken from the period. The start in 2008 misses it and gives 26, the end fits,
    // and 100 comes first in the list.
    EXPECT_EQ(checkDateFormatB("01.12.2008-31.01.2009", "200901"), Codes({100, 26}));
}
