// The printed form of a unified tax number per Land.
#include "legacy/SteuernummerDruckform.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

struct Fall {
    char const* einheitlich;
    char const* gedruckt;
};

}  // namespace

TEST(SteuernummerDruckform, EveryLandPrintsItsOwnForm) {
    Fall const faelle[] = {
        {"1010081508182", "010/815/08182"}, {"1121081508150", "21/815/08150"},  {"2129081508158", "29 815 08158"},
        {"2293081508150", "93/815/08150"},  {"2324081508151", "24/815/08151"},  {"2475081508152", "75 815 08152"},
        {"2613081508153", "013 815 08153"}, {"2722081508154", "22/815/0815/4"}, {"2893081508152", "93815/08152"},
        {"3048081508155", "048/815/08155"}, {"3102081508151", "102/815/08151"}, {"3202012312348", "202/123/12348"},
        {"4079081508151", "079/815/08151"}, {"4151081508156", "151/815/08156"}, {"5133081508159", "133/8150/8159"},
        {"5233081508159", "233/8150/8159"}, {"5624081508159", "624/8150/8159"}, {"9181081508155", "181/815/08155"},
        {"9201081508155", "201/815/08155"},
    };
    for (Fall const& fall : faelle) {
        std::array<char, 32> puffer;
        puffer.fill('#');
        EXPECT_EQ(Format_StNr(fall.einheitlich, puffer.data()), puffer.data());
        EXPECT_STREQ(puffer.data(), fall.gedruckt) << fall.einheitlich;
        // The first 14 bytes are cleared, nothing after them is touched.
        for (std::size_t pos = std::string(fall.gedruckt).size(); pos < DRUCKFORM_GROESSE; ++pos) {
            EXPECT_EQ(puffer[pos], '\0') << fall.einheitlich << " at " << pos;
        }
        EXPECT_EQ(puffer[DRUCKFORM_GROESSE], '#');
    }
}

TEST(SteuernummerDruckform, SaarlandPrintsTheShortFormWithoutCheckDigit) {
    for (char const* einheitlich : {"101008150818", "101008150818_", "101008150818 ", "101008150818x"}) {
        std::array<char, DRUCKFORM_GROESSE> puffer;
        EXPECT_STREQ(Format_StNr(einheitlich, puffer.data()), "10 815 0818") << '"' << einheitlich << '"';
    }
}

TEST(SteuernummerDruckform, CharactersAreCopiedUnchecked) {
    Fall const faelle[] = {{"101800851(__", "18 085 1(__"}, {"91a1b815c815d", "1a1/815/c815d"}};
    for (Fall const& fall : faelle) {
        std::array<char, DRUCKFORM_GROESSE> puffer;
        EXPECT_EQ(Format_StNr_n(fall.einheitlich, puffer.data(), puffer.size()), DRUCKFORM_GESCHRIEBEN);
        EXPECT_STREQ(puffer.data(), fall.gedruckt) << fall.einheitlich;
    }
}

TEST(SteuernummerDruckform, TextsWithoutAFormGiveTheEmptyText) {
    for (char const* einheitlich : {"0910081508155", "9981081508155", "2581081508155", "5781081508155", "x181081508155",
                                    "", "9", "918108150815", "212908150815", static_cast<char const*>(nullptr)}) {
        std::array<char, DRUCKFORM_GROESSE> puffer;
        puffer.fill('#');
        EXPECT_EQ(Format_StNr_n(einheitlich, puffer.data(), puffer.size()), DRUCKFORM_OHNE_FORM);
        for (char const zeichen : puffer) EXPECT_EQ(zeichen, '\0');
    }
}

TEST(SteuernummerDruckform, SizedFormRefusesABufferTooSmallForTheForm) {
    std::array<char, 32> puffer;
    puffer.fill('#');
    EXPECT_EQ(Format_StNr_n("9181081508155", puffer.data(), 13), DRUCKFORM_ABGEWIESEN);
    EXPECT_EQ(puffer[0], '#');
    EXPECT_EQ(Format_StNr_n("9181081508155", nullptr, 14), DRUCKFORM_ABGEWIESEN);
    EXPECT_EQ(Format_StNr_n("2893081508152", puffer.data(), 12), DRUCKFORM_GESCHRIEBEN);
    EXPECT_STREQ(puffer.data(), "93815/08152");
    EXPECT_EQ(puffer[12], '#');
    EXPECT_EQ(Format_StNr_n("", puffer.data(), 0), DRUCKFORM_ABGEWIESEN);
}
