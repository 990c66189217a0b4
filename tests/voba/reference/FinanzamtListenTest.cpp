/*
 * Checks how a tax office number given as text is turned into a name. The search goes through the
 * test list first and then through the list that belongs to the number's leading digits, and the
 * global functions must hand out the very lists of the namespace. The built-in lists are used for
 * whole lookups, while a small list made for the purpose shows the flag filter and the end of a
 * scan.
 */
#include "voba/reference/FinanzamtListen.h"

#include "voba/common/Latin9.h"
#include "voba/reference/FinanzamtData.h"

#include <gtest/gtest.h>

using namespace voba::literals;

TEST(FinanzamtListen, GlobalAccessorsGiveTheListsOfTheNamespace) {
    EXPECT_EQ(getFATestList(), voba::finanzaemter::getFATestList());
    EXPECT_EQ(getFALandList(), voba::finanzaemter::getFALandList());
    for (int prefix : {10, 28, 53, 92, 54, 12, 9, 93, 0, -1}) {
        EXPECT_EQ(getFASubList(prefix), voba::finanzaemter::getFASubList(prefix)) << prefix;
    }
    // For these prefixes null is the required answer, so whoever scans a sub list has to test the
    // pointer first.
    for (int prefix : {54, 12, 9, 93, 0, -1}) EXPECT_EQ(getFASubList(prefix), nullptr) << prefix;
}

TEST(FinanzamtListen, NameOfANumberComesFromTheTestListFirstThenFromItsLand) {
    struct Fall {
        char const* text;
        char const* name;
    };
    // Leading white space, a plus sign and zeros are passed over and reading ends at the first
    // other character, so " 1010abc" counts as 1010. 5400 has to come from the test list, as
    // prefix 54 has no list of its own.
    for (Fall const& fall : {
             Fall{"1010", "Finanzamt Saarlouis"},
             Fall{" 1010abc", "Finanzamt Saarlouis"},
             Fall{"\t\n 1010", "Finanzamt Saarlouis"},
             Fall{"01010", "Finanzamt Saarlouis"},
             Fall{"+1010", "Finanzamt Saarlouis"},
             Fall{"1096", "Testfinanzamt Saarland"},
             Fall{"5400", "Testfinanzamt Nordrhein-Westfalen -5400-"},
             Fall{"9180", "Schulungsfinanzamt München (München II und ZFA)"_latin9},
             Fall{"9259", "Finanzamt Zeil am Main mit Außenstelle Ebern"_latin9},
             // An office of the table that stands in no list.
             Fall{"1055", ""},
             Fall{"", ""},
             Fall{"abc", ""},
             Fall{"0", ""},
             Fall{"101", ""},
             Fall{"-1010", ""},
             // 1010 + 2^32 and 1010 + 2^16: a number out of range names no
             // office, it does not wrap onto 1010.
             Fall{"4294968306", ""},
             Fall{"66546", ""},
             Fall{"2147483648", ""},
             Fall{"-2147483649", ""},
             Fall{"99999999999999999999999", ""},
         }) {
        EXPECT_EQ(getFinanzamt(fall.text, false), fall.name) << fall.text;
        EXPECT_EQ(getFinanzamt(fall.text, true), fall.name) << fall.text;
    }
}

TEST(FinanzamtListen, OnlyJFlagMakesNoDifferenceOnTheBuiltInLists) {
    for (int nummer = 1000; nummer <= 9999; ++nummer) {
        voba::VobaString const text(std::to_string(nummer));
        ASSERT_EQ(getFinanzamt(text, true), getFinanzamt(text, false)) << nummer;
    }
}

TEST(FinanzamtListen, ScanWithOnlyJPassesOverOtherFlags) {
    // 2801 stands twice with different flags, and the entry numbered 0 ends the list, so 2803
    // behind it must stay unfound.
    _FAListe const liste[] = {
        {2801, "erster", 'N'}, {2802, "zweiter", 'J'}, {2801, "dritter", 'J'}, {0, "-", '-'}, {2803, "hinter", 'J'}};
    EXPECT_STREQ(voba::finanzaemter::sucheEintrag(liste, 2801, false)->name, "erster");
    EXPECT_STREQ(voba::finanzaemter::sucheEintrag(liste, 2801, true)->name, "dritter");
    EXPECT_EQ(voba::finanzaemter::sucheEintrag(liste, 2803, false), nullptr);
    EXPECT_EQ(voba::finanzaemter::sucheEintrag(liste, 0, false), nullptr);
    // 2801 + 65536 is 68337, which cut to 16 bits would be 2801 again; null shows that the full
    // number is compared.
    EXPECT_EQ(voba::finanzaemter::sucheEintrag(liste, 2801 + 65536, false), nullptr);
}

TEST(FinanzamtListen, CheckTestFinanzamtKnowsOnlyTheTestList) {
    struct Fall {
        char const* text;
        int ergebnis;
    };
    for (Fall const& fall : {Fall{"2749", 1}, Fall{"9180", 1}, Fall{" 5624x", 1}, Fall{"1010", 0}, Fall{"0", 0},
                             Fall{"", 0}, Fall{"4294969045", 0}, Fall{"-2749", 0}}) {
        voba::VobaString text(fall.text);
        EXPECT_EQ(checkTestFinanzamt(text), fall.ergebnis) << fall.text;
        // The text goes in as a modifiable object, so the call is also held to leaving it as it
        // was.
        EXPECT_EQ(text, fall.text);
    }
}
