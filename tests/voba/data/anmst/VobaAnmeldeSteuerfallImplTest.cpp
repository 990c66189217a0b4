// The registration-type case: a new case's header, the data supplier kept as
// six field values, the traces of its reads and puts, flags that puts never
// touch, the timestamps and the change of identity.
#include "voba/common/Unterfallarten.h"
#include "voba/data/anmst/VobaAnmeldeSteuerfallImpl.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using voba::VobaString;
using voba::data::SIGNIERT;
using voba::data::STEUERFALL_ANMELDUNG;
using voba::data::anmst::voba_anmeldetyp_t;
using voba::data::anmst::impl::VobaAnmeldeSteuerfallImpl;

namespace {

constexpr char const* kategorie = "voba.data.anmst.impl.VobaAnmeldeSteuerfallImpl";

SteuerFallId id(Unterfallart const& art = voba::unterfallarten::USTVA) {
    return SteuerFallId{SteuerId{"2181508150", "", ""}, art, Veranlagungszeitraum("202403", "YYYYMM")};
}

DatenLieferant lieferant(char const* email, char const* telefon) {
    DatenLieferant ergebnis("Muster GmbH", "Weg 1", "12345", "Bonn");
    ergebnis.email = email;
    ergebnis.telefon = telefon;
    return ergebnis;
}

// A case whose store a test can lock.
struct Anmeldung : VobaAnmeldeSteuerfallImpl {
    using VobaAnmeldeSteuerfallImpl::VobaAnmeldeSteuerfallImpl;
    void sperren() { feldWerte.setGesperrt(true); }
};

class AnmeldeFall : public ::testing::Test {
protected:
    Anmeldung fall {id()};
};

}  // namespace

TEST_F(AnmeldeFall, NewCaseHasNoFlagsEmptyHeaderAndTheFixedVersion) {
    EXPECT_EQ(fall.getSteuerfallType(), STEUERFALL_ANMELDUNG);
    EXPECT_EQ(fall.getFlags(), 0);
    EXPECT_FALSE(fall.istSigniert() || fall.hatBelege() || fall.istBescheidEmpfaenger());
    EXPECT_EQ(fall.getLaufnummer(), 0);
    EXPECT_EQ(fall.getFinanzamt(), 0);
    EXPECT_EQ(fall.getAnmeldeTyp(), voba_anmeldetyp_t {});
    for (VobaString const& text : {fall.getTestmerker(), fall.getTransferTicket(), fall.getVorgang(),
                                   fall.getHersteller(), fall.getCopyright(), fall.getVersionExtern()}) {
        EXPECT_EQ(text, "");
    }
    DatenLieferant const leer = fall.getDatenLieferant();
    for (VobaString const& text : {leer.name, leer.strasse, leer.plz, leer.ort, leer.email, leer.telefon}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(fall.getVersionVoba(), "10, 8, 4, 26410");
    fall.setVersionVoba("1.2.3.4");
    EXPECT_EQ(fall.getVersionVoba(), "10, 8, 4, 26410");
}

TEST_F(AnmeldeFall, DataSupplierIsKeptAsSixFieldValues) {
    fall.setDatenLieferant(lieferant("info@muster.de", "0228 1"));
    DatenLieferant const gelesen = fall.getDatenLieferant();
    EXPECT_EQ(gelesen.name, "Muster GmbH");
    EXPECT_EQ(gelesen.strasse, "Weg 1");
    EXPECT_EQ(gelesen.plz, "12345");
    EXPECT_EQ(gelesen.ort, "Bonn");
    EXPECT_EQ(gelesen.email, "info@muster.de");
    EXPECT_EQ(gelesen.telefon, "0228 1");
    EXPECT_TRUE(fall.existiertFeld("DATENLIEFERANT_NAME", 1, 1));
    int werte = 0;
    for (auto* it = fall.getFeldWerteIterator(); it->isGueltig(); it->next()) ++werte;
    EXPECT_EQ(werte, 6);
}

TEST_F(AnmeldeFall, EmptyMailAndTelephoneAreNotPutAndEarlierOnesStay) {
    fall.setDatenLieferant(lieferant("", ""));
    EXPECT_FALSE(fall.existiertFeld("DATENLIEFERANT_EMAIL", 1, 1));
    EXPECT_FALSE(fall.existiertFeld("DATENLIEFERANT_TELEFON", 1, 1));
    EXPECT_EQ(fall.getDatenLieferant().email, "");
    fall.setDatenLieferant(lieferant("alt@muster.de", "0228 2"));
    DatenLieferant neu = lieferant("", "");
    neu.name = "";
    fall.setDatenLieferant(neu);
    DatenLieferant const gelesen = fall.getDatenLieferant();
    EXPECT_EQ(gelesen.name, "") << "name, street, postcode and town are put also when empty";
    EXPECT_EQ(gelesen.email, "alt@muster.de");
    EXPECT_EQ(gelesen.telefon, "0228 2");
}

TEST_F(AnmeldeFall, OnlyTheValueAtFormOneRowOneIsTheTown) {
    ASSERT_TRUE(fall.put(FeldSchluessel(0, "DATENLIEFERANT_ORT", 2, 1), VobaString("Zwei"), true));
    EXPECT_EQ(fall.getDatenLieferant().ort, "");
    ASSERT_TRUE(fall.put(FeldSchluessel(0, "DATENLIEFERANT_ORT", 1, 1), VobaString("Eins"), true));
    EXPECT_EQ(fall.getDatenLieferant().ort, "Eins");
}

TEST_F(AnmeldeFall, LockedStoreKeepsTheSupplierItHeld) {
    fall.setDatenLieferant(lieferant("a@b.de", "1"));
    fall.sperren();
    fall.setDatenLieferant(lieferant("c@d.de", "2"));
    EXPECT_EQ(fall.getDatenLieferant().email, "a@b.de");
}

TEST_F(AnmeldeFall, ReadsAndPutsAreTracedOncePerCall) {
    LogCapture const log(kategorie);
    bool gefunden = false;
    fall.getWert(gefunden, "X", 1, 1);
    EXPECT_EQ(log.getTexte(LogLevel::Debug),
              std::vector<VobaString>({"Beginn Methode VobaAnmeldeSteuerfallImpl::getWert",
                                       "Ende Methode VobaAnmeldeSteuerfallImpl::getWert"}));
    struct Fall {
        DatenLieferant lieferant;
        std::size_t putPaare;
    } const faelle[] = {{lieferant("", ""), 4}, {lieferant("a@b.de", ""), 5}, {lieferant("a@b.de", "1"), 6}};
    for (auto const& f : faelle) {
        LogCapture const schreiben(kategorie);
        fall.setDatenLieferant(f.lieferant);
        EXPECT_EQ(schreiben.getTexte(LogLevel::Debug).size(), 2 * f.putPaare);
        LogCapture const lesen(kategorie);
        fall.getDatenLieferant();
        EXPECT_EQ(lesen.getTexte(LogLevel::Debug).size(), 12U);
    }
}

TEST_F(AnmeldeFall, ConstructionAndDestructionAreTraced) {
    LogCapture const log(kategorie);
    { VobaAnmeldeSteuerfallImpl const kurz(id()); }
    EXPECT_EQ(log.getTexte(LogLevel::Debug),
              std::vector<VobaString>({"Beginn Konstruktor VobaAnmeldeSteuerfallImpl",
                                       "Ende Konstruktor VobaAnmeldeSteuerfallImpl",
                                       "Beginn Destruktor VobaAnmeldeSteuerfallImpl",
                                       "Ende Destruktor VobaAnmeldeSteuerfallImpl"}));
}

TEST_F(AnmeldeFall, PutsToMarkerFieldsLeaveTheFlags) {
    for (char const* marker : {"0100013", "0100012", "0101800", "3000013"}) {
        ASSERT_TRUE(fall.put(FeldSchluessel(0, marker, 1, 1), VobaString("1"), true));
    }
    EXPECT_EQ(fall.getFlags(), 0);
    fall.setFlag(SIGNIERT);
    fall.setFlag(voba::data::BESCHEID_EMPFAENGER);
    EXPECT_EQ(fall.getFlags(), 5);
}

TEST_F(AnmeldeFall, OutTimestampWithoutTimeLeavesThePointer) {
    VobaDate platzhalter;
    VobaDate* ausgabe = &platzhalter;
    EXPECT_FALSE(fall.getErstellungsZeitpunkt(&ausgabe));
    EXPECT_FALSE(fall.getUebermittlungsZeitpunkt(&ausgabe));
    EXPECT_EQ(ausgabe, &platzhalter);
    fall.setUebermittlungsZeitpunkt(VobaDate(2024, 4, 10));
    fall.setUebermittlungsZeitpunkt(VobaDate(2024, 4, 11));
    ASSERT_TRUE(fall.getUebermittlungsZeitpunkt(&ausgabe));
    std::unique_ptr<VobaDate> const kopie(ausgabe);
    EXPECT_EQ(*kopie, VobaDate(2024, 4, 11));
}

TEST_F(AnmeldeFall, ChangeOfIdentityKeepsHeaderFlagsUuidAndValues) {
    fall.setDatenLieferant(lieferant("a@b.de", "1"));
    fall.setVorgang("send");
    fall.setFlag(SIGNIERT);
    fall.setAnmeldeTyp(static_cast<voba_anmeldetyp_t>(3));
    voba::common::UUID const uuid = fall.getUUID();
    EXPECT_TRUE(fall.changeSteuerFallId(id(voba::unterfallarten::LSTA)));
    EXPECT_EQ(fall.getUnterfallArt(), voba::unterfallarten::LSTA);
    EXPECT_TRUE(fall.getUUID() == uuid);
    EXPECT_EQ(fall.getVorgang(), "send");
    EXPECT_EQ(fall.getFlags(), SIGNIERT);
    EXPECT_EQ(fall.getAnmeldeTyp(), static_cast<voba_anmeldetyp_t>(3));
    EXPECT_EQ(fall.getDatenLieferant().email, "a@b.de");
}
