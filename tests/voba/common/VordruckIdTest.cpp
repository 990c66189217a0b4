#include "voba/common/VobaHashmap.h"
#include "voba/common/VordruckId.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using voba::VobaString;

TEST(VordruckId, EveryListedNameFindsItselfAtItsIndex) {
    std::vector<std::string> const namen = {
        "34a_EF", "34a_EM", "A", "AE", "AUS", "AUS_EF_R", "AUS_EF_V", "AUS_EM_R", "AUS_EM_V", "AV",
        "ESt1A", "ESt1A_U", "ESt1B", "EUER", "FB", "FE1_B", "FE1_G", "FE2_B", "FE2_G", "FE3_B",
        "FE3_G", "FE4_B", "FE4_G", "FE-AUS1_B", "FE-AUS1_G", "FE-AUS2_B", "FE-AUS2_G", "FE-K1_B", "FE-K1_G", "FE-K2_B",
        "FE-K2_G", "FE-KAP_B", "FE-KAP_G", "FE-KBK", "Forstwirt", "FW", "G", "GewSt1A", "GewSt1D_A", "GewSt1D_B",
        "GewSt1D_G", "GewSt1D_S", "GSE", "KAP", "Kinder", "KSO", "KSt1A", "KSt1F", "KSt1F2728", "L",
        "LSt1A", "LW", "N", "N_GRE_EF", "N_GRE_EM", "ORG", "R", "S", "SO", "St",
        "UN", "UR", "USt1A", "USt1H", "USt2A", "V", "V_Z", "VA", "WA", "WB",
    };
    ASSERT_EQ(namen.size(), 70U);
    for (std::size_t i = 0; i < namen.size(); ++i) {
        VordruckId const id{VobaString(namen[i])};
        EXPECT_EQ(id.getName(), namen[i]);
        EXPECT_EQ(id.getIndex(), static_cast<std::int32_t>(i)) << namen[i];
        EXPECT_TRUE(id.isBekannt()) << namen[i];
    }
}

TEST(VordruckId, NamesMatchRegardlessOfCaseAndPunctuation) {
    struct Fall {
        char const* text;
        char const* name;
        std::int32_t index;
        bool bekannt;
    };
    std::vector<Fall> const faelle = {
        {"34a-ef", "34a_EF", 0, true},
        {"34A_EF", "34a_EF", 0, true},
        {"34a.ef", "34a_EF", 0, true},
        {"34a\xE4" "ef", "34a_EF", 0, true},
        {"fe aus1 b", "FE-AUS1_B", 23, true},
        {"FE_AUS1-B", "FE-AUS1_B", 23, true},
        {"ESt1A", "ESt1A", 10, true},
        {"ESt1A_U", "ESt1A_U", 11, true},
        {"kinder", "Kinder", 44, true},
        {"KINDER", "Kinder", 44, true},
        {"ust2a", "USt2A", 64, true},
        {"v z", "V_Z", 66, true},
        {"ESt1A ", "ESt1A ", 0, false},
        {"34aXEF", "34aXEF", 0, false},
        {"FE-AUS1", "FE-AUS1", 0, false},
        {"", "", 0, false},
        {"Anlage XY", "Anlage XY", 0, false},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.text);
        VordruckId const id(fall.text);
        EXPECT_EQ(id.getName(), fall.name);
        EXPECT_EQ(id.getIndex(), fall.index);
        EXPECT_EQ(id.isBekannt(), fall.bekannt);
        EXPECT_EQ(VordruckId(VobaString(fall.text)).getName(), fall.name);
    }
}

TEST(VordruckId, TextFormStopsAtTheFirstNul) {
    char const text[] = "KAP\0X";
    VordruckId const id(text);
    EXPECT_EQ(id.getName(), "KAP");
    EXPECT_EQ(id.getIndex(), 43);
}

TEST(VordruckId, AStringWithANulNamesNoListedForm) {
    for (VobaString const& text : {VobaString("N\0zz", 4), VobaString("KAP\0X", 5), VobaString("N\0", 2),
                                  VobaString("34a\0EF", 6), VobaString("\0", 1)}) {
        VordruckId const id(text);
        EXPECT_FALSE(id.isBekannt()) << id.getName();
        EXPECT_EQ(id.getIndex(), 0);
        EXPECT_EQ(id.getName(), text);
        EXPECT_FALSE(id == VordruckId("N"));
    }
}

TEST(VordruckId, SetStringWertReplacesAllThreeFields) {
    VordruckId id("Kinder");
    id.setStringWert("Anlage XY");
    EXPECT_EQ(id.getName(), "Anlage XY");
    EXPECT_EQ(id.getIndex(), 0);
    EXPECT_FALSE(id.isBekannt());
    id.setStringWert("wb");
    EXPECT_EQ(id.getName(), "WB");
    EXPECT_EQ(id.getIndex(), 69);
    EXPECT_TRUE(id.isBekannt());

    VordruckId const leer;
    EXPECT_EQ(leer.getName(), "");
    EXPECT_EQ(leer.getIndex(), 0);
    EXPECT_FALSE(leer.isBekannt());
}

TEST(VordruckId, UnlistedIdentifiersAreAllEqualButNeverEqualAListedOne) {
    struct Fall {
        char const* a;
        char const* b;
        bool gleich;
    };
    std::vector<Fall> const faelle = {
        {"kinder", "KINDER", true},  {"Anlage XY", "Anlage Z", true}, {"Anlage XY", "34a_EF", false},
        {"34a_EF", "34a_EM", false}, {"", "Anlage XY", true},         {"", "34a_EF", false},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::string(fall.a) + " / " + fall.b);
        EXPECT_EQ(VordruckId(fall.a) == VordruckId(fall.b), fall.gleich);
        EXPECT_EQ(VordruckId(fall.b) == VordruckId(fall.a), fall.gleich);
    }
}

TEST(VordruckId, HashIsTheIndexAndUnlistedNamesAreOneKeyOfAFormMap) {
    VordruckId const hash;
    EXPECT_EQ(hash(VordruckId("WB")), 69U);
    EXPECT_EQ(hash(VordruckId("Anlage XY")), 0U);

    voba::common::VobaHashmap<VordruckId, int, VordruckId> map;
    map[VordruckId("Anlage XY")] = 1;
    map[VordruckId("Anlage Z")] += 1;
    map[VordruckId("34a_EF")] = 5;
    map[VordruckId("kinder")] = 7;
    map[VordruckId("KINDER")] += 1;
    EXPECT_EQ(map.size(), 3U);
    EXPECT_EQ(map[VordruckId("Anlage Q")], 2);
    EXPECT_EQ(map[VordruckId("34a-ef")], 5);
    EXPECT_EQ(map[VordruckId("Kinder")], 8);
}
