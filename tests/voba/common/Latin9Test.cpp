#include "voba/common/Latin9.h"
#include "voba/common/Latin9Codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace voba::literals;

TEST(Latin9, LiteralsBecomeOneBytePerCharacter) {
    struct Fall {
        char const* latin9;
        std::string bytes;
    };
    Fall const faelle[] = {
        {"Ungültige String Länge"_latin9, "Ung\xFCltige String L\xE4nge"},
        {"Baden-Württemberg"_latin9, "Baden-W\xFCrttemberg"},
        {"Straße"_latin9, "Stra\xDF" "e"},
        {"ÄÖÜäöü"_latin9, "\xC4\xD6\xDC\xE4\xF6\xFC"},
        {"€ Šš Žž Œœ Ÿ"_latin9, "\xA4 \xA6\xA8 \xB4\xB8 \xBC\xBD \xBE"},
        {"plain"_latin9, "plain"},
    };
    for (auto const& fall : faelle) EXPECT_EQ(std::string(fall.latin9), fall.bytes);
    EXPECT_EQ(std::strlen("Ungültige String Länge"_latin9), 22u);
    EXPECT_EQ(std::strlen("Baden-Württemberg"_latin9), 17u);
}

TEST(Latin9, Utf8ReadsOnlyWellFormedShortestSequences) {
    struct Fall {
        std::string utf8;
        char32_t codePoint;  // with length 0: refused
        std::size_t length;
    };
    Fall const faelle[] = {
        {"/", U'/', 1},
        {"\xC3\xBC", U'\u00FC', 2},
        {"\xE2\x82\xAC", U'\u20AC', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
        {"\xC2\x80", U'\u0080', 2},
        {"\xE0\xA0\x80", U'\u0800', 3},
        {"\xF0\x90\x80\x80", U'\U00010000', 4},
        // Overlong forms: '/' and NUL in two bytes, and longer than needed.
        {"\xC0\xAF", 0, 0},
        {"\xC0\x80", 0, 0},
        {"\xC1\xBF", 0, 0},
        {"\xE0\x80\xAF", 0, 0},
        {"\xE0\x9F\xBF", 0, 0},
        {"\xF0\x80\x80\xAF", 0, 0},
        {"\xF0\x8F\xBF\xBF", 0, 0},
        // Surrogates, beyond U+10FFFF, broken and cut-off sequences.
        {"\xED\xA0\x80", 0, 0},
        {"\xED\xBF\xBF", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},
        {"\xF8\x88\x80\x80\x80", 0, 0},
        {"\x80", 0, 0},
        {"\xC3(", 0, 0},
        {"\xE2\x82", 0, 0},
    };
    for (auto const& fall : faelle) {
        voba::latin9::Utf8Character const zeichen = voba::latin9::readUtf8(fall.utf8.data(), fall.utf8.size(), 0);
        EXPECT_EQ(zeichen.length, fall.length) << testing::PrintToString(fall.utf8);
        if (fall.length != 0) {
            EXPECT_EQ(zeichen.codePoint, fall.codePoint) << testing::PrintToString(fall.utf8);
        }
    }
}
