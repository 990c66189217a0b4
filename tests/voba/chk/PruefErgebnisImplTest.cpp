#include "voba/chk/PruefErgebnisImpl.h"

#include "PruefErgebnisTestFaelle.h"
#include "support/ZaehlendeErweiterung.h"
#include "voba/chk/PruefErgebnisFactory.h"
#include "voba/service/FehlerTextDatenService.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using voba::VobaString;
using voba::test::FallD;
using voba::test::FallR;

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

struct Teile {
    std::uint32_t usb;
    std::string feldkennung;
    std::uint32_t lfdNrVordruck;
    std::uint32_t mzi;
    bool operator==(Teile const&) const = default;
};

std::ostream& operator<<(std::ostream& stream, Teile const& teile) {
    return stream << teile.feldkennung << "@" << teile.usb << "/" << teile.lfdNrVordruck << "." << teile.mzi;
}

// The one key of every entry, in the order of the entries.
std::vector<Teile> schluesselDerEintraege(PruefErgebnisImpl const& ergebnis) {
    std::vector<Teile> schluessel;
    for (auto const& item : ergebnis.getEintraege()) {
        EXPECT_EQ(item.feldSchluesselListe.size(), 1U);
        FeldSchluessel const& einer = item.feldSchluesselListe.at(0);
        schluessel.push_back({einer.usb, einer.Feldkennung, einer.lfdNrVordruck, einer.mzi});
    }
    return schluessel;
}

// Words every finding of its kind of case and period as "Text <number>",
// except 4712, which it words as the empty text, and notes what it was asked.
class TestFehlerTexte : public voba::service::FehlerTextDatenService {
public:
    VobaString getFehlerText(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                             Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) override {
        regel = regelId.id;
        art = unterfallart.getName();
        jahr = zeitraum.getJahr();
        if (pruefErgebnisId.id == 4712) return "";
        return "Text " + pruefErgebnisId.text;
    }

    int regel = 0;
    VobaString art;
    int jahr = 0;
};

class PruefErgebnisImplTest : public ::testing::Test {
protected:
    FallD fallD;
    PruefErgebnisImpl ergebnis{*fallD};
};

}  // namespace

TEST_F(PruefErgebnisImplTest, AFreshResultHasNeitherErrorsNorHints) {
    EXPECT_FALSE(ergebnis.hatFehler(PruefErgebnisId(6)));
    EXPECT_FALSE(ergebnis.hatFehler(RegelId(1), PruefErgebnisId(6)));
    EXPECT_FALSE(ergebnis.hatHinweis(PruefErgebnisId(6)));
    EXPECT_FALSE(ergebnis.hatHinweis(RegelId(1), PruefErgebnisId(6)));
    EXPECT_TRUE(ergebnis.getEintraege().empty());
}

TEST_F(PruefErgebnisImplTest, TextFormRecordsOneFindingOnThePlaceholderKey) {
    EXPECT_TRUE(ergebnis.addFehler(RegelId(1), PruefErgebnisId(6), "Fehler T"));
    EXPECT_TRUE(ergebnis.hatFehler(PruefErgebnisId(6)));
    EXPECT_TRUE(ergebnis.hatFehler(RegelId(1), PruefErgebnisId(6)));
    EXPECT_FALSE(ergebnis.hatHinweis(PruefErgebnisId(6)));
    EXPECT_FALSE(ergebnis.hatFehler(RegelId(2), PruefErgebnisId(6)));
    EXPECT_EQ(schluesselDerEintraege(ergebnis), (std::vector<Teile>{{0, "???????", ALLE, ALLE}}));
    EXPECT_EQ(ergebnis.getEintraege().front().text, "Fehler T");
    EXPECT_EQ(ergebnis.getEintraege().front().eintrag.getWert(), PruefErgebnisImpl::FEHLER);
}

TEST_F(PruefErgebnisImplTest, QueriesTellErrorsAndHintsApartByKindRuleAndFinding) {
    ergebnis.addHinweis(RegelId(3), PruefErgebnisId(5), "Hinweis");
    ergebnis.addFehler(RegelId(4), PruefErgebnisId(7), "Fehler");
    EXPECT_TRUE(ergebnis.hatHinweis(PruefErgebnisId(5)));
    EXPECT_TRUE(ergebnis.hatHinweis(RegelId(3), PruefErgebnisId(5)));
    EXPECT_TRUE(ergebnis.hatFehler(PruefErgebnisId(7)));
    EXPECT_TRUE(ergebnis.hatFehler(RegelId(4), PruefErgebnisId(7)));
    EXPECT_FALSE(ergebnis.hatFehler(PruefErgebnisId(5)));
    EXPECT_FALSE(ergebnis.hatHinweis(PruefErgebnisId(7)));
    EXPECT_FALSE(ergebnis.hatHinweis(RegelId(4), PruefErgebnisId(5)));
}

TEST_F(PruefErgebnisImplTest, QueriesCompareTheNumbersByTheirTexts) {
    PruefErgebnisId ausText(0);
    ausText.text = "17";
    ergebnis.addFehler(RegelId(1), ausText, "Fehler");
    EXPECT_TRUE(ergebnis.hatFehler(PruefErgebnisId(17)));
    EXPECT_FALSE(ergebnis.hatFehler(PruefErgebnisId(0)));
}

TEST_F(PruefErgebnisImplTest, SingleFieldFormKeepsItsNumbersUnchanged) {
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(2), ALLE, "0100013", 0, 0, "a");
    ergebnis.addHinweis(RegelId(1), PruefErgebnisId(3), 7, "0100014", ALLE, 0x80000000U, "b");
    EXPECT_EQ(schluesselDerEintraege(ergebnis),
              (std::vector<Teile>{{ALLE, "0100013", 0, 0}, {7, "0100014", ALLE, 0x80000000U}}));
}

TEST_F(PruefErgebnisImplTest, ListFormExpandsAnOpenKeyOverTheInstancesTheCaseHolds) {
    fallD.setze(0, "0100013", 1, 1);
    fallD.setze(0, "0100013", 1, 2);
    fallD.setze(0, "0100013", 1, 3);
    fallD.setze(0, "0100013", 2, 1);
    fallD.setze(0, "0100014", 1, 1);
    fallD.setze(0, "0100015", 1, 1);
    fallD.setze(0, "0100015", 60000, 65535);
    struct Fall {
        FeldSchluessel schluessel;
        std::uint32_t usb;
        std::uint32_t lfdNrVordruck;
        std::uint32_t mzi;
        std::vector<Teile> eintraege;
    };
    std::vector<Fall> const faelle = {
        {{0, "0100013", 0, 0},
         0,
         0,
         0,
         {{0, "0100013", 1, 1}, {0, "0100013", 1, 2}, {0, "0100013", 1, 3}, {0, "0100013", 2, 1}}},
        // Form or row of the key left open take the arguments' numbers.
        {{0, "0100013", 0, 0}, 0, 2, 0, {{0, "0100013", 2, 1}}},
        {{0, "0100013", 0, 0}, 0, 0, 1, {{0, "0100013", 1, 1}, {0, "0100013", 2, 1}}},
        {{0, "0100013", ALLE, ALLE}, 0, 1, 3, {{0, "0100013", 1, 3}}},
        {{0, "0100013", 1, 0}, 0, 2, 0, {{0, "0100013", 1, 1}, {0, "0100013", 1, 2}, {0, "0100013", 1, 3}}},
        // A known form and row record at most one entry.
        {{0, "0100013", 2, 2}, 0, 0, 0, {}},
        {{0, "0100013", 2, 1}, 0, 0, 0, {{0, "0100013", 2, 1}}},
        // Entries carry the key's USB number, or the argument's when the key has none.
        {{4, "0100013", 2, 1}, 9, 0, 0, {{4, "0100013", 2, 1}}},
        {{0, "0100013", 2, 1}, 9, 0, 0, {{9, "0100013", 2, 1}}},
        // A field without values records nothing.
        {{0, "0100099", 0, 0}, 0, 0, 0, {}},
        // High numbers are visited where they hold values, not counted up to.
        {{0, "0100015", 0, 0}, 0, 0, 0, {{0, "0100015", 1, 1}, {0, "0100015", 60000, 65535}}},
        {{0, "0100015", 0, 65535}, 0, 0, 0, {{0, "0100015", 60000, 65535}}},
    };
    for (Fall const& fall : faelle) {
        PruefErgebnisImpl einzeln(*fallD);
        EXPECT_TRUE(einzeln.addFehler(RegelId(1), PruefErgebnisId(2), FeldSchluesselListe(fall.schluessel), fall.usb,
                                      fall.lfdNrVordruck, fall.mzi, "Fehler"));
        EXPECT_EQ(schluesselDerEintraege(einzeln), fall.eintraege) << "key " << fall.schluessel.toString();
        EXPECT_EQ(einzeln.hatFehler(PruefErgebnisId(2)), !fall.eintraege.empty());
    }
}

TEST_F(PruefErgebnisImplTest, AnOpenKeyFindsTheSameInstancesHoweverManyAndWhereverTheyLie) {
    // Gaps between forms and rows, and fields with more instances than the
    // field's look-up tests before it walks the stored values instead. The
    // field has no USB numbers, so a value under USB 3 is none the look-ups
    // without a USB number see.
    fallD.setze(3, "luecken", 3, 2);
    std::vector<Teile> luecken;
    for (auto const& [l, z] : {std::pair<std::uint32_t, std::uint32_t>{1, 1}, {1, 5}, {3, 7}, {9, 1}}) {
        fallD.setze(0, "luecken", l, z);
        luecken.push_back({0, "luecken", l, z});
    }
    std::vector<Teile> dicht;
    for (std::uint32_t l = 1; l <= 30; ++l) {
        for (std::uint32_t z = 1; z <= 50; ++z) {
            fallD.setze(0, "dicht", l, z);
            dicht.push_back({0, "dicht", l, z});
        }
    }
    std::vector<Teile> weit;
    for (std::uint32_t l = 100; l <= 65000; l += 6490) {
        fallD.setze(0, "weit", l, 65535 - l);
        weit.push_back({0, "weit", l, 65535 - l});
    }
    std::vector<Teile> zeilen;
    for (std::uint32_t z = 1; z <= 2000; z += 3) {
        fallD.setze(0, "zeilen", 2, z);
        zeilen.push_back({0, "zeilen", 2, z});
    }
    for (auto const& [name, erwartet] :
         {std::pair{"luecken", luecken}, {"dicht", dicht}, {"weit", weit}, {"zeilen", zeilen}}) {
        PruefErgebnisImpl einzeln(*fallD);
        einzeln.addFehler(RegelId(1), PruefErgebnisId(2), FeldSchluesselListe(FeldSchluessel(0, name, 0, 0)), 0, 0, 0,
                          "x");
        EXPECT_EQ(schluesselDerEintraege(einzeln), erwartet) << name;
        // A known form keeps only its rows, a known row only its forms.
        Teile const& mitte = erwartet[erwartet.size() / 2];
        std::vector<Teile> imVordruck;
        std::vector<Teile> inDerZeile;
        for (Teile const& teile : erwartet) {
            if (teile.lfdNrVordruck == mitte.lfdNrVordruck) imVordruck.push_back(teile);
            if (teile.mzi == mitte.mzi) inDerZeile.push_back(teile);
        }
        PruefErgebnisImpl vordruck(*fallD);
        vordruck.addFehler(RegelId(1), PruefErgebnisId(2),
                           FeldSchluesselListe(FeldSchluessel(0, name, mitte.lfdNrVordruck, 0)), 0, 0, 0, "x");
        EXPECT_EQ(schluesselDerEintraege(vordruck), imVordruck) << name;
        PruefErgebnisImpl zeile(*fallD);
        zeile.addFehler(RegelId(1), PruefErgebnisId(2), FeldSchluesselListe(FeldSchluessel(0, name, 0, mitte.mzi)), 0,
                        0, 0, "x");
        EXPECT_EQ(schluesselDerEintraege(zeile), inDerZeile) << name;
    }
}

TEST_F(PruefErgebnisImplTest, ListFormRecordsAKeyWithoutParticularInstanceOnceWithTheArgumentsNumbers) {
    fallD.setze(0, "0100013", 3, 1);
    struct Fall {
        PruefErgebnisImpl::EintragsArt art;
        FeldSchluessel schluessel;
        std::uint32_t usb;
        std::uint32_t lfdNrVordruck;
        std::uint32_t mzi;
        Teile eintrag;
    };
    for (Fall const& fall : {
             Fall{PruefErgebnisImpl::FEHLER, {0, "0100013", 3, ALLE}, 0, 0, ALLE, {0, "0100013", 0, ALLE}},
             Fall{PruefErgebnisImpl::FEHLER, {0, "0100013", ALLE, 0}, 0, ALLE, 5, {0, "0100013", ALLE, 5}},
             Fall{PruefErgebnisImpl::FEHLER, {ALLE, "0100013", 3, 1}, ALLE, 0, 0, {ALLE, "0100013", 0, 0}},
             Fall{PruefErgebnisImpl::FEHLER, {0, "???????", 3, 1}, 0, 0, 0, {0, "???????", 0, 0}},
             Fall{PruefErgebnisImpl::HINWEIS, {0, "???????", 0, 0}, 0, 0, 0, {0, "???????", 0, 0}},
             // A hint is not expanded when an argument names no particular form or row.
             Fall{PruefErgebnisImpl::HINWEIS, {0, "0100013", 3, 1}, 0, ALLE, 0, {0, "0100013", ALLE, 0}},
             Fall{PruefErgebnisImpl::HINWEIS, {0, "0100013", 3, 1}, 0, 0, ALLE, {0, "0100013", 0, ALLE}},
             // A hint whose key names no particular form or row takes the arguments' numbers.
             Fall{PruefErgebnisImpl::HINWEIS, {0, "0100013", ALLE, 1}, 0, 3, 0, {0, "0100013", 3, 1}},
         }) {
        PruefErgebnisImpl einzeln(*fallD);
        FeldSchluesselListe const schluessel(fall.schluessel);
        if (fall.art == PruefErgebnisImpl::FEHLER) {
            einzeln.addFehler(RegelId(1), PruefErgebnisId(2), schluessel, fall.usb, fall.lfdNrVordruck, fall.mzi, "x");
        } else {
            einzeln.addHinweis(RegelId(1), PruefErgebnisId(2), schluessel, fall.usb, fall.lfdNrVordruck, fall.mzi, "x");
        }
        EXPECT_EQ(schluesselDerEintraege(einzeln), std::vector<Teile>{fall.eintrag}) << fall.schluessel.toString();
    }
}

TEST_F(PruefErgebnisImplTest, ListFormAddsTheEntriesOfEveryKeyInListOrder) {
    fallD.setze(0, "a", 1, 1);
    fallD.setze(0, "b", 1, 1);
    fallD.setze(0, "b", 2, 1);
    FeldSchluesselListe schluessel;
    schluessel.parseFeldSchluesselListe("b;x;a/1.1;???????");
    EXPECT_TRUE(ergebnis.addHinweis(RegelId(1), PruefErgebnisId(2), schluessel, 0, 0, 0, "x"));
    EXPECT_EQ(schluesselDerEintraege(ergebnis),
              (std::vector<Teile>{{0, "b", 1, 1}, {0, "b", 2, 1}, {0, "a", 1, 1}, {0, "???????", 0, 0}}));
    EXPECT_TRUE(ergebnis.hatHinweis(PruefErgebnisId(2)));
    EXPECT_FALSE(ergebnis.hatFehler(PruefErgebnisId(2)));
    EXPECT_TRUE(ergebnis.addFehler(RegelId(1), PruefErgebnisId(3), FeldSchluesselListe(), 0, 0, 0, "x"));
    EXPECT_FALSE(ergebnis.hatFehler(PruefErgebnisId(3)));
}

TEST_F(PruefErgebnisImplTest, TheEntryKeepsItsOwnCopyOfTheKeyList) {
    FeldSchluesselListe schluessel(FeldSchluessel(0, "a", 1, 1));
    ergebnis.add(PruefErgebnisImpl::FEHLER, RegelId(1), PruefErgebnisId(2), schluessel, "x");
    schluessel.parseFeldSchluesselListe("b");
    EXPECT_EQ(ergebnis.getEintraege().front().feldSchluesselListe.toString(), "a/1.1");
}

class PruefErgebnisTextLookupTest : public ::testing::Test {
protected:
    TestFehlerTexte fehlerTexte;
    voba::test::ZaehlendeErweiterung<VobaFTDatenServiceErweiterung> erweiterung{&fehlerTexte};
    voba::test::Angebot const angebot{&erweiterung, Unterfallart(50), 2009, 2009};
};

TEST_F(PruefErgebnisTextLookupTest, AFindingWithoutTextGetsTheWordingOfItsNumberUnderRuleOne) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    PruefErgebnisId ausText(0);
    ausText.text = "4711";
    ergebnis.addFehler(RegelId(9), ausText, "");
    EXPECT_EQ(ausText.id, 4711);
    EXPECT_EQ(ergebnis.getEintraege().back().text, "Text 4711");
    EXPECT_EQ(ergebnis.getEintraege().back().pruefErgebnisId.id, 4711);
    EXPECT_EQ(fehlerTexte.regel, 1);
    EXPECT_EQ(fehlerTexte.art, "50");
    EXPECT_EQ(fehlerTexte.jahr, 2009);
    EXPECT_EQ(erweiterung.geliehen, 1);
}

TEST_F(PruefErgebnisTextLookupTest, ANumberIsReadFromTheTextOnlyWhenItIsZero) {
    FallR fall;
    PruefErgebnisImpl ergebnis(*fall);
    struct Fall {
        std::int32_t id;
        char const* text;
        std::int32_t gelesen;
    };
    for (Fall const& fall : {Fall{0, " 42xy", 42}, Fall{0, "-8", -8}, Fall{0, "abc", 0}, Fall{0, "", 0},
                             Fall{0, "99999999999", 2147483647}, Fall{5, "6", 5}}) {
        PruefErgebnisId id(fall.id);
        id.text = fall.text;
        ergebnis.addHinweis(RegelId(1), id, "");
        EXPECT_EQ(id.id, fall.gelesen) << fall.text;
        EXPECT_EQ(ergebnis.getEintraege().back().text, "Text " + PruefErgebnisId(fall.gelesen).text);
    }
}

TEST_F(PruefErgebnisTextLookupTest, TheWordingIsLookedUpForTheIdentityTheCaseHasWhenTheFindingIsAdded) {
    voba::test::TestFall const fall(voba::data::STEUERFALL_ANMELDUNG, voba::test::steuerIdR,
                                    Veranlagungszeitraum(2010, "YYYY"));
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(4711), "");
    EXPECT_EQ(ergebnis.getEintraege().back().text, "Kein Fehlertext vorhanden!");
    fall->changeSteuerFallId(SteuerFallId{voba::test::steuerIdR, Unterfallart(50), Veranlagungszeitraum(2009, "YYYY")});
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(4711), "");
    EXPECT_EQ(ergebnis.getEintraege().back().text, "Text 4711");
    EXPECT_EQ(ergebnis.getEintraege().front().text, "Kein Fehlertext vorhanden!");
}

TEST_F(PruefErgebnisTextLookupTest, AnEmptyWordingStaysEmpty) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(4712), "");
    EXPECT_EQ(ergebnis.getEintraege().back().text, "");
}

TEST(PruefErgebnisTextLookup, WithoutWordingTheTextSaysSoAndAWarningNamesTheNumber) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    LogCapture const log("voba.chk.PruefErgebnisImpl", LogLevel::Warn);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(4711), 0, "0100013", 1, 1, "");
    EXPECT_TRUE(ergebnis.hatFehler(PruefErgebnisId(4711)));
    EXPECT_EQ(ergebnis.getEintraege().back().text, "Kein Fehlertext vorhanden!");
    EXPECT_EQ(log.getTexte(LogLevel::Warn), std::vector<VobaString>{"Keinen Fehlertext zu fehlercode gefunden.4711"});
}

TEST(PruefErgebnisFactory, MakesAnEmptyResultBoundToTheCase) {
    FallR fall;
    LogCapture const log("voba.chk.PruefErgebnisImpl");
    std::unique_ptr<PruefErgebnis> ergebnis(PruefErgebnisFactory::createPruefErgebnis(*fall));
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_TRUE(log.enthaelt("Beginn Konstruktor PruefErgebnisImpl::PruefErgebnisImpl"));
    EXPECT_FALSE(ergebnis->hatFehler(PruefErgebnisId(1)));
    EXPECT_EQ(ergebnis->getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_PSL), "");
    ergebnis->addFehler(RegelId(1), PruefErgebnisId(1), "x");
    ergebnis.reset();
    EXPECT_TRUE(log.enthaelt("Ende Destruktor PruefErgebnisImpl::~PruefErgebnisImpl"));
}

TEST(PruefErgebnisTrace, AddTracesKindNumbersKeysAndText) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    LogCapture const log("voba.chk.PruefErgebnisImpl");
    ergebnis.addFehler(RegelId(7), PruefErgebnisId(101), 2, "0100013", 3, 4, "Wert");
    EXPECT_TRUE(
        log.enthaelt("Beginn Methode PruefErgebnisImpl::add (eintragsArt=FEHLER, regelId=7, "
                     "pruefergebnisId=101, feldSchluessel=0100013/3.4, text=Wert)"));
    EXPECT_TRUE(log.enthaelt("Beginn Methode PruefErgebnisImpl::addFehler"));
    EXPECT_TRUE(log.enthaelt("Ende Methode PruefErgebnisImpl::updateInternals"));
}

TEST(PruefErgebnisTrace, AddEndsItsTraceWithItsBareName) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    LogCapture const log("voba.chk.PruefErgebnisImpl");
    ergebnis.add(PruefErgebnisImpl::FEHLER, RegelId(7), PruefErgebnisId(101),
                 FeldSchluesselListe(FeldSchluessel(2, "0100013", 3, 4)), "Wert");
    EXPECT_EQ(log.getTexte(LogLevel::Debug),
              (std::vector<VobaString>{"Beginn Methode PruefErgebnisImpl::add (eintragsArt=FEHLER, regelId=7, "
                                       "pruefergebnisId=101, feldSchluessel=0100013/3.4, text=Wert)",
                                       "Beginn Methode PruefErgebnisImpl::updateInternals",
                                       "Ende Methode PruefErgebnisImpl::updateInternals",
                                       "Ende Methode PruefErgebnisImpl::add"}));
}

TEST(PruefErgebnisTrace, GetTextWritesABeginLineAndNoEndLine) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(6), "Fehler");
    for (int const format : {0, 1, 2}) {
        LogCapture const log("voba.chk.PruefErgebnisImpl");
        ergebnis.getText(static_cast<PruefErgebnis::voba_pruefergebnis_text_format_t>(format));
        EXPECT_EQ(log.getTexte(LogLevel::Debug), std::vector<VobaString>{"Beginn Methode PruefErgebnisImpl::getText"})
            << "format " << format;
    }
}
