// The check digits of unified tax numbers per Land, the Berlin and Bavarian
// table choices and the messages of the check.
#include "legacy/SteuernummerPruefung.h"

#include "voba/common/Latin9.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using voba::literals::operator""_latin9;

namespace {

char const* const KEINE_UMSTELLUNG = "Keine Steuernummerumstellung bei Finanzamt mit dieser BUFA-Nr.";
char const* const MEHRSTELLIG = "Nicht berechenbar.  Ungueltige Steuernummer fuehrt zu mehrstelliger Pruefziffer.";

struct Befund {
    short ergebnis;
    std::string erste;
    std::string zweite;
};

Befund pruefe(char const* steuernummer) {
    std::array<char, STEUERNUMMER_PUFFER_GROESSE> erste;
    std::array<char, STEUERNUMMER_PUFFER_GROESSE> zweite;
    short const ergebnis = Pruefe_Steuernummer(steuernummer, erste.data(), zweite.data());
    return {ergebnis, erste.data(), zweite.data()};
}

// The number with its last digit one higher (9 becomes 0).
std::string mitAndererPruefziffer(std::string steuernummer) {
    steuernummer[12] = steuernummer[12] == '9' ? '0' : static_cast<char>(steuernummer[12] + 1);
    return steuernummer;
}

struct Beispiel {
    char const* land;
    char const* steuernummer;
};

}  // namespace

// The administration's example numbers of the printed forms in the unified
// form, on a listed office of each Land (Hamburg and Rheinland-Pfalz on
// their test offices).
TEST(SteuernummerPruefung, OfficialExamplesOfEveryLandAreValidAndAnyOtherLastDigitIsNot) {
    Beispiel const beispiele[] = {
        {"Saarland", "1010081508182"},           {"Berlin", "1121081508150"},
        {"Schleswig-Holstein", "2129081508158"}, {"Hamburg", "2293081508150"},
        {"Niedersachsen", "2324081508151"},      {"Bremen", "2475081508152"},
        {"Hessen", "2613081508153"},             {"Rheinland-Pfalz", "2722081508154"},
        {"Rheinland-Pfalz", "2799081508152"},    {"Baden-Wuerttemberg", "2893081508152"},
        {"Brandenburg", "3048081508155"},        {"Mecklenburg-Vorpommern", "4079081508151"},
        {"Thueringen", "4151081508156"},          {"Nordrhein-Westfalen", "5133081508159"},
        {"Bayern", "9181081508155"},
    };
    for (Beispiel const& beispiel : beispiele) {
        Befund const gut = pruefe(beispiel.steuernummer);
        EXPECT_EQ(gut.ergebnis, STEUERNUMMER_GUELTIG) << beispiel.land << " " << beispiel.steuernummer;
        EXPECT_EQ(gut.erste, std::string(1, beispiel.steuernummer[12])) << beispiel.land;
        EXPECT_EQ(gut.zweite, KEINE_UMSTELLUNG) << beispiel.land;

        std::string const anders = mitAndererPruefziffer(beispiel.steuernummer);
        Befund const schlecht = pruefe(anders.c_str());
        EXPECT_EQ(schlecht.ergebnis, STEUERNUMMER_UNGUELTIG) << beispiel.land << " " << anders;
        EXPECT_EQ(schlecht.erste, gut.erste) << beispiel.land;
        EXPECT_EQ(Pruefe_Steuernummer_no_info(beispiel.steuernummer), STEUERNUMMER_GUELTIG);
        EXPECT_EQ(Pruefe_Steuernummer_no_info(anders.c_str()), STEUERNUMMER_UNGUELTIG);
    }
}

TEST(SteuernummerPruefung, OfficialExamplesOnOfficesOutsideTheDirectoryAreRefusedForTheirOffice) {
    // Hamburg 2202, Sachsen 3201 and Sachsen-Anhalt 3101 are not in today's directory.
    for (char const* steuernummer : {"2202081508156", "3201012312340", "3101081508154"}) {
        EXPECT_EQ(pruefe(steuernummer).erste, "Noch nicht ermittelt.  Ungueltige Bundesfinanzamtsnummer !") << steuernummer;
    }
}

TEST(SteuernummerPruefung, SaxonyAndSaxonyAnhaltWeighLikeBrandenburg) {
    for (char const* steuernummer : {"3202012312348", "3102081508151"}) {
        Befund const befund = pruefe(steuernummer);
        EXPECT_EQ(befund.ergebnis, STEUERNUMMER_GUELTIG) << steuernummer;
        EXPECT_EQ(befund.erste, std::string(1, steuernummer[12]));
    }
}

// Berlin weighs with table B for the districts of its newer offices and
// office 1116's districts 1 to 29 and 875 to 899, else with table A; an
// office ending in 18 or above 30 (not 40) always with B.
TEST(SteuernummerPruefung, BerlinChoosesItsTableByOfficeAndDistrict) {
    struct Fall {
        char const* steuernummer;  // valid by the table the rule chooses
        char const* andereTabelle; // the check digit of the other table
    };
    Fall const faelle[] = {
        {"1113005012343", "5"},  // A: office 13, district 050
        {"1113030012345", "1"},  // B: office 13, district 300
        {"1116001012346", "5"},  // B: 1116, district 010
        {"1116003012344", "3"},  // A: 1116, district 030
        {"1116087412343", "8"},  // A: 1116, district 874
        {"1116087512342", "9"},  // B: 1116, district 875
        {"1116089912348", MEHRSTELLIG},  // B: 1116, district 899
        {"1116090012343", "7"},  // A: 1116, district 900
        {"1118005012344", "3"},  // B: office 18 in any district
        {"1119063912346", "5"},  // B: office 19 up to district 639
        {"1119064012340", "9"},  // A: office 19, district 640
        {"1119068012343", "9"},  // B: office 19, district 680
    };
    for (Fall const& fall : faelle) {
        Befund const befund = pruefe(fall.steuernummer);
        EXPECT_EQ(befund.ergebnis, STEUERNUMMER_GUELTIG) << fall.steuernummer;
        EXPECT_EQ(befund.erste, std::string(1, fall.steuernummer[12])) << fall.steuernummer;
        if (fall.andereTabelle[1] == '\0') {
            std::string falsch = fall.steuernummer;
            falsch[12] = fall.andereTabelle[0];
            EXPECT_EQ(pruefe(falsch.c_str()).ergebnis, STEUERNUMMER_UNGUELTIG) << falsch;
        }
    }
}

TEST(SteuernummerPruefung, ConvertedBavarianOfficesAcceptBothCheckDigits) {
    // 9143 weighs with the older table, its former digit by the newer one is accepted too.
    Befund const alt = pruefe("9143081508157");
    EXPECT_EQ(alt.ergebnis, STEUERNUMMER_GUELTIG);
    EXPECT_EQ(alt.erste, "7");
    EXPECT_EQ(alt.zweite, "4");
    EXPECT_EQ(pruefe("9143081508154").ergebnis, STEUERNUMMER_GUELTIG);
    EXPECT_EQ(pruefe("9143081508155").ergebnis, STEUERNUMMER_UNGUELTIG);

    // 9163 uses the older table only in districts 1 to 299 and 800 to 999.
    Befund const bezirk100 = pruefe("9163010012345");
    EXPECT_EQ(bezirk100.erste, "5");
    EXPECT_EQ(bezirk100.zweite, "7");
    Befund const bezirk300 = pruefe("9163030012343");
    EXPECT_EQ(bezirk300.ergebnis, STEUERNUMMER_GUELTIG);
    EXPECT_EQ(bezirk300.erste, "3");
    EXPECT_EQ(bezirk300.zweite, "3");
    Befund const bezirk800 = pruefe("9163080012341");
    EXPECT_EQ(bezirk800.erste, "1");
    EXPECT_EQ(bezirk800.zweite, "4");

    // A digit of two places is valid only through the other digit.
    Befund const zweiteMehrstellig = pruefe("9143081510065");
    EXPECT_EQ(zweiteMehrstellig.ergebnis, STEUERNUMMER_GUELTIG);
    EXPECT_EQ(zweiteMehrstellig.zweite, MEHRSTELLIG);
    Befund const nurDurchDieZweite = pruefe("9146034567896");
    EXPECT_EQ(nurDurchDieZweite.ergebnis, STEUERNUMMER_GUELTIG);
    EXPECT_EQ(nurDurchDieZweite.erste, MEHRSTELLIG);
    EXPECT_EQ(nurDurchDieZweite.zweite, "6");
    EXPECT_EQ(pruefe("9146034567895").ergebnis, STEUERNUMMER_UNGUELTIG);
    Befund const ersteMehrstellig = pruefe("9244050012340");
    EXPECT_EQ(ersteMehrstellig.erste, "8");
    EXPECT_EQ(ersteMehrstellig.zweite, MEHRSTELLIG);
}

TEST(SteuernummerPruefung, ADigitOfTwoPlacesMatchesNothing) {
    Befund const befund = pruefe("2241081510060");
    EXPECT_EQ(befund.ergebnis, STEUERNUMMER_UNGUELTIG);
    EXPECT_EQ(befund.erste, MEHRSTELLIG);
    EXPECT_EQ(befund.zweite, KEINE_UMSTELLUNG);
}

TEST(SteuernummerPruefung, ShapeOfficeAndDistrictFindingsPutTheirMessageIntoBothBuffers) {
    struct Fall {
        char const* steuernummer;
        char const* meldung;
    };
    Fall const faelle[] = {
        {"", " Steuernummer ist nicht 13 Stellen lang !"},
        {"918108150815", " Steuernummer ist nicht 13 Stellen lang !"},
        {"91810815081555", " Steuernummer ist nicht 13 Stellen lang !"},
        {"9181 81508155", "Noch nicht ermittelt. Steuernummer enthaelt nicht nur Ziffern !"},
        {"918108150815x", "Noch nicht ermittelt. Steuernummer enthaelt nicht nur Ziffern !"},
        {"9181/815/0815", "Noch nicht ermittelt. Steuernummer enthaelt nicht nur Ziffern !"},
        {"9181181508155", "Noch nicht ermittelt.  5. Stelle der Steuernummer ist nicht 0 !"},
        {"9999081508155", "Noch nicht ermittelt.  Ungueltige Bundesfinanzamtsnummer !"},
        {"0000081508155", "Noch nicht ermittelt.  Ungueltige Bundesfinanzamtsnummer !"},
        {"2893000008152", "Noch nicht ermittelt.  Ungueltiger Bezirk 0 !"},
        {"5133000008159", "Noch nicht ermittelt.  Ungueltiger Bezirk 0 !"},
        {"9181099999999", "Steuernummer mit Aufbau 9xxx099999999 ist in Bayern ungültig."_latin9},
        {"3048001508155", "Noch nicht ermittelt.  Ungueltiger Bezirk (Bezirk < 100) !"},
        {"1010001508182", "Noch nicht ermittelt.  Ungueltiger Bezirk (Bezirk < 100) !"},
        {"9181001508155", "Noch nicht ermittelt.  Ungueltiger Bezirk (Bezirk < 100) !"},
    };
    for (Fall const& fall : faelle) {
        Befund const befund = pruefe(fall.steuernummer);
        EXPECT_EQ(befund.ergebnis, STEUERNUMMER_UNGUELTIG) << fall.steuernummer;
        EXPECT_EQ(befund.erste, fall.meldung) << fall.steuernummer;
        EXPECT_EQ(befund.zweite, fall.meldung) << fall.steuernummer;
    }
}

TEST(SteuernummerPruefung, NordrheinWestfalenNeedsOnlyOneNonZeroDigitInItsFourDigitDistrict) {
    Befund const befund = pruefe("5133000181507");
    EXPECT_EQ(befund.ergebnis, STEUERNUMMER_GUELTIG);
    EXPECT_EQ(befund.erste, "7");
}

TEST(SteuernummerPruefung, TestOfficesOfEveryListAreKnownOffices) {
    // A test office of Nordrhein-Westfalen's test Länder, of Hamburg and of Rheinland-Pfalz.
    EXPECT_NE(pruefe("5400081508159").erste, "Noch nicht ermittelt.  Ungueltige Bundesfinanzamtsnummer !");
    EXPECT_NE(pruefe("2293081508150").erste, "Noch nicht ermittelt.  Ungueltige Bundesfinanzamtsnummer !");
    EXPECT_NE(pruefe("2799081508152").erste, "Noch nicht ermittelt.  Ungueltige Bundesfinanzamtsnummer !");
}

TEST(SteuernummerPruefung, SizedCheckRefusesNullsAndTextsThatDoNotFit) {
    std::array<char, STEUERNUMMER_PUFFER_GROESSE> erste;
    std::array<char, STEUERNUMMER_PUFFER_GROESSE> zweite;
    std::string const laengste = MEHRSTELLIG;
    ASSERT_EQ(laengste.size() + 1, STEUERNUMMER_PUFFER_GROESSE);

    erste.fill('#');
    zweite.fill('#');
    EXPECT_EQ(Pruefe_Steuernummer_n("9181081508155", erste.data(), 2, zweite.data(), 63), STEUERNUMMER_GUELTIG);
    EXPECT_STREQ(erste.data(), "5");
    EXPECT_EQ(erste[2], '#');
    EXPECT_STREQ(zweite.data(), KEINE_UMSTELLUNG);

    // The second text needs 63 bytes: one fewer refuses, and neither buffer is written.
    erste.fill('#');
    zweite.fill('#');
    EXPECT_EQ(Pruefe_Steuernummer_n("9181081508155", erste.data(), 2, zweite.data(), 62), STEUERNUMMER_ABGEWIESEN);
    EXPECT_EQ(erste[0], '#');
    EXPECT_EQ(zweite[0], '#');
    EXPECT_EQ(Pruefe_Steuernummer_n("2241081510060", erste.data(), 81, zweite.data(), 81), STEUERNUMMER_UNGUELTIG);
    EXPECT_EQ(Pruefe_Steuernummer_n("2241081510060", erste.data(), 80, zweite.data(), 81), STEUERNUMMER_ABGEWIESEN);

    EXPECT_EQ(Pruefe_Steuernummer(nullptr, erste.data(), zweite.data()), STEUERNUMMER_ABGEWIESEN);
    EXPECT_EQ(Pruefe_Steuernummer("9181081508155", nullptr, zweite.data()), STEUERNUMMER_ABGEWIESEN);
    EXPECT_EQ(Pruefe_Steuernummer("9181081508155", erste.data(), nullptr), STEUERNUMMER_ABGEWIESEN);
    EXPECT_EQ(Pruefe_Steuernummer_no_info(nullptr), STEUERNUMMER_ABGEWIESEN);
}

TEST(SteuernummerPruefung, AnUnterminatedNumberIsReadNoFurtherThanOnePastItsLength) {
    char const ohneEnde[14] = {'9', '1', '8', '1', '0', '8', '1', '5', '0', '8', '1', '5', '5', '5'};
    EXPECT_EQ(Pruefe_Steuernummer_no_info(ohneEnde), STEUERNUMMER_UNGUELTIG);
}

TEST(SteuernummerPruefung, EveryLengthButThirteenAndEveryNonDigitInEveryPlaceAreRefused) {
    std::string const gueltig = "9181081508155";
    for (std::size_t laenge = 0; laenge <= 20; ++laenge) {
        if (laenge == gueltig.size()) continue;
        std::string const nummer = (gueltig + gueltig).substr(0, laenge);
        EXPECT_EQ(pruefe(nummer.c_str()).erste, " Steuernummer ist nicht 13 Stellen lang !") << nummer;
    }
    for (std::size_t pos = 0; pos < gueltig.size(); ++pos) {
        for (char const fremd : {' ', '/', '-', '_', '\\', 'a', '\xe4'}) {
            std::string nummer = gueltig;
            nummer[pos] = fremd;
            Befund const befund = pruefe(nummer.c_str());
            EXPECT_EQ(befund.ergebnis, STEUERNUMMER_UNGUELTIG) << nummer;
            EXPECT_EQ(befund.erste, "Noch nicht ermittelt. Steuernummer enthaelt nicht nur Ziffern !") << nummer;
        }
    }
}
