/*
 * Checks two separate mappings from a Land number, one to a state id and one to a short name,
 * together with the value type that carries the id. The two mappings differ on purpose-built rows:
 * 5 and 9 have a short name but id 0, while 55 and 56 have id 10 but no short name. The other
 * tests cover ids that are taken over without a range check, and the names and office lists, which
 * come back empty however the state was obtained.
 */
#include "voba/common/Bundesland.h"

#include <gtest/gtest.h>

using voba::common::Bundesland;

TEST(Bundesland, LandNumberGivesItsState) {
    struct Fall {
        int landesNr;
        int id;
    };
    // Several numbers may share one id: 51 to 56 all give 10, and 91 and 92 both give 2. Zero,
    // negative and longer numbers fall back to id 0 rather than failing; 2300 is not cut down to
    // 23.
    for (Fall const& fall : {Fall{10, 12}, Fall{11, 3}, Fall{21, 15}, Fall{22, 6}, Fall{23, 9}, Fall{24, 5},
                             Fall{26, 7}, Fall{27, 11}, Fall{28, 1}, Fall{30, 4}, Fall{31, 14}, Fall{32, 13},
                             Fall{40, 8}, Fall{41, 16}, Fall{51, 10}, Fall{52, 10}, Fall{53, 10}, Fall{54, 10},
                             Fall{55, 10}, Fall{56, 10}, Fall{91, 2}, Fall{92, 2},
                             // numbers that name no state
                             Fall{5, 0}, Fall{9, 0}, Fall{0, 0}, Fall{-23, 0}, Fall{2300, 0}, Fall{25, 0},
                             Fall{57, 0}, Fall{93, 0}}) {
        EXPECT_EQ(Bundesland::getByLandesNr(fall.landesNr).getId(), fall.id) << fall.landesNr;
    }
}

TEST(Bundesland, ShortNameFollowsItsOwnTable) {
    struct Fall {
        int landesNr;
        char const* kurzName;
    };
    for (Fall const& fall : {Fall{5, "NW"}, Fall{9, "BY"}, Fall{10, "SL"}, Fall{11, "BE"}, Fall{21, "SH"},
                             Fall{22, "HH"}, Fall{23, "ND"}, Fall{24, "HB"}, Fall{26, "HE"}, Fall{27, "RP"},
                             Fall{28, "BW"}, Fall{30, "BB"}, Fall{31, "ST"}, Fall{32, "SN"}, Fall{40, "MV"},
                             Fall{41, "TH"}, Fall{51, "NW"}, Fall{52, "NW"}, Fall{53, "NW"}, Fall{54, "NW"},
                             Fall{91, "BY"}, Fall{92, "BY"},
                             // no short name
                             Fall{55, ""}, Fall{56, ""}, Fall{0, ""}, Fall{100, ""}, Fall{-28, ""}}) {
        voba::VobaString const kurzName = Bundesland::getBundeslandKurznameByLandesnummer(fall.landesNr);
        EXPECT_EQ(kurzName, fall.kurzName) << fall.landesNr;
        // This holds for the empty result as well, so the returned string needs room for four
        // characters whatever its length.
        EXPECT_GE(kurzName.capacity(), 4U);
    }
}

TEST(Bundesland, IdsAreStoredUncheckedAndCompared) {
    // 17 is above 16, the highest id the number table yields; the cast carries it in, and it must
    // come out again instead of being turned into the unknown state.
    Bundesland const unbekannt = Bundesland::getById(static_cast<Bundesland::BundeslandId>(17));
    EXPECT_EQ(unbekannt.getId(), 17);
    EXPECT_TRUE(unbekannt.equals(static_cast<Bundesland::BundeslandId>(17)));
    EXPECT_FALSE(unbekannt.equals(Bundesland::TH));

    EXPECT_TRUE(Bundesland::getByLandesNr(91).equals(Bundesland::getById(Bundesland::BY)));
    EXPECT_FALSE(Bundesland::getByLandesNr(28).equals(Bundesland::getById(Bundesland::BY)));
    EXPECT_EQ(Bundesland().getId(), Bundesland::UNBEKANNT);
}

TEST(Bundesland, NamesAndOfficeListsAreAlwaysEmpty) {
    for (Bundesland const& land : {Bundesland(), Bundesland::getByLandesNr(28), Bundesland::getById(Bundesland::SH)}) {
        EXPECT_TRUE(land.getName().empty());
        EXPECT_TRUE(land.getKurzName().empty());
        EXPECT_TRUE(land.getFinanzaemter().empty());
        EXPECT_TRUE(land.getTestFinanzaemter().empty());
        for (int nummer : {0, 28, 2801, -1}) {
            EXPECT_TRUE(land.getFinanzaemter(nummer).empty());
            EXPECT_TRUE(land.getTestFinanzaemter(nummer).empty());
        }
    }
}
