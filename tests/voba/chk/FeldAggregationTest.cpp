#include "PruefFeldInfo.h"
#include "support/VirtuellerSlot.h"
#include "voba/chk/FeldAggregation.h"
#include "voba/chk/FeldAggregationFunktionen.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/SteuerFallFeldWerteMem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using voba::VobaString;

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

FeldSchluesselListe liste(char const* text) {
    FeldSchluesselListe schluessel;
    schluessel.parseFeldSchluesselListe(text);
    return schluessel;
}

// A store of trade tax 2015 with
//   B (whole numbers, no USB):  /1.1 = 10, /1.2 = 5, /2.1 = 7
//   P (amounts, USB form):      @1/1.1 = 1,5   @3/1.1 = -4   @3/2.1 = 2
//   T (text):                   /1.1 = X, /3.1 = X
//   L (amounts) has no value.
class AggregationTest : public ::testing::Test {
protected:
    AggregationTest() {
        info.feldInfo.felder = {{"B", {.format = 'N'}},
                                {"P", {.format = 'P', .maxUSB = 5}},
                                {"T", {.format = 'X'}},
                                {"L", {.format = 'P'}}};
        werte = std::make_unique<SteuerFallFeldWerteMem>(SteuerFallId{
            SteuerId{"1", "", ""}, voba::unterfallarten::GEWST, Veranlagungszeitraum(2015, "YYYY")});
        setze(0, "B", 1, 1, "10");
        setze(0, "B", 1, 2, "5");
        setze(0, "B", 2, 1, "7");
        setze(1, "P", 1, 1, "1,5");
        setze(3, "P", 1, 1, "-4");
        setze(3, "P", 2, 1, "2");
        setze(0, "T", 1, 1, "X");
        setze(0, "T", 3, 1, "X");
    }

    void setze(std::uint32_t usb, char const* id, std::uint32_t lfNr, std::uint32_t zeile, char const* wert) {
        ASSERT_TRUE(werte->put(FeldSchluessel(usb, id, lfNr, zeile), VobaString(wert), false)) << id;
    }

    voba::test::PruefFeldInfoAngebot info{voba::unterfallarten::GEWST, 2015};
    std::unique_ptr<SteuerFallFeldWerteMem> werte;
};

}  // namespace

TEST(FeldAggregationSlots, OperationsFollowTheDestructorInTheirOrder) {
    using voba::test::virtuellerSlot;
    voba::test::erwarteSlots({
        {"verarbeiteFeld", 2, virtuellerSlot(&FeldAggregation::verarbeiteFeld)},
        {"ignoriereFeld", 3, virtuellerSlot(&FeldAggregation::ignoriereFeld)},
        {"aggregiere", 4, virtuellerSlot(&FeldAggregation::aggregiere)},
        {"verarbeiteNummer", 5, virtuellerSlot(&FeldWertAggregation::verarbeiteNummer)},
    });
}

TEST_F(AggregationTest, SumsMinimaAndMaximaWalkTheInstancesTheKeysAndArgumentsName) {
    struct Fall {
        char const* schluessel;
        std::uint32_t usb, lfNr, zeile;
        char const *summe, *minimum, *maximum;
    };
    Fall const faelle[] = {
        {"B", 0, ALLE, ALLE, "22", "5", "10"},
        {"B", 0, 1, ALLE, "15", "5", "10"},
        {"B", 0, ALLE, 1, "17", "7", "10"},
        {"B", 0, 0, 0, "0", "0", "0"},       // 0 in key and argument is visited as 0 itself
        {"B/2", 0, 1, ALLE, "7", "7", "7"},  // the key's own form number
        {"B;B", 0, ALLE, ALLE, "44", "5", "10"},
        {"P", ALLE, ALLE, ALLE, "-1/2", "-4", "2"},
        {"P", 0, ALLE, ALLE, "0", "0", "0"},
        {"P@3", 0, ALLE, ALLE, "-2", "-4", "2"},  // the key's own USB, whatever the argument
        {"P@1", ALLE, ALLE, ALLE, "3/2", "3/2", "3/2"},
        {"T", 0, ALLE, ALLE, "0", "0", "0"},  // no number format: skipped
        {"L;fehlt", ALLE, ALLE, ALLE, "0", "0", "0"},
    };
    for (Fall const& fall : faelle) {
        FeldSchluesselListe const schluessel = liste(fall.schluessel);
        USB const usb(fall.usb);
        EXPECT_EQ(summe(*werte, schluessel, usb, fall.lfNr, fall.zeile).toString(), fall.summe) << fall.schluessel;
        EXPECT_EQ(minimum(*werte, schluessel, usb, fall.lfNr, fall.zeile).toString(), fall.minimum) << fall.schluessel;
        EXPECT_EQ(maximum(*werte, schluessel, usb, fall.lfNr, fall.zeile).toString(), fall.maximum) << fall.schluessel;
    }
}

TEST_F(AggregationTest, FormsWithoutUsbTakeUsbZeroAndReadZeroAsAll) {
    FeldSchluesselListe const b = liste("B");
    EXPECT_EQ(summe(*werte, b, 0, 0).toString(), "22");
    EXPECT_EQ(summe(*werte, b, 1, 0).toString(), "15");
    EXPECT_EQ(minimum(*werte, b, 0, 1).toString(), "7");
    EXPECT_EQ(maximum(*werte, b, 2, 0).toString(), "7");
    EXPECT_EQ(summe(*werte, liste("P"), 0, 0).toString(), "0");
}

TEST_F(AggregationTest, AKeyWithUsbMinusOneLeavesTheUsbToTheArgument) {
    FeldSchluesselListe const schluessel(FeldSchluessel(ALLE, "P", ALLE, ALLE));
    EXPECT_EQ(summe(*werte, schluessel, USB(3), 0, 0).toString(), "-2");
    EXPECT_EQ(summe(*werte, schluessel, USB(ALLE), 0, 0).toString(), "-1/2");
}

TEST(FeldWertAggregation, AnUndefinedNumberMakesTheSumUndefinedAndCountsForMinimumAndMaximumOnlyFirst) {
    SummenKlasse summe;
    summe.verarbeiteNummer(VobaNumber(3));
    summe.verarbeiteNummer(VobaNumber::undefined);
    summe.verarbeiteNummer(VobaNumber(4));
    EXPECT_EQ(summe.getSumme().toString(), "-");

    MinimumKlasse minimumErstUndefiniert;
    minimumErstUndefiniert.verarbeiteNummer(VobaNumber::undefined);
    minimumErstUndefiniert.verarbeiteNummer(VobaNumber(-5));
    EXPECT_EQ(minimumErstUndefiniert.getWert().toString(), "-");

    MaximumKlasse maximumSpaeterUndefiniert;
    maximumSpaeterUndefiniert.verarbeiteNummer(VobaNumber(2));
    maximumSpaeterUndefiniert.verarbeiteNummer(VobaNumber::undefined);
    maximumSpaeterUndefiniert.verarbeiteNummer(VobaNumber(1));
    EXPECT_EQ(maximumSpaeterUndefiniert.getWert().toString(), "2");
    EXPECT_TRUE(maximumSpaeterUndefiniert.hatWert());
    EXPECT_FALSE(MinimumKlasse().hatWert());
}

TEST_F(AggregationTest, ExistenceFunctionsFindTheExtremeNumbersThatHoldValues) {
    struct Fall {
        char const* beschreibung;
        std::function<std::uint32_t(FeldSchluesselListe const&)> funktion;
        char const* schluessel;
        std::uint32_t erwartet;
    };
    auto& w = *werte;
    Fall const faelle[] = {
        {"getMinUSB", [&](auto const& l) { return getMinUSB(w, l); }, "P", 1},
        {"getMinUSB without USB", [&](auto const& l) { return getMinUSB(w, l); }, "B", 0},
        {"getMaxUSB", [&](auto const& l) { return getMaxUSB(w, l); }, "P;B", 3},
        // USB 0 of a USB field asks the store for any USB number, so the walk
        // over all USB numbers finds P at 0, 1 and 3.
        {"getAnzahlUSB counts USB 0", [&](auto const& l) { return getAnzahlUSB(w, l); }, "P", 3},
        {"getAnzahlUSB at USB 0 only", [&](auto const& l) { return getAnzahlUSB(w, l); }, "B;T", 1},
        {"getMaxLfNrVordruck", [&](auto const& l) { return getMaxLfNrVordruck(w, l); }, "B;T", 3},
        {"getMaxLfNrVordruck row 2", [&](auto const& l) { return getMaxLfNrVordruck(w, l, USB(0), 2); }, "B", 1},
        {"getMaxLfNrVordruck at USB 1", [&](auto const& l) { return getMaxLfNrVordruck(w, l, USB(1), ALLE); }, "P", 1},
        {"getMaxIndex", [&](auto const& l) { return getMaxIndex(w, l, 1); }, "B", 2},
        {"getMaxIndex form 2", [&](auto const& l) { return getMaxIndex(w, l, USB(0), 2); }, "B", 1},
        {"getAnzahl", [&](auto const& l) { return getAnzahl(w, l, USB(ALLE), ALLE, ALLE); }, "B;P;T", 3 + 5 + 2},
        {"getAnzahl at one USB", [&](auto const& l) { return getAnzahl(w, l, USB(3), ALLE, ALLE); }, "P", 2},
        {"getAnzahl twice", [&](auto const& l) { return getAnzahl(w, l, USB(0), ALLE, ALLE); }, "T;T", 4},
        {"getAnzahl fixed place", [&](auto const& l) { return getAnzahl(w, l, USB(0), 2, 1); }, "B;T;L", 1},
        {"getAnzahl without USB, all", [&](auto const& l) { return getAnzahl(w, l, 0, 0); }, "B;T", 5},
        {"getAnzahl without USB, form 1", [&](auto const& l) { return getAnzahl(w, l, 1, 0); }, "B", 2},
        {"getAnzahl without USB, row 2", [&](auto const& l) { return getAnzahl(w, l, 0, 2); }, "B", 1},
        {"getAnzahl without USB, key's form", [&](auto const& l) { return getAnzahl(w, l, 0, 0); }, "B/2", 1},
        {"getAlle", [&](auto const& l) { return getAlle(w, l, 7, 7); }, "fehlt;fehlt;x", 3},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(fall.funktion(liste(fall.schluessel)), fall.erwartet) << fall.beschreibung;
    }
}

TEST_F(AggregationTest, AnEmptyListGivesZerosAndPassesTheAllFieldsCheck) {
    FeldSchluesselListe const leer;
    EXPECT_EQ(summe(*werte, leer, USB(ALLE), ALLE, ALLE).toString(), "0");
    EXPECT_EQ(minimum(*werte, leer, 0, 0).toString(), "0");
    EXPECT_EQ(maximum(*werte, leer, 0, 0).toString(), "0");
    for (std::uint32_t const anzahl :
         {getMinUSB(*werte, leer), getMaxUSB(*werte, leer), getMaxLfNrVordruck(*werte, leer),
          getMaxIndex(*werte, leer, ALLE), getAnzahl(*werte, leer, USB(ALLE), ALLE, ALLE), getAnzahl(*werte, leer, 0, 0),
          getAlle(*werte, leer, 0, 0), getAnzahlUSB(*werte, leer)}) {
        EXPECT_EQ(anzahl, 0U);
    }
    EXPECT_TRUE(checkFeldAnzahl(*werte, leer, USB(0), 1, 1, ALLE_FELDER, 5));
    EXPECT_TRUE(checkFeldAnzahl(*werte, leer, 0, 0, ALLE_FELDER, 0));
}

TEST_F(AggregationTest, AFieldWithoutValuesIsVisitedOnlyAtFixedPlaces) {
    FeldSchluesselListe const l = liste("L");
    EXPECT_TRUE(checkFeldAnzahl(*werte, l, USB(0), ALLE, ALLE, ALLE_FELDER, 0));
    EXPECT_FALSE(checkFeldAnzahl(*werte, l, USB(0), 1, 1, ALLE_FELDER, 0));
    EXPECT_FALSE(checkFeldAnzahl(*werte, liste("B"), USB(0), 2, 2, ALLE_FELDER, 0));
    EXPECT_TRUE(checkFeldAnzahl(*werte, liste("B"), USB(0), 1, 2, ALLE_FELDER, 0));
}

TEST_F(AggregationTest, FieldCountChecksKeepBothBoundsInclusiveAndNegativeBoundsOpen) {
    struct Fall {
        std::int32_t untergrenze, obergrenze;
        bool mitUsb, ohneUsb;
    };
    // "T" has two instances.
    Fall const faelle[] = {
        {2, 2, true, true},   {3, -1, false, false}, {-1, 1, false, false}, {-1, -1, true, true},
        {0, 2, true, true},   {1, 1, false, false},  {-5, 3, true, true},
        {ALLE_FELDER, 0, true, false},  // with USB: every walked instance exists; without: at least one per key and at most 0
        {ALLE_FELDER, 2, true, true},
    };
    FeldSchluesselListe const t = liste("T");
    for (Fall const& fall : faelle) {
        EXPECT_EQ(checkFeldAnzahl(*werte, t, USB(0), ALLE, ALLE, fall.untergrenze, fall.obergrenze), fall.mitUsb)
            << fall.untergrenze << ".." << fall.obergrenze;
        EXPECT_EQ(checkFeldAnzahl(*werte, t, 0, 0, fall.untergrenze, fall.obergrenze), fall.ohneUsb)
            << fall.untergrenze << ".." << fall.obergrenze;
    }
    EXPECT_TRUE(checkFeldAnzahl(*werte, liste("T;B"), 0, 0, ALLE_FELDER, -1));
    EXPECT_FALSE(checkFeldAnzahl(*werte, liste("L;L;L;L;L;L"), 0, 0, ALLE_FELDER, -1));
}

TEST_F(AggregationTest, ASecondWalkGoesOnFromTheFirst) {
    SummenKlasse summe;
    summe.aggregiere(*werte, liste("B"), USB(0), ALLE, ALLE);
    summe.aggregiere(*werte, liste("B/2"), USB(0), ALLE, ALLE);
    EXPECT_EQ(summe.getSumme().toString(), "29");
}
