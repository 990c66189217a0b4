// The tax-office number check against the built-in lists, and the
// Nordrhein-Westfalen range test.
#include "legacy/BufaNrPruefung.h"

#include "voba/reference/FinanzamtListen.h"

#include <gtest/gtest.h>

#include <string>

TEST(BufaNrPruefung, ListedOfficesAndUnifiedNumbersOfThemAreKnown) {
    struct Fall {
        char const* text;
        int ergebnis;
    };
    Fall const faelle[] = {
        {"9181", 0},          {"9181081508155", 0}, {"2893", 0},   {"1121", 0},
        {"2293", 0},          {"2799", 0},          {"5400", 0},   {"1096", 0},
        {"9181xxxxxxxxx", 0},  // only the first four characters count
        {"9999", -1},         {"0000", -1},         {"2201", -1},  // an office in no list
        {"91x1", -1},          // the two digits before the letter name no office
        {"x181", -1},         {"    ", -1},         {"9181081508155 ", 1},
        {"918", 1},           {"91810", 1},         {"918108150815", 1},
        {"", 1},
    };
    for (Fall const& fall : faelle) EXPECT_EQ(Pruefe_BUFA_Nr(fall.text), fall.ergebnis) << '"' << fall.text << '"';
    EXPECT_EQ(Pruefe_BUFA_Nr(nullptr), BUFA_FALSCHE_LAENGE);
}

TEST(BufaNrPruefung, KindCodesFrom54To64CountOnlyEntriesFlaggedJ) {
    EXPECT_FALSE(vobabasis::nurJEintraege(53));
    EXPECT_TRUE(vobabasis::nurJEintraege(54));
    EXPECT_TRUE(vobabasis::nurJEintraege(64));
    EXPECT_FALSE(vobabasis::nurJEintraege(65));
    EXPECT_FALSE(vobabasis::nurJEintraege(-54));
    // Every entry of the built-in lists is flagged 'J'.
    for (short art : {10, 54, 64, -1, 32767}) EXPECT_EQ(Pruefe_BUFA_Nr_V2("9181", art), BUFA_BEKANNT) << art;
}

// The table behind the check answers as the lookup of the lists does, for
// every four-digit number.
TEST(BufaNrPruefung, AgreesWithTheListLookupForEveryNumber) {
    for (int nummer = 0; nummer < 10000; ++nummer) {
        for (bool const nurJ : {false, true}) {
            bool const inListen = !getFinanzamt(std::to_string(nummer), nurJ).empty();
            ASSERT_EQ(vobabasis::istBekanntesFinanzamt(nummer, nurJ), inListen) << nummer;
        }
    }
    EXPECT_FALSE(vobabasis::istBekanntesFinanzamt(-1, false));
    EXPECT_FALSE(vobabasis::istBekanntesFinanzamt(10000, false));
}

TEST(BufaNrPruefung, DestinationIsTheRangeOfNordrheinWestfalen) {
    for (int nummer : {5000, 5133, 5999}) EXPECT_TRUE(destination(nummer)) << nummer;
    for (int nummer : {4999, 6000, 0, -5000, -5133, 50000}) EXPECT_FALSE(destination(nummer)) << nummer;
}
