// The declaration case: a new case's header, the flags kept current from the
// marker fields, the private Kennnummern, the timestamps, the version text
// and the change of identity.
#include "voba/common/Unterfallarten.h"
#include "voba/data/VobaSteuerFallFactory.h"
#include "voba/data/erkl/VobaErklSteuerfallMem.h"
#include "vobautil/LogCapture.h"
#include "vobautil/VobaVersion.h"

#include <gtest/gtest.h>

#include <memory>

using voba::VobaString;
using voba::data::BESCHEID_EMPFAENGER;
using voba::data::HAT_BELEGE;
using voba::data::SIGNIERT;
using voba::data::STEUERFALL_ERKLAERUNG;
using voba::data::VobaErklSteuerFall;
using voba::data::VobaSteuerFallBase;
using voba::data::VobaSteuerFallFactory;
using voba::data::erkl::impl::VobaErklSteuerfallMem;

namespace {

SteuerFallId id(Unterfallart const& art = voba::unterfallarten::EST) {
    return SteuerFallId{SteuerId{"2181508150", "", ""}, art, Veranlagungszeitraum(2024, "YYYY")};
}

FeldSchluessel schluessel(char const* feldkennung, std::uint32_t usb = 0, std::uint32_t lfNr = 1,
                          std::uint32_t zeile = 1) {
    return FeldSchluessel(usb, feldkennung, lfNr, zeile);
}

// A declaration whose store a test can lock.
struct Erklaerung : VobaErklSteuerfallMem {
    using VobaErklSteuerfallMem::VobaErklSteuerfallMem;
    void sperren() { feldWerte.setGesperrt(true); }
};

class Deklaration : public ::testing::Test {
protected:
    Erklaerung fall {id()};
};

}  // namespace

TEST_F(Deklaration, NewCaseHasNoFlagsEmptyHeaderAndAThreeCharacterTelenummer) {
    EXPECT_EQ(fall.getSteuerfallType(), STEUERFALL_ERKLAERUNG);
    EXPECT_EQ(fall.getFlags(), 0);
    EXPECT_FALSE(fall.istSigniert());
    EXPECT_FALSE(fall.hatBelege());
    EXPECT_FALSE(fall.istBescheidEmpfaenger());
    EXPECT_EQ(fall.getTelenummer().size(), 3U);
    for (VobaString const& text : {fall.getTestmerker(), fall.getTransferTicket(), fall.getVorgang(),
                                   fall.getHersteller(), fall.getCopyright(), fall.getVersionExtern(),
                                   fall.getOrdnungsNummerArt(), fall.getOeffentlicherSchluessel(),
                                   fall.getArtRueckUebermittlung(), fall.getAdresseRueckUebermittlung()}) {
        EXPECT_EQ(text, "");
    }
    EXPECT_EQ(fall.getLaufnummer(), 0);
    EXPECT_EQ(fall.getFinanzamt(), 0);
    EXPECT_EQ(fall.getDatenLieferant().name, "");
    EXPECT_EQ(fall.getUnterfallArt(), voba::unterfallarten::EST);
    EXPECT_EQ(fall.toString(), "SteuerFallFeldWerte");
}

TEST_F(Deklaration, TwoCasesOfOneIdentityCarryDifferentUuids) {
    VobaErklSteuerfallMem const anderer(id());
    EXPECT_FALSE(fall.getUUID() == anderer.getUUID());
    EXPECT_FALSE(fall.getUUID().isNil());
}

TEST_F(Deklaration, SetFlagOrsBitsAndNeverClearsOne) {
    fall.setFlag(SIGNIERT);
    fall.setFlag(SIGNIERT);
    EXPECT_EQ(fall.getFlags(), 1);
    fall.setFlag(BESCHEID_EMPFAENGER);
    EXPECT_EQ(fall.getFlags(), 5);
    EXPECT_TRUE(fall.istSigniert());
    EXPECT_FALSE(fall.hatBelege());
    EXPECT_TRUE(fall.istBescheidEmpfaenger());
}

TEST_F(Deklaration, AcceptedPutsToMarkerFieldsAddTheirFlags) {
    EXPECT_TRUE(fall.put(schluessel("0100012"), VobaString("1"), true));
    EXPECT_EQ(fall.getFlags(), HAT_BELEGE);
    EXPECT_TRUE(fall.put(schluessel("0100013"), VobaString("1"), VobaString("P"), true));
    EXPECT_EQ(fall.getFlags(), SIGNIERT | HAT_BELEGE);
    EXPECT_TRUE(fall.put(schluessel("0100001"), VobaString("x"), true));
    EXPECT_TRUE(fall.changeSteuerFallId(id(voba::unterfallarten::USTVA)));
    EXPECT_EQ(fall.getFlags(), 3) << "no put and no change of identity clears a bit";
}

TEST_F(Deklaration, MarkerOfAnyUsbFormAndRowSetsTheFlag) {
    EXPECT_TRUE(fall.put(schluessel("0100012", 3, 2, 5), VobaString("1"), true));
    EXPECT_TRUE(fall.hatBelege());
}

TEST_F(Deklaration, RefusedPutsChangeNeitherFlagsNorPrivateKennnummern) {
    ASSERT_TRUE(fall.put(schluessel("0100012"), VobaString("1"), true));
    EXPECT_FALSE(fall.put(schluessel("0100012"), VobaString("2"), VobaString("P"), false)) << "taken, not replaced";
    EXPECT_EQ(fall.getPrivateKennnummer(schluessel("0100012")), "");

    fall.sperren();
    EXPECT_FALSE(fall.put(schluessel("0100013"), VobaString("1"), true));
    EXPECT_FALSE(fall.put(schluessel("0101800"), VobaString("1"), VobaString("P"), true));
    EXPECT_EQ(fall.getFlags(), HAT_BELEGE);
    EXPECT_EQ(fall.getPrivateKennnummer(schluessel("0101800")), "");
}

TEST_F(Deklaration, FirstNonEmptyPrivateKennnummerOfAKeyStays) {
    FeldSchluessel const k = schluessel("0200201");
    ASSERT_TRUE(fall.put(k, VobaString("a"), VobaString("P1"), true));
    ASSERT_TRUE(fall.put(k, VobaString("b"), VobaString("P2"), true));
    ASSERT_TRUE(fall.put(k, VobaString("c"), VobaString(""), true));
    bool gefunden = false;
    EXPECT_EQ(fall.getWert(gefunden, k), "c");
    EXPECT_TRUE(gefunden);
    EXPECT_EQ(fall.getPrivateKennnummer(k), "P1");
}

TEST_F(Deklaration, PrivateKennnummernAreKeyedByTheOrderOfFieldKeys) {
    ASSERT_TRUE(fall.put(schluessel("0200201", FeldSchluessel::OHNE_USB), VobaString("a"), VobaString("P1"), true));
    EXPECT_EQ(fall.getPrivateKennnummer(schluessel("0200201", 0)), "P1") << "USB -1 and 0 share one entry";

    ASSERT_TRUE(fall.put(schluessel("0200301", 0, 0, 1), VobaString("a"), VobaString("P0"), true));
    ASSERT_TRUE(fall.put(schluessel("0200301", 0, 1, 1), VobaString("b"), VobaString("P1"), true));
    EXPECT_EQ(fall.getPrivateKennnummer(schluessel("0200301", 0, 0, 1)), "P0");
    EXPECT_EQ(fall.getPrivateKennnummer(schluessel("0200301", 0, 1, 1)), "P1")
        << "form 0 and 1 are different entries, though the store files both under 1";
}

TEST_F(Deklaration, KeyWithoutPrivateKennnummerGivesTheSameEmptyText) {
    VobaString const& eins = fall.getPrivateKennnummer(schluessel("0999999"));
    VobaString const& zwei = fall.getPrivateKennnummer(schluessel("0888888"));
    EXPECT_EQ(eins, "");
    EXPECT_EQ(&eins, &zwei);
}

TEST_F(Deklaration, TimestampsAreCopiesOfTheirOwnAndOutCopiesAreTheCallers) {
    VobaDate platzhalter;
    VobaDate* ausgabe = &platzhalter;
    EXPECT_FALSE(fall.getErstellungsZeitpunkt(&ausgabe));
    EXPECT_EQ(ausgabe, nullptr);
    EXPECT_FALSE(fall.getUebermittlungsZeitpunkt(nullptr));
    EXPECT_FALSE(fall.getErstellungsZeitpunkt().isGesetzt());

    VobaDate datum(2024, 3, 1, 12, 0, 0);
    fall.setErstellungsZeitpunkt(datum);
    fall.setErstellungsZeitpunkt(VobaDate(2024, 3, 2));
    datum = VobaDate(1999, 1, 1);
    ASSERT_TRUE(fall.getErstellungsZeitpunkt(&ausgabe));
    std::unique_ptr<VobaDate> const kopie(ausgabe);
    EXPECT_EQ(*kopie, VobaDate(2024, 3, 2));
    EXPECT_EQ(fall.getErstellungsZeitpunkt(), VobaDate(2024, 3, 2));
    EXPECT_FALSE(fall.getUebermittlungsZeitpunkt().isGesetzt());
}

TEST_F(Deklaration, HeaderSettersAreReadBack) {
    DatenLieferant lieferant("Name", "Strasse 1", "12345", "Ort");
    lieferant.email = "a@b.de";
    fall.setDatenLieferant(lieferant);
    fall.setLaufnummer(-7);
    fall.setFinanzamt(2181);
    fall.setTestmerker("700000004");
    fall.setTelenummer("ABC");
    fall.setOrdnungsNummerArt("O");
    EXPECT_EQ(fall.getDatenLieferant().email, "a@b.de");
    EXPECT_EQ(fall.getDatenLieferant().ort, "Ort");
    EXPECT_EQ(fall.getLaufnummer(), -7);
    EXPECT_EQ(fall.getFinanzamt(), 2181);
    EXPECT_EQ(fall.getTestmerker(), "700000004");
    EXPECT_EQ(fall.getTelenummer(), "ABC");
    EXPECT_EQ(fall.getOrdnungsNummerArt(), "O");
    EXPECT_FALSE(fall.existiertFeld("DATENLIEFERANT_NAME", 1, 1)) << "the supplier is a member, no field value";
}

TEST_F(Deklaration, VersionIsTheProductVersionWhateverIsSet) {
    std::unique_ptr<VobaVersion> const produkt(VobaVersion::getProduktVersion());
    VobaString const erwartet = produkt != nullptr ? produkt->toString() : VobaString();
    fall.setVersionVoba("9.9.9.9");
    EXPECT_EQ(fall.getVersionVoba(), erwartet);
}

TEST_F(Deklaration, ChangeOfIdentityTakesTheNewKindsTraitsForTheWholeCase) {
    ASSERT_TRUE(fall.put(schluessel("3000013"), VobaString("1"), true));
    EXPECT_EQ(fall.getFlags(), 0) << "not a marker of income tax";
    EXPECT_TRUE(fall.changeSteuerFallId(id(voba::unterfallarten::UST)));
    EXPECT_EQ(fall.getUnterfallArt(), voba::unterfallarten::UST);
    EXPECT_EQ(fall.getSteuerFallId().unterfallart, voba::unterfallarten::UST);
    EXPECT_EQ(fall.getFlags(), SIGNIERT);
    ASSERT_TRUE(fall.put(schluessel("3000013"), VobaString("2"), true));
    EXPECT_EQ(fall.getFlags(), SIGNIERT);
}

TEST_F(Deklaration, KindWithoutTraitsGetsTheEmptyTraitsWithALogLine) {
    LogCapture const log("voba.getDatenartTrailts", LogLevel::Info);
    VobaErklSteuerfallMem bilanz(id(voba::unterfallarten::BILANZ));
    EXPECT_EQ(log.getZeilen().size(), 1U);
    ASSERT_TRUE(bilanz.put(schluessel("0100013"), VobaString("1"), true));
    EXPECT_EQ(bilanz.getFlags(), 0);
}

TEST(DeklarationInDerFactory, DeletingAReleasedOrUnfiledCaseWarnsNothing) {
    VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getFactory();
    LogCapture const log("voba.data.VobaSteuerFallFactory");
    VobaSteuerFallBase* const fall = factory->createSteuerFall(STEUERFALL_ERKLAERUNG, id());
    ASSERT_NE(fall, nullptr);
    factory->releaseSteuerFall(fall);
    { VobaErklSteuerfallMem const ungelistet(id()); }
    EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty());
    EXPECT_EQ(factory->getSteuerfallAnzahl(), 0);
}
