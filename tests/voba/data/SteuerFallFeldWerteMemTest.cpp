#include "SpeicherFixture.h"
#include "voba/common/VordruckId.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

using voba::VobaString;
using voba::test::OffenerSpeicher;
using voba::test::SpeicherTest;

static_assert(!std::is_copy_constructible_v<SteuerFallFeldWerteMem>);
static_assert(!std::is_copy_assignable_v<SteuerFallFeldWerteMem>);

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

}  // namespace

TEST_F(SpeicherTest, WrittenKeysReadUsbMinusOneAsZeroAndFormAndRowZeroAsOne) {
    EXPECT_EQ(speicher->doPut(key("T", ALLE, 0, 0), VobaString("a"), false), 1);
    EXPECT_EQ(speicher->doPut(key("T", 0, 1, 1), VobaString("a"), false), 0);
    EXPECT_EQ(speicher->doPut(key("T", 0, 1, 1), VobaString("a"), true), 3);
    EXPECT_EQ(speicher->doPut(key("T", ALLE, 0, 1), VobaString("b"), true), 2);
    bool gefunden = false;
    EXPECT_EQ(speicher->getWert(gefunden, 0, "T", 1, 1), "b");
    EXPECT_TRUE(gefunden);
}

TEST_F(SpeicherTest, ReadsFindNothingAtFormOrRowZeroAndTakeMinusOneAsAnyFormAndRowOne) {
    speicher->put(key("T", 0, 0, 0), VobaString("x"), false);
    speicher->put(key("T", 0, 3, 2), VobaString("y"), false);
    struct Fall {
        std::uint32_t usb, lfNr, zeile;
        bool gefunden;
        char const* wert;
    };
    Fall const faelle[] = {
        {0, 0, 1, false, ""},   {0, 1, 0, false, ""},  {0, 1, 1, true, "x"}, {0, ALLE, ALLE, true, "x"},
        {0, 3, 2, true, "y"},   {0, 3, ALLE, false, ""}, {1, 1, 1, false, ""}, {ALLE, 1, 1, false, ""},
        {0, 2, 1, false, ""},   {0, 70000, 1, false, ""},
    };
    for (Fall const& fall : faelle) {
        bool gefunden = !fall.gefunden;
        EXPECT_EQ(speicher->getWert(gefunden, fall.usb, "T", fall.lfNr, fall.zeile), fall.wert)
            << fall.usb << "/" << fall.lfNr << "." << fall.zeile;
        EXPECT_EQ(gefunden, fall.gefunden) << fall.usb << "/" << fall.lfNr << "." << fall.zeile;
    }
    bool gefunden = true;
    EXPECT_EQ(&speicher->getWert(gefunden, "fehlt", 1, 1), &speicher->getUndefiniertenWert());
    EXPECT_FALSE(gefunden);
}

// Questions by field id in turn over a few fields, as plug-in rules ask them
// row after row, with ids that differ in one byte only, fields put between
// the questions and ids asked before their field exists.
TEST_F(SpeicherTest, QuestionsByIdInTurnOverFewFieldsAnswerAsTheStoreHoldsNow) {
    VobaString const ids[] = {"0600101", "0600102", "0600103", "060010", "06001010", "1600101"};
    std::vector<std::vector<bool>> gesetzt(std::size(ids), std::vector<bool>(6, false));
    for (int runde = 0; runde < 40; ++runde) {
        std::size_t const id = static_cast<std::size_t>(runde * 7 % 5 + runde % 2) % std::size(ids);
        std::uint32_t const zeile = static_cast<std::uint32_t>(runde % 5 + 1);
        if (runde % 3 == 0) {
            ASSERT_TRUE(speicher->put(key(ids[id].c_str(), 0, 1, zeile), VobaString("w"), true));
            gesetzt[id][zeile] = true;
        }
        for (std::size_t frage = 0; frage < std::size(ids); ++frage) {
            for (std::uint32_t z = 1; z <= 5; ++z) {
                EXPECT_EQ(speicher->existiertFeld(ids[frage], 1, z), gesetzt[frage][z])
                    << "round " << runde << " " << ids[frage] << " row " << z;
                bool gefunden = false;
                speicher->getWert(gefunden, ids[frage], 1, z);
                EXPECT_EQ(gefunden, gesetzt[frage][z]) << "round " << runde << " " << ids[frage] << " row " << z;
            }
        }
    }
}

TEST_F(SpeicherTest, ExistenceReadsZeroAsAnyFormAndRowOneAndUsbZeroOfAUsbFieldAsAnyUsb) {
    speicher->put(key("T", 0, 2, 1), VobaString("a"), false);
    speicher->put(key("T", 0, 1, 2), VobaString("b"), false);
    speicher->put(key("P", 1, 1, 2), VobaNumber(1), false);
    speicher->put(key("P", 3, 1, 5), VobaNumber(2), false);
    // A value at USB 0 of a USB field: USB 0 asks for any USB from 1 upward.
    EXPECT_TRUE(speicher->put(key("P", ALLE, 2, 2), VobaString(""), true));
    struct Fall {
        std::uint32_t usb;
        char const* id;
        std::uint32_t lfNr, zeile;
        bool existiert;
    };
    Fall const faelle[] = {
        {0, "T", 0, 0, true},       {0, "T", ALLE, ALLE, true}, {0, "T", 1, 0, false}, {0, "T", 1, 2, true},
        {0, "T", 2, 0, true},       {1, "T", 0, 0, false},      {0, "P", 1, 2, true},  {0, "P", 1, 5, true},
        {ALLE, "P", 1, 5, true},    {2, "P", 1, 5, false},      {3, "P", 0, 5, true},  {0, "fehlt", 0, 0, false},
        {ALLE, "T", 0, 0, false},   {0, "T", 70000, 1, false},  {70000, "T", 1, 1, false},
        {0, "P", 2, 2, false},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(speicher->existiertFeld(fall.usb, fall.id, fall.lfNr, fall.zeile), fall.existiert)
            << fall.usb << "/" << fall.id << "/" << fall.lfNr << "." << fall.zeile;
    }
}

TEST_F(SpeicherTest, ExistenceOfAKeyAsksWithUsbZeroAndZeroReadAsOne) {
    speicher->put(key("P", 3, 1, 1), VobaNumber(1), false);
    speicher->put(key("T", 0, 1, 2), VobaString("b"), false);
    EXPECT_TRUE(speicher->existiertFeld(key("P", 3, 0, 0)));
    EXPECT_TRUE(speicher->existiertFeld(key("P", 7, 1, 1)));
    EXPECT_FALSE(speicher->existiertFeld(key("T", 0, 0, 0)));
    EXPECT_TRUE(speicher->existiertFeld(key("T", 5, 1, 2)));
    EXPECT_FALSE(speicher->existiertFeld(static_cast<char const*>(nullptr), 1, 1));
    EXPECT_FALSE(speicher->existiertFeld(0, static_cast<char const*>(nullptr), 1, 2));
    EXPECT_TRUE(speicher->existiertFeld(0, "T", 1, 2));
}

TEST_F(SpeicherTest, ExistenceWritesOneDebugLineWithSignedNumbers) {
    LogCapture const log("voba.data.SteuerFallFeldWerteMem");
    speicher->put(key("T"), VobaString("a"), false);
    speicher->existiertFeld(ALLE, "T", 0, 1);
    EXPECT_EQ(log.getTexte(LogLevel::Debug),
              (std::vector<VobaString>{"Feldkennung: T/0.1.1 wert=a eingefuegt.",
                                       "existiertFeld: T/-1.0.1  existiert=false"}));
}

TEST_F(SpeicherTest, NumberPutsNeedANumberFormatAndANumberTheFormatTakes) {
    EXPECT_FALSE(speicher->put(key("T"), VobaNumber(1), false));
    EXPECT_FALSE(speicher->put(key("D"), VobaNumber(1), false));
    EXPECT_FALSE(speicher->put(key("fehlt"), VobaNumber(1), false));
    EXPECT_FALSE(speicher->put(key("G"), VobaNumber(0), false));
    EXPECT_TRUE(speicher->put(key("G"), VobaNumber(5), false));
    EXPECT_TRUE(speicher->put(key("P", 2), VobaNumber(1, 3), false));
    bool gefunden = false;
    EXPECT_EQ(speicher->getWert(gefunden, 2, "P", 1, 1), "0,33");
    EXPECT_EQ(speicher->getNumber(gefunden, 2, "P", 1, 1).toString(), "1/3");
    EXPECT_TRUE(gefunden);
    EXPECT_TRUE(speicher->isNumberType("P"));
    EXPECT_FALSE(speicher->isNumberType("T"));
    EXPECT_FALSE(speicher->isNumberType("fehlt"));
}

TEST_F(SpeicherTest, TextFieldsHaveNoNumbersAndMissingNumbersAreTheSharedZero) {
    speicher->put(key("T"), VobaString("12"), false);
    bool gefunden = true;
    VobaNumber const& zahl = speicher->getNumber(gefunden, "T", 1, 1);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(&zahl, &speicher->getUndefinierteNumber());
    EXPECT_EQ(zahl.toString(), "0");
    OffenerSpeicher anderer(voba::test::ustIdentitaet());
    EXPECT_EQ(&anderer.getUndefinierteNumber(), &zahl);
    EXPECT_EQ(&anderer.getUndefiniertenWert(), &speicher->getUndefiniertenWert());
}

TEST_F(SpeicherTest, ARefusedNumberPutLeavesAFieldAndAnEmptySlotThatExists) {
    EXPECT_EQ(speicher->doPut(key("G", 0, 2, 3), VobaNumber(-1), false), 0);
    EXPECT_TRUE(speicher->existiertFeld(0, "G", 2, 3));
    bool gefunden = true;
    speicher->getWert(gefunden, 0, "G", 2, 3);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(speicher->getAnzahlUSB(), 0U);
    auto* namen = speicher->getFeldNamenIterator();
    ASSERT_TRUE(namen->isGueltig());
    EXPECT_EQ(namen->getFeldName(), "G");
    EXPECT_EQ(speicher->doPut(key("G", 0, 2, 3), VobaString("1"), false), 1);
}

TEST_F(SpeicherTest, PutsAboveTheBoundsAreRefusedAndStoreNothing) {
    LogCapture const log("voba.data.SteuerFallFeldWerteMem");
    FeldSchluessel const zuGross[] = {key("T", 65536), key("T", 0, 65536), key("T", 0, 1, 65536),
                                      key("T", 0, ALLE), key("T", 0, 1, ALLE)};
    for (FeldSchluessel const& schluessel : zuGross) {
        EXPECT_EQ(speicher->doPut(schluessel, VobaString("a"), true), 0) << schluessel.toString();
        EXPECT_FALSE(speicher->put(schluessel, VobaNumber(1), true)) << schluessel.toString();
    }
    auto* namen = speicher->getFeldNamenIterator();
    EXPECT_FALSE(namen->isGueltig());
    EXPECT_EQ(log.getTexte(LogLevel::Debug).back(),
              "Feldkennung: T/0.1.4294967295 abgewiesen: USB-Nummer, Vordrucknummer oder Zeilenindex zu gross.");
    EXPECT_TRUE(speicher->put(key("T", 65535, 65535, 65535), VobaString("a"), false));
    EXPECT_TRUE(speicher->existiertFeld(65535, "T", 65535, 65535));
    EXPECT_EQ(speicher->getMaxLfNrVordruck(65535, "T"), 65535U);
}

TEST_F(SpeicherTest, FieldIdsOfAnyLengthAndAnyByteAreStoredFoundAndWalked) {
    VobaString const kennungen[] = {VobaString(), VobaString("\xFF\x80\x00\x01", 4), VobaString(5000, 'A'),
                                    VobaString("0100013 "), VobaString("\xFC")};
    for (VobaString const& kennung : kennungen) {
        EXPECT_EQ(speicher->doPut(FeldSchluessel(0, kennung, 1, 1), kennung, false), 1) << kennung.size();
    }
    for (VobaString const& kennung : kennungen) {
        bool gefunden = false;
        EXPECT_EQ(speicher->getWert(gefunden, 0, kennung, 1, 1), kennung) << kennung.size();
        EXPECT_TRUE(speicher->existiertFeld(0, kennung, 1, 1)) << kennung.size();
    }
    std::size_t gesehen = 0;
    for (auto* it = speicher->getFeldWerteIterator(); it->isGueltig(); it->next()) {
        EXPECT_EQ(it->getWert(), it->getFeldName());
        ++gesehen;
    }
    EXPECT_EQ(gesehen, std::size(kennungen));
    EXPECT_FALSE(speicher->existiertFeld(0, VobaString("\xFF\x80", 2), 1, 1));
}

TEST_F(SpeicherTest, ExtremeNumbersAreStoredOrRefusedByTheirFormat) {
    struct Fall {
        char const* id;
        VobaNumber zahl;
        bool angenommen;
    } const faelle[] = {
        {"N", VobaNumber(INT64_MIN, 1), true},  {"N", VobaNumber(INT64_MAX, 3), true},
        // -2^63 / -1 has no positive numerator in 64 bits: the undefined number.
        {"P", VobaNumber(INT64_MIN, -1), false}, {"P", VobaNumber(INT64_MAX, INT64_MAX - 1), true},
        {"G", VobaNumber(1, 0), false},         {"G", VobaNumber(INT64_MIN, 1), false},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(speicher->put(key(fall.id), fall.zahl, true), fall.angenommen) << fall.id << fall.zahl.toString();
        bool gefunden = false;
        speicher->getNumber(gefunden, fall.id, 1, 1);
        speicher->getWert(gefunden, 0, fall.id, 1, 1);
    }
    EXPECT_TRUE(speicher->put(key("N"), VobaString("99999999999999999999999,99999"), true));
    bool gefunden = false;
    speicher->getNumber(gefunden, "N", 1, 1);
    EXPECT_TRUE(gefunden);
}

TEST_F(SpeicherTest, UsbStatisticsCountUsbsWithValues) {
    speicher->put(key("T", 0), VobaString("a"), false);
    speicher->put(key("T", 1), VobaString("a"), false);
    speicher->put(key("T", 3), VobaString("a"), false);
    speicher->put(key("N", 3), VobaString("a"), false);
    speicher->put(key("G", 5), VobaNumber(0), false);
    EXPECT_EQ(speicher->getMinUSB("T"), 0U);
    EXPECT_EQ(speicher->getMaxUSB("T"), 3U);
    EXPECT_EQ(speicher->getAnzahlUSB("T"), 3U);
    EXPECT_EQ(speicher->getMinUSB("N"), 3U);
    EXPECT_EQ(speicher->getMinUSB("G"), 0U);
    EXPECT_EQ(speicher->getMaxUSB("G"), 0U);
    EXPECT_EQ(speicher->getMinUSB("fehlt"), 0U);
    // USB 5 of G has a node without a value: it counts.
    EXPECT_EQ(speicher->getAnzahlUSB(), 3U);
}

TEST_F(SpeicherTest, MaximaOfAUsbFieldRunOverAllUsbsWithUsbZero) {
    speicher->put(key("P", 1, 1, 2), VobaNumber(1), false);
    speicher->put(key("P", 3, 1, 5), VobaNumber(1), false);
    speicher->put(key("P", 3, 4, 1), VobaNumber(1), false);
    speicher->put(key("T", 0, 2, 3), VobaString("a"), false);
    speicher->put(key("T", 2, 6, 1), VobaString("a"), false);
    struct Fall {
        std::uint32_t usb;
        char const* id;
        std::uint32_t lfNr;
        std::uint32_t maxZeile;
        std::uint32_t maxLfNr;
    };
    Fall const faelle[] = {
        {0, "P", 0, 5, 4}, {1, "P", 0, 2, 1}, {0, "P", 1, 5, 4}, {3, "P", 4, 1, 4}, {9, "P", 0, 0, 0},
        {0, "T", 0, 3, 2}, {0, "T", 2, 3, 2}, {2, "T", 0, 1, 6}, {1, "T", 0, 0, 0}, {0, "fehlt", 0, 0, 0},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(speicher->getMaxZeilenIndex(fall.usb, fall.id, fall.lfNr), fall.maxZeile)
            << fall.usb << "/" << fall.id << "/" << fall.lfNr;
        EXPECT_EQ(speicher->getMaxLfNrVordruck(fall.usb, fall.id), fall.maxLfNr) << fall.usb << "/" << fall.id;
    }
    EXPECT_EQ(speicher->getMaxZeilenIndex("T", 0), 3U);
    EXPECT_EQ(speicher->getMaxLfNrVordruck(VobaString("P")), 4U);
}

TEST_F(SpeicherTest, AcceptedPutsMarkTheInstancesOfKnownForms) {
    speicher->put(key("T", 0, 3), VobaString("a"), false);
    speicher->put(key("N", 2, 1), VobaNumber(1), false);
    speicher->put(key("G", 4, 7), VobaNumber(0), false);
    speicher->put(key("U", 0, 5), VobaString("a"), false);
    VordruckId const est("ESt1A");
    struct Fall {
        std::uint32_t usb;
        std::uint32_t lfNr;
        bool existiert;
    };
    Fall const faelle[] = {{0, 0, true},  {0, 3, true},  {0, 2, false}, {0, 4, false}, {1, 0, false},
                           {2, 1, true},  {2, 0, true},  {ALLE, 0, false}, {0, ALLE, false}};
    for (Fall const& fall : faelle) {
        EXPECT_EQ(speicher->existiertVordruck(fall.usb, est, fall.lfNr), fall.existiert) << fall.usb << "/" << fall.lfNr;
    }
    EXPECT_TRUE(speicher->existiertVordruck(est, 3));
    EXPECT_EQ(speicher->getAnzahlVordrucke(0, est), 1U);
    EXPECT_EQ(speicher->getAnzahlVordrucke(est), 2U);
    EXPECT_EQ(speicher->getAnzahlVordrucke(ALLE, est), 0U);
    EXPECT_EQ(speicher->getMaxLfNrVordruck(est), 3U);
    EXPECT_FALSE(speicher->existiertVordruck(4, VordruckId("KAP"), 0));
    EXPECT_EQ(speicher->getAnzahlVordrucke(VordruckId("Unbekannt")), 0U);
    EXPECT_EQ(speicher->getMaxLfNrVordruck(VordruckId("KAP")), 0U);
}

TEST_F(SpeicherTest, AFieldsFormIsAskedUntilTheServiceAnswers) {
    speicher->put(key("T", 0, 1), VobaString("a"), false);
    speicher->put(key("T", 0, 2), VobaString("a"), false);
    // Once for the USB flag when the node was made, once for the form.
    EXPECT_EQ(info.feldInfo.formularFragen, 2);
    speicher->put(key("D", 0, 1), VobaString("a"), false);
    speicher->put(key("D", 0, 2), VobaString("a"), false);
    EXPECT_EQ(info.feldInfo.formularFragen, 5);
}

TEST_F(SpeicherTest, IgnoreMarksSitOnExistingSlotsOnly) {
    speicher->put(key("T", 0, 1, 1), VobaString("a"), false);
    speicher->setIgnoriereKennzahl(key("T", ALLE, 0, 0), true);
    EXPECT_TRUE(speicher->ignoriereKennzahl(key("T")));
    speicher->setIgnoriereKennzahl(key("T", 0, 1, 2), true);
    EXPECT_FALSE(speicher->ignoriereKennzahl(key("T", 0, 1, 2)));
    EXPECT_FALSE(speicher->existiertFeld(0, "T", 1, 2));
    speicher->setIgnoriereKennzahl(key("fehlt"), true);
    EXPECT_FALSE(speicher->ignoriereKennzahl(key("fehlt")));
    auto* namen = speicher->getFeldNamenIterator();
    namen->next();
    EXPECT_FALSE(namen->isGueltig());
}

TEST_F(SpeicherTest, WithoutFieldInformationTextsAreStoredAndNumbersRefused) {
    OffenerSpeicher ohne(voba::test::ustIdentitaet(2010));
    EXPECT_EQ(ohne.doPut(key("N"), VobaNumber(1), false), 0);
    EXPECT_EQ(ohne.doPut(key("N"), VobaString("1"), false), 1);
    EXPECT_FALSE(ohne.isNumberType("N"));
    EXPECT_FALSE(ohne.existiertVordruck(VordruckId("ESt1A"), 0));
    bool gefunden = true;
    ohne.getNumber(gefunden, "N", 1, 1);
    EXPECT_FALSE(gefunden);
}

TEST_F(SpeicherTest, ChangingTheIdentityMovesTheFieldsToTheNewFieldInformation) {
    voba::test::FeldInfoAngebot neu(voba::unterfallarten::UST, 2011);
    neu.feldInfo.felder = {{"T", {'N', nullptr, true}}};
    speicher->put(key("T", 0, 2), VobaString("7"), false);
    speicher->put(key("N"), VobaNumber(4), false);
    EXPECT_TRUE(speicher->changeSteuerFallId(voba::test::ustIdentitaet(2011)));
    EXPECT_EQ(speicher->getSteuerFallId().veranlagungszeitraum.getJahr(), 2011);
    EXPECT_TRUE(speicher->isNumberType("T"));
    EXPECT_FALSE(speicher->isNumberType("N"));
    EXPECT_TRUE(speicher->existiertVordruck(VordruckId("ESt1A"), 2));
    EXPECT_TRUE(speicher->put(key("T", 0, 2), VobaNumber(8), true));

    EXPECT_TRUE(speicher->changeSteuerFallId(voba::test::ustIdentitaet(2012)));
    EXPECT_TRUE(speicher->isNumberType("T"));
    bool gefunden = false;
    EXPECT_EQ(speicher->getWert(gefunden, 0, "N", 1, 1), "4");
    EXPECT_TRUE(speicher->existiertFeld(0, "T", 2, 1));
    EXPECT_TRUE(speicher->put(key("T", 0, 3), VobaNumber(8), true));
}

namespace {

// Field information whose plug-in fails when it is asked for its service.
class WerfendeErweiterung : public voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> {
public:
    Service* holeService() override { throw std::runtime_error("plug-in"); }
};

}  // namespace

TEST_F(SpeicherTest, AChangeOfIdentityWhosePluginFailsLeavesTheStoreWithItsServiceAndIdentity) {
    WerfendeErweiterung erweiterung;
    voba::test::Angebot const angebot(&erweiterung, voba::unterfallarten::UST, 2013, 2013);
    speicher->put(key("P", 2), VobaNumber(1), false);
    EXPECT_THROW(speicher->changeSteuerFallId(voba::test::ustIdentitaet(2013)), std::runtime_error);
    EXPECT_EQ(speicher->getSteuerFallId().veranlagungszeitraum.getJahr(), 2009);
    EXPECT_TRUE(speicher->put(key("P", 2, 2), VobaNumber(2), false)) << "the old service still answers";
    EXPECT_TRUE(speicher->existiertVordruck(2, VordruckId("N"), 2));
    // The sanitizer run checks that the store deletes its service once.
}

namespace {

// Field information that fails when it is first asked for a format.
class WerfendeFeldInfo : public voba::test::FeldInfoAttrappe {
public:
    bool getFormat(Unterfallart const& art, Veranlagungszeitraum const& zeitraum, VobaString const& feldkennung,
                   FeldFormat& format) override {
        if (formatFragen++ == 0) throw std::runtime_error("plug-in");
        return FeldInfoAttrappe::getFormat(art, zeitraum, feldkennung, format);
    }
};

}  // namespace

TEST_F(SpeicherTest, AChangeOfIdentityWhosePluginFailsForAFieldLeavesNoFieldWithTheDeletedService) {
    WerfendeFeldInfo werfend;
    voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> erweiterung{&werfend};
    voba::test::Angebot const angebot(&erweiterung, voba::unterfallarten::UST, 2014, 2014);
    // Fields whose form nobody knows ask for it at every accepted put.
    char const* const kennungen[] = {"N", "D", "W1", "W2", "W3", "W4", "W5", "W6", "W7", "W8"};
    for (char const* kennung : kennungen) speicher->put(key(kennung), VobaString("1"), false);
    EXPECT_THROW(speicher->changeSteuerFallId(voba::test::ustIdentitaet(2014)), std::runtime_error);
    for (char const* kennung : kennungen) {
        EXPECT_TRUE(speicher->put(key(kennung, 0, 2), VobaString("2"), false)) << kennung;
        speicher->existiertVordruck(VordruckId("ESt1A"), 2);
    }
    for (auto* it = speicher->getFeldWerteIterator(); it->isGueltig(); it->next()) it->isNeuerVordruck();
    // The sanitizer run checks that no node reaches the deleted service; the
    // store gives its service back while the offer lives.
    speicher.reset();
}

TEST_F(SpeicherTest, ANodeWhosePluginFailsIsNotEnteredAndTheNodesMadeAfterItAllLive) {
    WerfendeFeldInfo werfend;
    voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> erweiterung{&werfend};
    voba::test::Angebot const angebot(&erweiterung, voba::unterfallarten::UST, 2014, 2014);
    auto speicher2014 = std::make_unique<OffenerSpeicher>(voba::test::ustIdentitaet(2014));
    EXPECT_THROW(speicher2014->put(key("W0"), VobaString("0"), false), std::runtime_error);
    EXPECT_FALSE(speicher2014->getFeldNamenIterator()->isGueltig());
    // Nodes over several of the store's blocks, each holding two rows.
    constexpr int FELDER = 150;
    for (int feld = 0; feld < FELDER; ++feld) {
        VobaString const kennung = "W" + std::to_string(feld);
        ASSERT_TRUE(speicher2014->put(key(kennung.c_str(), 0, 1, 1), VobaString(kennung), false));
        ASSERT_TRUE(speicher2014->put(key(kennung.c_str(), 0, 1, 2), VobaString("2"), false));
    }
    int namen = 0;
    for (auto* it = speicher2014->getFeldNamenIterator(); it->isGueltig(); it->next()) ++namen;
    EXPECT_EQ(namen, FELDER);
    for (int feld = 0; feld < FELDER; ++feld) {
        VobaString const kennung = "W" + std::to_string(feld);
        bool gefunden = false;
        EXPECT_EQ(speicher2014->getWert(gefunden, 0, kennung, 1, 1), kennung);
        EXPECT_TRUE(speicher2014->existiertFeld(0, kennung, 1, 2)) << kennung;
    }
    // The sanitizer run checks that the store destroys every node it made.
}

TEST_F(SpeicherTest, TheDumpListsEveryValueByFieldInstanceAndRow) {
    EXPECT_EQ(std::as_const(*speicher).toString(), "SteuerFallFeldWerteMem:");
    speicher->put(key("T", 0, 1, 1), VobaString("x"), false);
    EXPECT_EQ(std::as_const(*speicher).toString(), "SteuerFallFeldWerteMem:T/1.1=x");
    speicher->put(key("T", 0, 1, 2), VobaString(""), false);
    speicher->put(key("T", 2, 2, 1), VobaString("a;b"), false);
    speicher->put(key("T", 2, 2, 2), VobaString("it's"), false);
    speicher->put(key("T", 2, 2, 3), VobaString("say \"x\""), false);
    speicher->put(key("T", 2, 2, 4), VobaString("a\nb"), false);
    EXPECT_EQ(std::as_const(*speicher).toString(),
              "SteuerFallFeldWerteMem:T/1.1=x;T/1.2;T/2.1='a;b';T/2.2=\"it's\";T/2.3='say \"x\"';T/2.4='a\nb'");
}

TEST_F(SpeicherTest, TheDumpReachesValuesAtTheHighestNumbers) {
    constexpr std::uint32_t MAX = SteuerFallFeldWerteMem::MAX_NUMMER;
    VobaString erwartet = "SteuerFallFeldWerteMem:";
    for (std::uint32_t lfNr = 1; lfNr <= 10; ++lfNr) {
        speicher->put(key("T", 0, lfNr, MAX), VobaString("w") + std::to_string(lfNr), false);
        erwartet += (lfNr == 1 ? "" : ";") + VobaString("T/") + std::to_string(lfNr) + ".65535=w" + std::to_string(lfNr);
    }
    speicher->put(key("T", MAX, MAX, 1), VobaString("u"), false);
    erwartet += ";T/65535.1=u";
    EXPECT_EQ(std::as_const(*speicher).toString(), erwartet);
}

TEST_F(SpeicherTest, ThroughTheInterfaceTheTextIsTheInterfacesAndAssignmentChangesNothing) {
    speicher->put(key("T"), VobaString("x"), false);
    OffenerSpeicher ziel(SteuerFallId{SteuerId{"9", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2001, "YYYY")});
    SteuerFallFeldWerte& schnittstelle = ziel;
    schnittstelle = *speicher;
    EXPECT_EQ(schnittstelle.toString(), "SteuerFallFeldWerte");
    EXPECT_EQ(static_cast<SteuerFallFeldWerte&>(*speicher).toString(), "SteuerFallFeldWerte");
    EXPECT_EQ(ziel.getSteuerFallId().steuerId.teil1, "9");
    EXPECT_FALSE(ziel.existiertFeld(0, "T", 1, 1));
}

TEST(SpeicherHashOrderTest, FieldsAreMetInTheBucketOrderOfTheTextHashAndGrowthReordersThem) {
    OffenerSpeicher speicher(voba::test::ustIdentitaet(2010));
    std::vector<VobaString> kennungen;
    for (int i = 0; i < 194; ++i) kennungen.push_back("01" + std::to_string(10000 + i * 7));
    // The map's rules: a new entry at the head of its chain; growth before an
    // insert that would exceed the bucket count moves the entries bucket by
    // bucket, each chain from its head, each to the head of its new chain.
    auto erwartet = [&](std::size_t anzahl, std::size_t buckets) {
        std::vector<std::vector<VobaString>> ketten(193);
        auto kopfEinfuegen = [](std::vector<std::vector<VobaString>>& in, VobaString const& kennung) {
            auto& kette = in[voba::common::hash<VobaString>()(kennung) % in.size()];
            kette.insert(kette.begin(), kennung);
        };
        for (std::size_t i = 0; i < anzahl; ++i) {
            if (i + 1 > ketten.size()) {
                std::vector<std::vector<VobaString>> neu(buckets);
                for (auto const& kette : ketten) {
                    for (auto const& kennung : kette) kopfEinfuegen(neu, kennung);
                }
                ketten.swap(neu);
            }
            kopfEinfuegen(ketten, kennungen[i]);
        }
        std::vector<VobaString> reihenfolge;
        for (auto const& kette : ketten) reihenfolge.insert(reihenfolge.end(), kette.begin(), kette.end());
        return reihenfolge;
    };
    auto gelesen = [&] {
        std::vector<VobaString> namen;
        for (auto* it = speicher.getFeldNamenIterator(); it->isGueltig(); it->next()) namen.push_back(it->getFeldName());
        return namen;
    };
    for (std::size_t i = 0; i < 193; ++i) speicher.put(FeldSchluessel(0, kennungen[i], 1, 1), VobaString("v"), false);
    EXPECT_EQ(gelesen(), erwartet(193, 193));
    speicher.put(FeldSchluessel(0, kennungen[193], 1, 1), VobaString("v"), false);
    std::vector<VobaString> nachWachstum;
    for (auto* it = speicher.getFeldWerteIterator(); it->isGueltig(); it->next()) nachWachstum.push_back(it->getFeldName());
    EXPECT_EQ(nachWachstum, erwartet(194, 389));
    std::erase(nachWachstum, kennungen[193]);
    EXPECT_NE(nachWachstum, erwartet(193, 193));
}
