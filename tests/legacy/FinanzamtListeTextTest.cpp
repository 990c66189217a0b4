// The tax-office lists as '|'-separated text, with and without the test
// Länder of Nordrhein-Westfalen, under both buffer conventions, and the
// name lookup through them.
#include "legacy/FinanzamtListeText.h"

#include "support/TempHome.h"
#include "voba/common/Latin9.h"
#include "voba/reference/FinanzamtListen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using voba::literals::operator""_latin9;

namespace {

std::vector<std::string> felder(std::string const& text) {
    std::vector<std::string> ergebnis;
    std::size_t beginn = 0;
    for (;;) {
        std::size_t const ende = text.find('|', beginn);
        ergebnis.push_back(text.substr(beginn, ende == std::string::npos ? std::string::npos : ende - beginn));
        if (ende == std::string::npos) return ergebnis;
        beginn = ende + 1;
    }
}

std::vector<std::string> nummern(std::string const& text) {
    std::vector<std::string> ergebnis;
    std::vector<std::string> const alle = felder(text);
    for (std::size_t i = 0; i < alle.size(); i += 2) ergebnis.push_back(alle[i]);
    return ergebnis;
}

class FinanzamtListeText : public ::testing::Test {
protected:
    // Writes "tdf.dii" with DUMP.TestFA set to the value, or without it.
    void testFA(std::optional<std::string> const& wert) const {
        home.schreibe("tdf.dii", wert ? "[DUMP]\nTestFA=" + *wert + "\n" : "[DUMP]\nOPEN=1\n");
    }

    // A list text through the fill convention with room for `kapazitaet` characters.
    struct Liste {
        short ergebnis;
        std::string text;
    };
    static Liste liste(char const* auswahl, std::size_t kapazitaet = 19999, short art = 10) {
        std::string puffer(kapazitaet, ' ');
        puffer += '\0';
        puffer += "Rest";
        short const ergebnis = utiFinanzamtNo_V2(0, art, auswahl, puffer.data());
        EXPECT_EQ(puffer.substr(kapazitaet + 1), "Rest") << "written past the fill";
        return {ergebnis, puffer.c_str()};
    }

    voba::test::TempHome const home;
};

}  // namespace

TEST_F(FinanzamtListeText, LandListShowsTheTestLaenderOnlyWhenTheSettingIsTrue) {
    for (std::optional<std::string> const& aus : {std::optional<std::string>(), std::optional<std::string>("NO"),
                                                  std::optional<std::string>("0")}) {
        testFA(aus);
        Liste const laender = liste("L");
        EXPECT_EQ(laender.ergebnis, LISTE_GESCHRIEBEN);
        std::vector<std::string> const zahlen = nummern(laender.text);
        EXPECT_EQ(zahlen.size(), 19U);
        for (char const* test : {"54", "55", "56"}) EXPECT_EQ(std::count(zahlen.begin(), zahlen.end(), test), 0);
        EXPECT_EQ(laender.text.rfind(("28|Baden-Württemberg|"_latin9), 0), 0U) << laender.text;
        EXPECT_NE(laender.text.back(), '|');
    }
    testFA("true");
    std::vector<std::string> const mitTest = nummern(liste("L").text);
    EXPECT_EQ(mitTest.size(), 22U);
    std::vector<std::string> reihe;
    for (std::string const& zahl : mitTest) {
        if (zahl == "54" || zahl == "55" || zahl == "56") reihe.push_back(zahl);
    }
    EXPECT_EQ(reihe, (std::vector<std::string>{"54", "55", "56"}));
}

TEST_F(FinanzamtListeText, TestOfficeListHoldsNordrheinWestfalensTestOfficesOnlyWhenTheSettingIsTrue) {
    testFA("NO");
    Liste const ohne = liste("T");
    EXPECT_EQ(ohne.ergebnis, LISTE_GESCHRIEBEN);
    EXPECT_EQ(ohne.text.rfind("1096|Testfinanzamt Saarland|", 0), 0U);
    std::vector<std::string> const ohneZahlen = nummern(ohne.text);
    for (std::string const& zahl : ohneZahlen) {
        int const nummer = std::stoi(zahl);
        EXPECT_FALSE(nummer >= 5400 && nummer <= 5699) << zahl;
    }
    EXPECT_NE(ohne.text.find("|2293|Testfinanzamt Hamburg 2293|"), std::string::npos);
    EXPECT_NE(ohne.text.find("|2799|Testfinanzamt Rheinland-Pfalz 2799|"), std::string::npos);
    EXPECT_NE(ohne.text.find("|5192|"), std::string::npos);

    testFA("yes");
    std::vector<std::string> const mit = nummern(liste("T").text);
    EXPECT_EQ(mit.size(), ohneZahlen.size() + 70);
    EXPECT_NE(std::find(mit.begin(), mit.end(), "5400"), mit.end());
    EXPECT_NE(std::find(mit.begin(), mit.end(), "5624"), mit.end());
}

TEST_F(FinanzamtListeText, ALandNumberSelectsItsOfficesWithFourDigits) {
    testFA(std::nullopt);
    Liste const bw = liste("28");
    EXPECT_EQ(bw.ergebnis, LISTE_GESCHRIEBEN);
    _FAListe const* erstes = getFASubList(28);
    EXPECT_EQ(bw.text.rfind(std::to_string(erstes->nummer) + "|" + erstes->name + "|", 0), 0U);
    for (std::string const& zahl : nummern(bw.text)) EXPECT_EQ(zahl.substr(0, 2), "28");
    EXPECT_EQ(liste("028").text, bw.text);
    EXPECT_EQ(liste(" 28").text, bw.text);

    struct Fall {
        char const* auswahl;
        short ergebnis;
    };
    for (Fall const& fall : {Fall{"l", 400}, Fall{"t", 400}, Fall{"LL", 400}, Fall{"Tx", 400}, Fall{"", 400},
                             Fall{"x28", 400}, Fall{"0", 400}, Fall{"54", 404}, Fall{"99", 404}, Fall{"-28", 404},
                             Fall{"99999999999999", 404}}) {
        std::string puffer = "unberuehrt";
        EXPECT_EQ(utiFinanzamtNo(0, fall.auswahl, puffer.data()), fall.ergebnis) << '"' << fall.auswahl << '"';
        EXPECT_EQ(puffer, "unberuehrt");
    }
    char puffer[] = "unberuehrt";
    EXPECT_EQ(utiFinanzamtNo(0, nullptr, puffer), LISTE_AUSWAHL_LEER);
    EXPECT_EQ(utiFinanzamtNo(0, "L", nullptr), LISTE_ABGEWIESEN);
}

TEST_F(FinanzamtListeText, ARowThatDoesNotFitEndsTheListWithItsFinalBar) {
    testFA(std::nullopt);
    std::string const ganz = liste("L").text;
    // The last row is tested with its final '|', which goes once all rows are in.
    EXPECT_EQ(liste("L", ganz.size() + 1).ergebnis, LISTE_GESCHRIEBEN);
    EXPECT_EQ(liste("L", ganz.size() + 1).text, ganz);

    Liste const knapp = liste("L", ganz.size());
    EXPECT_EQ(knapp.ergebnis, LISTE_ABGESCHNITTEN);
    EXPECT_EQ(knapp.text, ganz.substr(0, ganz.rfind('|', ganz.rfind('|') - 1) + 1));
    EXPECT_EQ(knapp.text.back(), '|');

    Liste const leer = liste("L", 0);
    EXPECT_EQ(leer.ergebnis, LISTE_ABGESCHNITTEN);
    EXPECT_EQ(leer.text, "");
    Liste const eineZeile = liste("L", 21);
    EXPECT_EQ(eineZeile.ergebnis, LISTE_ABGESCHNITTEN);
    EXPECT_EQ(eineZeile.text, "28|Baden-Württemberg|"_latin9);
}

TEST_F(FinanzamtListeText, EntriesFlaggedNAreSkippedBeforeTheFitTest) {
    testFA(std::nullopt);
    _FAListe const liste[] = {{1, "eins", 'J'}, {2, "ein sehr langer Name", 'N'}, {3, "drei", 'J'},
                              {5400, "Test", 'J'}, {0, "-", '-'}};
    std::string const erwartet = "0001|eins|0003|drei";
    std::string puffer(erwartet.size() + 1, ' ');
    EXPECT_EQ(MakeList(puffer.data(), liste, 54, 4), LISTE_GESCHRIEBEN);
    EXPECT_EQ(puffer.c_str(), erwartet);

    puffer.assign(erwartet.size() + 1, ' ');
    EXPECT_EQ(MakeList(puffer.data(), liste, 10, 4), LISTE_ABGESCHNITTEN);
    EXPECT_EQ(puffer.c_str(), std::string("0001|eins|"));

    _FAListe const nurN[] = {{1, "eins", 'N'}, {5401, "Test", 'J'}, {0, "-", '-'}};
    std::string leer;
    EXPECT_EQ(MakeList(leer.data(), nurN, 64, 4), LISTE_GESCHRIEBEN);
    EXPECT_EQ(leer.c_str(), std::string());
}

TEST_F(FinanzamtListeText, SizedListCountsItsBufferInBytes) {
    testFA(std::nullopt);
    _FAListe const liste[] = {{7, "sieben", 'J'}, {0, "-", '-'}};
    char puffer[16];
    EXPECT_EQ(MakeList_n(puffer, sizeof puffer, liste, 10, 6), LISTE_GESCHRIEBEN);
    EXPECT_STREQ(puffer, "000007|sieben");
    EXPECT_EQ(MakeList_n(puffer, 15, liste, 10, 6), LISTE_GESCHRIEBEN);
    EXPECT_EQ(MakeList_n(puffer, 14, liste, 10, 6), LISTE_ABGESCHNITTEN);
    EXPECT_STREQ(puffer, "");
    EXPECT_EQ(MakeList_n(puffer, 0, liste, 10, 6), LISTE_ABGEWIESEN);
    EXPECT_EQ(MakeList_n(nullptr, 16, liste, 10, 6), LISTE_ABGEWIESEN);
    EXPECT_EQ(MakeList_n(puffer, 16, nullptr, 10, 6), LISTE_ABGEWIESEN);
    EXPECT_EQ(MakeList_n(puffer, 16, liste, 10, 1 << 30), LISTE_ABGESCHNITTEN);
    EXPECT_EQ(MakeList_n(puffer, 16, liste, 10, -(1 << 30)), LISTE_ABGESCHNITTEN);
    char breit[32];
    EXPECT_EQ(MakeList_n(breit, sizeof breit, liste, 10, -8), LISTE_GESCHRIEBEN);
    EXPECT_STREQ(breit, "7       |sieben");
    // A whole list's last row was written with its '|' and NUL: two NULs end it, inside the buffer.
    std::string gross(20, '#');
    EXPECT_EQ(MakeList_n(gross.data(), gross.size(), liste, 10, 6), LISTE_GESCHRIEBEN);
    EXPECT_EQ(gross, std::string("000007|sieben\0\0", 15) + std::string(5, '#'));
    char kurz[4];
    EXPECT_EQ(utiFinanzamtNo_n("L", kurz, sizeof kurz), LISTE_ABGESCHNITTEN);
    EXPECT_STREQ(kurz, "");
}

TEST_F(FinanzamtListeText, ACallersEntryWithoutANameGetsAnEmptyName) {
    testFA(std::nullopt);
    _FAListe const liste[] = {{1, nullptr, 'J'}, {2, "zwei", 'J'}, {0, "-", '-'}};
    char puffer[32];
    EXPECT_EQ(MakeList_n(puffer, sizeof puffer, liste, 10, 4), LISTE_GESCHRIEBEN);
    EXPECT_STREQ(puffer, "0001||0002|zwei");
}

TEST_F(FinanzamtListeText, OfficeNamesAreFoundInTheListsOfTheirLandAndOfTheTestOffices) {
    testFA(std::nullopt);
    _FAListe const* erstes = getFASubList(28);
    EXPECT_EQ(utiGetFinanzamtsname(std::to_string(erstes->nummer)), erstes->name);
    EXPECT_EQ(utiGetFinanzamtsname("2293"), "Testfinanzamt Hamburg 2293");
    EXPECT_EQ(utiGetFinanzamtsname("2799"), "Testfinanzamt Rheinland-Pfalz 2799");
    EXPECT_EQ(utiGetFinanzamtsname("9181081508155"), getFinanzamt("9181", false));
    for (char const* unbekannt : {"9999", "2201", "", "0000"}) {
        EXPECT_EQ(utiGetFinanzamtsname(unbekannt), "FinanzamtNo unbekannt") << unbekannt;
    }
    // A text that is no office number is searched in the list text as it is:
    // "|" is found at the start of the test offices, and the name after it is empty.
    EXPECT_EQ(utiGetFinanzamtsname("|"), "");
    EXPECT_EQ(utiGetFinanzamtsname("5400"), "FinanzamtNo unbekannt");
    testFA("1");
    EXPECT_EQ(utiGetFinanzamtsname("5400"), "Testfinanzamt Nordrhein-Westfalen -5400-");
}

TEST_F(FinanzamtListeText, AMatchWithinTheLastFiveCharactersOfTheListTextNamesNoOffice) {
    // The test offices end with "9299|Finanzamt Test-FA OFD Nbg.": a match
    // needs a character after its four and the '|' to give a name.
    testFA(std::nullopt);
    struct Fall {
        char const* nummer;
        char const* name;
    };
    std::vector<Fall> const faelle = {
        {"D Nb", "."},
        {" Nbg", "FinanzamtNo unbekannt"},
        {"Nbg.", "FinanzamtNo unbekannt"},
    };
    for (auto const& fall : faelle) {
        EXPECT_EQ(utiGetFinanzamtsname(fall.nummer), voba::VobaString(fall.name)) << '"' << fall.nummer << '"';
    }
}
