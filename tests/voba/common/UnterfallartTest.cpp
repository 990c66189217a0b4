#include "voba/common/Unterfallart.h"
#include "voba/common/Unterfallarten.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace voba::unterfallarten;

TEST(Unterfallart, SharedKindsHaveTheirNumbersAndNames) {
    struct Fall {
        Unterfallart const& art;
        std::int32_t id;
        char const* name;
    };
    Fall const faelle[] = {
        {EST, 10, "10"},      {UST, 50, "50"},       {GEWST, 20, "20"},       {GEWSTZERL, 21, "21"},
        {USTVA, 58, "58"},    {LSTA, 64, "64"},      {KST, 30, "30"},         {FEIN, 90, "90"},
        {EUER, 77, "77"},     {KAPESTA, -99, "kapesta"}, {BILANZ, -99, "bilanz"},
    };
    for (auto const& fall : faelle) {
        EXPECT_EQ(fall.art.getId(), fall.id) << fall.name;
        EXPECT_EQ(fall.art.getName(), fall.name);
    }
    EXPECT_EQ(Unterfallart::OHNE_NUMMER, -99);
}

TEST(Unterfallart, TextGivesLowerCaseNameAndNumberWhenNumeric) {
    struct Fall {
        char const* text;
        std::int32_t id;
        char const* name;
    };
    Fall const faelle[] = {
        {"ESt", -99, "est"}, {"10", 10, "10"}, {"010", 10, "010"}, {"BILANZ", -99, "bilanz"},
        {"-5", -5, "-5"},    {"", -99, ""},    {" 10", -99, " 10"},
    };
    for (auto const& fall : faelle) {
        Unterfallart const art(fall.text);
        EXPECT_EQ(art.getId(), fall.id) << fall.text;
        EXPECT_EQ(art.getName(), fall.name) << fall.text;
    }
    EXPECT_EQ(Unterfallart(-99).getName(), "-99");
    EXPECT_EQ(Unterfallart(-99).getId(), Unterfallart::OHNE_NUMMER);
}

TEST(Unterfallart, KindsCompareByNumberUnlessOneHasNone) {
    struct Fall {
        Unterfallart links;
        Unterfallart rechts;
        int ergebnis;
    };
    std::vector<Fall> const faelle = {
        {Unterfallart("ESt"), EST, 1},       // "est" against "10": by name
        {Unterfallart("10"), EST, 0},
        {Unterfallart("010"), EST, 0},       // same number, other name
        {Unterfallart("BILANZ"), BILANZ, 0},
        {Unterfallart(-99), EST, -1},        // "-99" against "10", by name
        {USTVA, Unterfallart(58), 0},
        {BILANZ, KAPESTA, -1},
        {EST, BILANZ, -1},                   // "10" < "bilanz": digits before letters
        {Unterfallart(9), EST, -1},          // by number, not by the text "9"
        {Unterfallart("bil"), BILANZ, -1},   // a prefix is the smaller name
        {Unterfallart("\xE4"), Unterfallart("z"), 1},  // bytes compare as unsigned characters
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        auto const& fall = faelle[i];
        EXPECT_EQ(fall.links.compare(fall.rechts), fall.ergebnis) << i;
        EXPECT_EQ(fall.rechts.compare(fall.links), -fall.ergebnis) << i;
    }
}

TEST(Unterfallart, NumberedKindsSortByNumber) {
    std::vector<Unterfallart> const folge = {EST, GEWST, KST, UST, USTVA, LSTA, EUER, FEIN};
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) EXPECT_LT(folge[i].compare(folge[i + 1]), 0);
    EXPECT_LT(BILANZ.compare(KAPESTA), 0);
}

TEST(Unterfallart, WorksAsKeyOfAnOrderedMap) {
    std::map<Unterfallart, int> karte;
    karte[EST] = 1;
    karte[Unterfallart("010")] = 2;
    karte[BILANZ] = 3;
    EXPECT_EQ(karte.size(), 2u);
    EXPECT_EQ(karte.at(Unterfallart(10)), 2);
    EXPECT_EQ(karte.at(Unterfallart("Bilanz")), 3);
}
