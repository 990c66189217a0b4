#include "voba/common/Latin9.h"
#include "vobautil/StringUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

using voba::VobaString;
using namespace voba::literals;

TEST(StringUtil, NumberIsAnOptionalSignAndDigitsOnly) {
    struct Fall {
        char const* text;
        bool numerisch;
    };
    Fall const faelle[] = {
        {"0", true},   {"123", true}, {"010", true}, {"+1", true},   {"-1", true},
        {"", false},   {"+", false},  {"-", false},  {" 1", false},  {"1 ", false},
        {"1a", false}, {"1.5", false}, {"1,5", false}, {"--1", false}, {"\xB2", false},
    };
    for (auto const& fall : faelle) EXPECT_EQ(isNumeric(fall.text), fall.numerisch) << fall.text;
}

TEST(StringUtil, TruthValuesAreAFixedSetOfWords) {
    struct Fall {
        char const* text;
        bool wahr;
    };
    Fall const faelle[] = {
        {"1", true},      {"true", true}, {"TRUE", true},  {"ja", true},   {"J", true},    {"yes", true},
        {"y", true},      {"On", true},   {" ja\r\n", true}, {"0", false}, {"false", false}, {"nein", false},
        {"", false},      {"2", false},   {"jaa", false},  {"t", false},
    };
    for (auto const& fall : faelle) EXPECT_EQ(string2Bool(fall.text), fall.wahr) << fall.text;
}

TEST(StringUtil, ConversionsReadTheLeadingNumberAndClip) {
    struct Fall {
        char const* text;
        int wert;
    };
    Fall const faelle[] = {
        {"42", 42},    {"-7", -7},   {"+7", 7},   {"  12", 12},          {"12abc", 12},
        {"abc", 0},    {"", 0},      {"-", 0},    {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
        {"2147483647", INT_MAX},     {"-2147483648", INT_MIN},
    };
    for (auto const& fall : faelle) EXPECT_EQ(string2Int(fall.text), fall.wert) << fall.text;
    EXPECT_EQ(string2Long("99999999999"), 99999999999L);
}

TEST(StringUtil, NumbersBecomeDecimalTexts) {
    EXPECT_EQ(int2String(0), "0");
    EXPECT_EQ(int2String(-5), "-5");
    EXPECT_EQ(int2String(INT_MIN), "-2147483648");
    EXPECT_EQ(long2String(-99999999999L), "-99999999999");
    EXPECT_EQ(int642String(LLONG_MAX), "9223372036854775807");
}

TEST(StringUtil, FormatNumericFillsWithZerosToTheWidth) {
    struct Fall {
        char const* text;
        int breite;
        char const* ergebnis;
    };
    Fall const faelle[] = {
        {"9", 2, "09"},   {"9", 6, "000009"}, {"123", 2, "123"}, {"123", 3, "123"},
        {"-5", 4, "-005"}, {"", 2, "00"},     {"7", -1, "7"},
        // Beyond the widest width the text comes back as it is.
        {"7", maxFormatNumericBreite + 1, "7"}, {"7", 0x7FFFFFFF, "7"}, {"", 0x7FFFFFFF, ""},
    };
    for (auto const& fall : faelle) EXPECT_EQ(formatNumeric(fall.text, fall.breite), fall.ergebnis) << fall.text;
    EXPECT_EQ(formatNumeric("-7", maxFormatNumericBreite), "-" + std::string(maxFormatNumericBreite - 2, '0') + "7");
}

TEST(StringUtil, CaseMappingCoversLatin9Letters) {
    EXPECT_EQ(tolower("ESt ÄÖÜ Šž Œ Ÿ"_latin9), "est äöü šž œ ÿ"_latin9);
    EXPECT_EQ(toupper("est äöü šž œ ÿ"_latin9), "EST ÄÖÜ ŠŽ Œ Ÿ"_latin9);
    EXPECT_EQ(tolower("ß×"_latin9), "ß×"_latin9);
}

TEST(StringUtil, TrimLeftRightEndsWith) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("xxaxx", "x"), "a");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(left("abc", 2), "ab");
    EXPECT_EQ(left("abc", 5), "abc");
    EXPECT_EQ(left("abc", -1), "");
    EXPECT_EQ(right("abc", 2), "bc");
    EXPECT_EQ(right("abc", 5), "abc");
    EXPECT_TRUE(endsWith("datei.DLL", ".DLL"));
    EXPECT_FALSE(endsWith("datei.DLL", ".dll"));
    EXPECT_FALSE(endsWith("a", "ba"));
}

TEST(StringUtil, ExtractLeftTokenTakesThePieceBeforeTheSeparator) {
    struct Fall {
        char const* rest;
        char const* trenner;
        char const* stueck;
        char const* danach;
    };
    Fall const faelle[] = {
        {"a|b|c", "|", "a", "b|c"}, {"abc", "|", "abc", ""}, {"|b", "|", "", "b"},
        {"a|", "|", "a", ""},       {"a||b", "||", "a", "b"}, {"abc", "", "abc", ""},
        {"", "|", "", ""},
    };
    for (auto const& fall : faelle) {
        VobaString rest(fall.rest);
        EXPECT_EQ(extractLeftToken(rest, fall.trenner), fall.stueck) << fall.rest;
        EXPECT_EQ(rest, fall.danach) << fall.rest;
    }
}

TEST(StringUtil, SplitVersionInfoGivesFourParts) {
    struct Fall {
        char const* text;
        bool vollstaendig;
        char const* teile[4];
    };
    Fall const faelle[] = {
        {"1.2.3.4", true, {"1", "2", "3", "4"}},
        {"1.2", false, {"1", "2", "", ""}},
        {"", false, {"", "", "", ""}},
        {"1.2.3.4.5", true, {"1", "2", "3", "4.5"}},
        {"1..3.", true, {"1", "", "3", ""}},
    };
    for (auto const& fall : faelle) {
        VobaString t[4] = {"x", "x", "x", "x"};
        EXPECT_EQ(splitVersionInfo(fall.text, t[0], t[1], t[2], t[3]), fall.vollstaendig) << fall.text;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i], fall.teile[i]) << fall.text << " " << i;
    }
}

TEST(StringUtil, VkRandGivesLettersAndDigitsOfTheLength) {
    VobaString const text = vkRand(32);
    ASSERT_EQ(text.size(), 32u);
    for (char c : text) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'));
    EXPECT_EQ(vkRand(0), "");
    EXPECT_EQ(vkRand(-3), "");
}
