#include "voba/common/Latin9.h"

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
