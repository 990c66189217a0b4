#include "voba/print/VorlagenMuster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using voba::print::VorlagenMuster;

TEST(VorlagenMuster, GivesTheGroupOfTheFirstMatchOrAnEmptyText) {
    VorlagenMuster const dateiName("(.*?)_(.*?)\\.(.*)");
    VorlagenMuster const entweder("(a)|(b)");
    struct Fall {
        VorlagenMuster const& muster;
        char const* text;
        int gruppe;
        char const* erwartet;
    };
    std::vector<Fall> const faelle = {
        {dateiName, "2009_10.alt.xml", 1, "2009"},
        {dateiName, "2009_10.alt.xml", 2, "10"},
        {dateiName, "2009_10.alt.xml", 3, "alt.xml"},
        {dateiName, "2009_10.alt.xml", 0, "2009_10.alt.xml"},
        {dateiName, "a_b_c.xml", 2, "b_c"},
        {dateiName, "readme.xml", 1, ""},
        {dateiName, "2009_10.xml", 4, ""},
        {dateiName, "2009_10.xml", -1, ""},
        {dateiName, nullptr, 1, ""},
        {entweder, "b", 1, ""},
        {entweder, "b", 2, "b"},
    };
    for (auto const& fall : faelle) {
        EXPECT_EQ(fall.muster.extractPattern(fall.text, fall.gruppe), fall.erwartet)
            << (fall.text != nullptr ? fall.text : "(null)") << " group " << fall.gruppe;
    }
}

TEST(VorlagenMuster, DotMatchesLineBreaksAndTheLastOccurrenceWins) {
    VorlagenMuster const version(".*produktversion=\"(.*?)\".*");
    EXPECT_EQ(version.extractPattern("<a\nproduktversion=\"1\"\n produktversion=\"2\" x=\"3\">", 1), "2");
    EXPECT_EQ(version.extractPattern("produktversion='1'", 1), "");
}

TEST(VorlagenMuster, TheTextStopsAtItsZeroUnlessALengthIsGiven) {
    VorlagenMuster const version(".*produktversion=\"(.*?)\".*");
    std::string const text("<a\0 produktversion=\"4\">", 23);
    EXPECT_EQ(version.extractPattern(text.c_str(), 1), "");
    EXPECT_EQ(version.extractPattern(text.data(), text.size(), 1), "4");
}
