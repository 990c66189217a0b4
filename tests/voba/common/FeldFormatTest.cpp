/*
 * Checks field formats that are named by a single letter. The letter fixes a category (0 other, 1
 * number, 2 date, 3 text, 4 for 'C'), the decimal places and the range of admissible numbers.
 * pruefeFormat joins these for a raw text: 0 means accepted, 1 means the text is not of the
 * expected kind, 2 means the kind fits but the letter does not admit the value. The tests go the
 * same way, from letter to category, then to number ranges and finally to whole texts, where 'T'
 * also depends on the period.
 */
#include "voba/common/FeldFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using voba::VobaString;

TEST(FeldFormat, CategoryFollowsTheLetterAndCaseMatters) {
    // Goes through every value a char can hold, so that a letter added to a category by mistake,
    // including one beyond ASCII, is noticed.
    for (int code = 0; code < 256; ++code) {
        char const letter = static_cast<char>(code);
        std::int32_t erwartet = FeldFormat::SONSTIGES;
        // strchr also finds the terminating zero of the string, so without the first condition
        // code 0 would match all three lists and end up expected as TEXT.
        if (letter != '\0' && std::strchr("UGMNO%PRSFVK", letter) != nullptr) erwartet = FeldFormat::ZAHL;
        if (letter != '\0' && std::strchr("ZBTDEL", letter) != nullptr) erwartet = FeldFormat::DATUM;
        if (letter != '\0' && std::strchr("JYX", letter) != nullptr) erwartet = FeldFormat::TEXT;
        if (letter == 'C') erwartet = FeldFormat::TEXT_C;
        FeldFormat const format(letter);
        EXPECT_EQ(format.getFormat(), letter);
        EXPECT_EQ(format.getFormatTyp(), erwartet) << "letter code " << code;
    }
}

TEST(FeldFormat, DecimalPlacesAndTextFormatsByLetter) {
    struct Fall {
        char letter;
        std::int32_t typ;
        int stellen;
        bool text;
    };
    // -1 stands for "no decimal places apply" and goes with each letter that is no number format,
    // while 0 is a real answer for number letters such as 'U'. Lower-case 'c' and 'p' fall into
    // category 0 although 'C' and 'P' are known.
    std::vector<Fall> const faelle = {
        {'%', 1, 2, false}, {'P', 1, 2, false}, {'R', 1, 2, false}, {'S', 1, 2, false},
        {'F', 1, 4, false}, {'V', 1, 4, false}, {'U', 1, 0, false}, {'G', 1, 0, false},
        {'M', 1, 0, false}, {'N', 1, 0, false}, {'O', 1, 0, false}, {'K', 1, 0, false},
        {'T', 2, -1, false}, {'X', 3, -1, true},  {'J', 3, -1, true},  {'C', 4, -1, true},
        {'c', 0, -1, false}, {' ', 0, -1, false}, {'\0', 0, -1, false}, {'p', 0, -1, false},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::string("letter ") + fall.letter);
        FeldFormat const format(fall.letter);
        EXPECT_EQ(format.getFormatTyp(), fall.typ);
        EXPECT_EQ(format.getAnzahlDecimalStellen(), fall.stellen);
        EXPECT_EQ(format.isStringFormat(), fall.text);
    }
}

TEST(FeldFormat, TextOfOneCharacterGivesItsLetterAnyOtherTheBlank) {
    struct Fall {
        VobaString text;
        char letter;
        std::int32_t typ;
        int stellen;
    };
    // Only the length decides whether the text is taken as a letter: "Z " has two characters and
    // becomes the blank, although it begins with a valid letter. The explicit length 1 is needed
    // for the zero character, since a plain literal would be read as empty; that character is then
    // kept and not replaced by the blank.
    std::vector<Fall> const faelle = {
        {"P", 'P', 1, 2},  {"F", 'F', 1, 4}, {"C", 'C', 4, -1}, {"", ' ', 0, -1},
        {"PP", ' ', 0, -1}, {"Z ", ' ', 0, -1},  {VobaString("\0", 1), '\0', 0, -1},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::string("text \"") + fall.text + "\"");
        FeldFormat const format{fall.text};
        EXPECT_EQ(format.getFormat(), fall.letter);
        EXPECT_EQ(format.getFormatTyp(), fall.typ);
        EXPECT_EQ(format.getAnzahlDecimalStellen(), fall.stellen);
    }
    FeldFormat const standard;
    EXPECT_EQ(standard.getFormat(), ' ');
    EXPECT_EQ(standard.getFormatTyp(), 0);
    FeldFormat kopie('X');
    // The category has to move along with the letter: 'X' is category 3, and after the assignment
    // the object must answer 1.
    kopie = FeldFormat('P');
    EXPECT_EQ(kopie.getFormat(), 'P');
    EXPECT_EQ(kopie.getFormatTyp(), 1);
}

TEST(FeldFormat, RangeOfEachNumberLetter) {
    struct Fall {
        char letter;
        VobaNumber zahl;
        bool gueltig;
    };
    // The second argument is the denominator, so VobaNumber(13, 2) is 6.5. 'K' takes 1 to 12
    // including fractions in between: 6.5 passes, 0.5 and 12.5 do not. '%', 'F' and 'U' accept
    // zero but no negative number, 'G' needs more than zero, and 'M' refuses just zero, so -3
    // passes. A denominator of 0 gives the undefined number.
    std::vector<Fall> const faelle = {
        {'K', VobaNumber(1), true},      {'K', VobaNumber(12), true},     {'K', VobaNumber(13, 2), true},
        {'K', VobaNumber(0), false},     {'K', VobaNumber(1, 2), false},  {'K', VobaNumber(25, 2), false},
        {'%', VobaNumber(0), true},      {'%', VobaNumber(-1, 100), false}, {'F', VobaNumber(0, 100), true},
        {'U', VobaNumber(5), true},      {'U', VobaNumber(-5), false},
        {'G', VobaNumber(0), false},     {'G', VobaNumber(1, 100), true}, {'R', VobaNumber(-1), false},
        {'M', VobaNumber(0, 100), false}, {'M', VobaNumber(0), false},    {'M', VobaNumber(-3), true},
        {'S', VobaNumber(1, 4), true},
        {'N', VobaNumber(-7), true},     {'O', VobaNumber(0), true},      {'P', VobaNumber(-1, 3), true},
        {'V', VobaNumber(123456, 10000), true},
        // The undefined number suits no letter.
        {'%', VobaNumber(1, 0), false},  {'F', VobaNumber::undefined, false}, {'U', VobaNumber(1, 0), false},
        {'G', VobaNumber(1, 0), false},  {'M', VobaNumber(1, 0), false},  {'S', VobaNumber::undefined, false},
        {'K', VobaNumber(1, 0), false},  {'N', VobaNumber(1, 0), false},  {'O', VobaNumber::undefined, false},
        {'P', VobaNumber(1, 0), false},  {'V', VobaNumber(1, 0), false},
        // Formats that are no number formats accept nothing.
        {'T', VobaNumber(1), false},     {'X', VobaNumber(1), false},     {'C', VobaNumber(1), false},
        {' ', VobaNumber(1), false},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::string("letter ") + fall.letter + ", number " + std::string(fall.zahl.toString()));
        EXPECT_EQ(FeldFormat(fall.letter).isGueltigeZahl(fall.zahl), fall.gueltig);
    }
}

TEST(FeldFormat, PruefeFormatAnswersKindAndAdmissibility) {
    // All rows share this period, but it matters only to 'T', whose text has no year of its own.
    Veranlagungszeitraum const jahr2009(2009, "YYYY");
    struct Fall {
        char letter;
        char const* wert;
        int ergebnis;
    };
    // The difference between 1 and 2 shows with 'G': "abc" is no number and gives 1, "0" is a
    // number outside the range and gives 2. The date rows know only 0 and 1, so an impossible day
    // such as 31.02.2000 answers the same as a wrong pattern. For ranges the order counts as well:
    // "31.12.-01.01." fails because the end lies before the start.
    std::vector<Fall> const faelle = {
        // Numbers: the utility library decides what is numeric, the letter what is admissible.
        {'G', "5", 0},
        {'G', "0", 2},
        {'G', "-3", 2},
        {'U', "+7", 0},
        {'K', "13", 2},
        {'K', "12", 0},
        {'G', "12,5", 1},
        {'G', "abc", 1},
        {'G', "", 1},
        {'N', " 5", 1},
        // Dates.
        {'E', "29.02.2008", 0},
        {'E', "29.02.2009", 1},
        {'E', "2009-02-01", 1},
        {'T', "15.06.", 0},
        {'T', "29.02.", 1},  // 2009 is a common year
        {'T', "15.06.2009", 1},
        {'D', "01.01.2000", 0},
        {'D', "31.02.2000", 1},
        {'D', "01.01.9999", 1},
        {'L', "06.2009", 0},
        {'L', "13.2009", 1},
        {'B', "01.01.2009-31.12.2009", 0},
        {'B', "01.01.2008-31.12.2008", 0},  // B is asked without the period
        {'B', "01.01.2008-31.12.2009", 1},
        {'B', "31.12.2009-01.01.2009", 1},
        {'Z', "01.01.-31.12.", 0},
        {'Z', "31.12.-01.01.", 1},
        {'Z', "01.01.2008-31.12.2009", 1},
        // Texts.
        {'Y', "2", 0},
        {'Y', "1", 0},
        {'Y', "3", 2},
        {'Y', "12", 1},
        {'J', "1", 0},
        {'J', "2", 2},
        {'J', "", 1},
        {'X', "X", 0},
        {'X', "x", 2},
        // 'C' admits everything, category 0 nothing.
        {'C', "", 0},
        {'C', "beliebig", 0},
        {'c', "1", 1},
        {' ', "", 1},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::string("letter ") + fall.letter + ", value " + fall.wert);
        EXPECT_EQ(FeldFormat(fall.letter).pruefeFormat(fall.wert, jahr2009), fall.ergebnis);
    }
}

TEST(FeldFormat, DayOfYearIsCheckedAgainstTheTextOfThePeriod) {
    struct Fall {
        Veranlagungszeitraum zeitraum;
        char const* wert;
        int ergebnis;
    };
    // The same text "29.02." passes for 2008, a leap year, and fails for 2009. "30.02." fails even
    // in the leap year, so the day is really checked against the calendar.
    std::vector<Fall> const faelle = {
        {Veranlagungszeitraum(2008, "YYYY"), "29.02.", 0},
        {Veranlagungszeitraum(2009, "YYYY"), "29.02.", 1},
        {Veranlagungszeitraum(2008, "YYYY"), "30.02.", 1},
    };
    FeldFormat const tagImJahr('T');
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::string(fall.zeitraum.getZeitraumText()) + " " + fall.wert);
        EXPECT_EQ(tagImJahr.pruefeFormat(fall.wert, fall.zeitraum), fall.ergebnis);
    }
    // No other date letter looks at the period.
    EXPECT_EQ(FeldFormat('E').pruefeFormat("29.02.2008", Veranlagungszeitraum(2009, "YYYY")), 0);
}
