#include "voba/util/VobaListFactory.h"

#include "voba/common/Latin9.h"
#include "voba/util/VobaListen.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace voba::literals;
using voba::VobaString;
namespace lists = voba::data::lists;

namespace {

struct Liste {
    int id;
    char const* const* text;
    std::string const* name;
    char const* erwarteterName;
    int eintraege;
    std::size_t bytes;
};

std::vector<Liste> const LISTEN {
        {0, &lists::ListOfLandOfWorld, &lists::LIST_LAND_OF_WORLD, "VobaList.LandOfWorld", 203, 2318},
        {1, &lists::ListOfLandOfEU, &lists::LIST_EU_LAND, "VobaList.LandOfEU", 27, 281},
        {2, &lists::ListOfPerson, &lists::LIST_PERSON, "VobaList.Person", 4, 45},
        {3, &lists::ListOfAngaben, &lists::LIST_ANGABEN, "VobaList.Angaben", 3, 27},
        {4, &lists::ListOfVerwandtschaft1, &lists::LIST_VERWANDTSCHAFT1, "VobaList.Verwandtschaft1", 23, 313},
        {5, &lists::ListOfBeschaeftigung, &lists::LIST_BESCHAEFTIGUNG, "VobaList.Beschaeftigung", 7, 179},
        {6, &lists::ListOfKinderbetreuung, &lists::LIST_KINDERBETREUUNG, "VobaList.Kinderbetreuung", 8, 121},
        {7, &lists::ListOfHaushaltshilfe, &lists::LIST_HAUSHALTSHILFE, "VobaList.Haushaltshilfe", 8, 201},
        {8, &lists::ListOfVerwandtschaft2, &lists::LIST_VERWANDTSCHAFT2, "VobaList.Verwandtschaft2", 28, 262},
        {9, &lists::ListOfReisekosten, &lists::LIST_REISEKOSTEN, "VobaList.Reisekosten", 216, 2852},
        {10, &lists::ListOfTaetigkeitRentenversicherung, &lists::LIST_TAETIGKEITEN_RENTENVERSICHERUNG, "VobaList.TaetigkeitRentenversicherung", 22, 302},
        {11, &lists::ListOfEEL_EM, &lists::LIST_EINKOMMENS_ERSATZ_LEISTUNG_EM, "VobaList.EEL_EM", 5, 71},
        {12, &lists::ListOfEEL_EF, &lists::LIST_EINKOMMENS_ERSATZ_LEISTUNG_EF, "VobaList.EEL_EF", 5, 71},
        {13, &lists::ListOfKirchensteuer, &lists::LIST_KIRCHENSTEUER, "VobaList.Kirchensteuer", 5, 223},
        {14, &lists::ListOfLohn_Entgelt_Ersatz, &lists::LIST_ANDERE_LOHNERSATZLEISTUNGEN_UND_ENTGELTERSATZLEISTUNGEN, "VobaList.Lohn_Entgelt_Ersatz", 4, 57},
        {15, &lists::ListOfAufwendung_Arbeitsmittel, &lists::LIST_AUFWENDUNGEN_FUER_ARBEITSMITTEL, "VobaList.Aufwendung_Arbeitsmittel", 7, 115},
        {16, &lists::ListOfAufwendung_Arbeitszimmer, &lists::LIST_AUFWENDUNGEN_FUER_HAEUSLICHES_ARBEITSZIMMER, "VobaList.Aufwendung_Arbeitszimmer", 11, 312},
        {17, &lists::ListOfFortbildungskosten, &lists::LIST_FORTBILDUNGSKOSTEN, "VobaList.Fortbildungskosten", 5, 71},
        {18, &lists::ListOfBewerbungskosten, &lists::LIST_BEWERBUNGSKOSTEN, "VobaList.Bewerbungskosten", 5, 84},
        {19, &lists::ListOfUmzugskosten, &lists::LIST_UMZUGSKOSTEN, "VobaList.Umzugskosten", 2, 38},
        {20, &lists::ListOfDiv_Werbungskosten_Grundstueck, &lists::LIST_DIVERSE_WERBUNGSKOSTEN_AUS_DEM_BEBAUTEN_GRUNDSTUECK, "VobaList.Div_Werbungskosten_Grundstueck", 13, 180},
};

std::unique_ptr<PipeSeparatedList> liste(int id) {
    return std::unique_ptr<PipeSeparatedList>(VobaListFactory::getList(static_cast<VobaListId>(id)));
}

}  // namespace

TEST(VobaListFactory, EveryListHasItsCountBytesAndName) {
    ASSERT_EQ(LISTEN.size(), 21U);
    for (Liste const& erwartet : LISTEN) {
        auto const gemacht = liste(erwartet.id);
        ASSERT_NE(gemacht, nullptr) << erwartet.id;
        EXPECT_EQ(gemacht->getSize(), erwartet.eintraege) << erwartet.id;
        EXPECT_EQ(std::strlen(*erwartet.text), erwartet.bytes) << erwartet.id;
        EXPECT_EQ(gemacht->toString(), *erwartet.text) << erwartet.id;
        EXPECT_EQ(*erwartet.name, erwartet.erwarteterName) << erwartet.id;
        for (int i = 0; i < gemacht->getSize(); ++i) {
            VobaString const eintrag = gemacht->getElementAt(i);
            EXPECT_FALSE(eintrag.empty()) << erwartet.id << "/" << i;
            EXPECT_NE(eintrag.front(), ' ') << erwartet.id << "/" << i;
            EXPECT_NE(eintrag.back(), ' ') << erwartet.id << "/" << i;
        }
    }
}

TEST(VobaListFactory, EntriesStandAtTheirIndex) {
    struct Fall {
        int id;
        int index;
        char const* eintrag;
    };
    Fall const faelle[] {
        {0, 0, "Afghanistan"},
        {0, 1, "Ägypten"_latin9},
        {0, 29, "Chile"},
        {0, 30, "Hongkong"},
        {0, 31, "Taiwan"},
        {0, 32, "China (Volksrep.)"},
        {0, 101, "Luxemburg"},
        {0, 102, "Libysch-Arabische Dschamahirija"},
        {0, 199, "Weißrussland/ Belarus"_latin9},
        {0, 202, "*** nicht aufgeführtes Land / Unterlagen sind beigefügt ***"_latin9},
        {1, 2, "Dänemark"_latin9},
        {1, 26, "Zypern"},
        {2, 3, "Andere Person"},
        {4, 22, "Keine Verwandtschaft (Eingetragene Lebenspartnerschaft)"},
        {5, 5, "Pflegebedürftig i.S.d. § 14 SGB XI/ Blind"_latin9},
        {8, 7, "Urgroßmutter"_latin9},
        {9, 20, "Bosnien-Herzegowina"},
        {9, 23, "Brasilien: Rio de Janeiro"},
        {9, 34, "(China) Taiwan"},
        {9, 57, "Grenada"},
        {9, 101, "Nigeria: Lagos"},
        {9, 210, "Vereinigtes Königreich: London"_latin9},
        {9, 211, "Vereinigtes Königreich: Edinburgh"_latin9},
        {9, 215, "Zypern"},
        {10, 0, "Schüler"_latin9},
        {13, 2, "Kirchensteuer-Vorauszahlungen (ohne Kirchensteuer lt. Lohnsteuerbescheinigungen)"},
        {16, 10, "Ausstattung (ohne Büromöbel und Computer)"_latin9},
        {19, 0, "Transportkosten"},
        {19, 1, "Reise- und Fahrtkosten"},
        {20, 12, "Fahrstuhl"},
    };
    for (Fall const& fall : faelle) {
        auto const gemacht = liste(fall.id);
        ASSERT_NE(gemacht, nullptr);
        EXPECT_EQ(gemacht->getElementAt(fall.index), fall.eintrag) << fall.id << "/" << fall.index;
    }
}

TEST(VobaListFactory, TextsAreSingleByte) {
    auto const welt = liste(0);
    EXPECT_EQ(welt->getElementAt(1), "\xC4gypten");
    EXPECT_EQ(welt->getElementAt(54), "Gro\xDF" "britannien");
}

TEST(VobaListFactory, IncomeReplacementListsShareOneText) {
    EXPECT_EQ(lists::ListOfEEL_EM, lists::ListOfEEL_EF);
    EXPECT_EQ(liste(11)->getVector(), liste(12)->getVector());
}

TEST(VobaListFactory, UnknownIdGivesNullAndErrorLine) {
    LogCapture capture("vobabasis.voba.util.VobaListFactory");
    EXPECT_EQ(VobaListFactory::getList(static_cast<VobaListId>(21)), nullptr);
    EXPECT_EQ(VobaListFactory::getList(static_cast<VobaListId>(-1)), nullptr);
    EXPECT_EQ(capture.getTexte(LogLevel::Error),
              (std::vector<VobaString> {"Liste 'VOBA_LIST_21' nicht bekannt.", "Liste 'VOBA_LIST_-1' nicht bekannt."}));
}

TEST(VobaListFactory, NothingIsWrittenWhenLoggingIsOff) {
    LogCapture capture("vobabasis.voba.util.VobaListFactory", LogLevel::Off);
    EXPECT_EQ(VobaListFactory::getList(static_cast<VobaListId>(21)), nullptr);
    EXPECT_NE(liste(3), nullptr);
    EXPECT_TRUE(capture.getZeilen().empty());
}

TEST(VobaListFactory, TraceOpensTwice) {
    LogCapture capture("vobabasis.voba.util.VobaListFactory");
    liste(VOBA_LIST_UMZUGSKOSTEN);
    EXPECT_EQ(capture.getTexte(LogLevel::Debug),
              (std::vector<VobaString> {"Beginn Methode getList(\"19\")", "Beginn Methode getList(\"19\")"}));
}

TEST(VobaListFactory, EachCallMakesANewList) {
    auto erste = liste(2);
    auto zweite = liste(2);
    ASSERT_NE(erste.get(), zweite.get());
    erste.reset();
    EXPECT_EQ(zweite->toString(), "Steuerpflichtiger|Ehegatte|Kind|Andere Person");
}

TEST(VobaListFactory, ErrorLineNeedsNoDebugOutput) {
    LogCapture capture("vobabasis.voba.util.VobaListFactory", LogLevel::Error);
    EXPECT_EQ(VobaListFactory::getList(static_cast<VobaListId>(1000)), nullptr);
    ASSERT_EQ(capture.getZeilen().size(), 1U);
    EXPECT_EQ(capture.getZeilen()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.getZeilen()[0].text, "Liste 'VOBA_LIST_1000' nicht bekannt.");
}
