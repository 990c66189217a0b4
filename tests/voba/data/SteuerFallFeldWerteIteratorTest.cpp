#include "SpeicherFixture.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using voba::VobaString;
using voba::test::SpeicherTest;

namespace {

struct Wert {
    VobaString feld;
    std::uint32_t usb, lfNr, zeile;
    bool neuerFeldName, neuerVordruck, neuerUSB;
    bool operator==(Wert const&) const = default;
};

std::ostream& operator<<(std::ostream& out, Wert const& w) {
    return out << w.feld << "/" << w.usb << "." << w.lfNr << "." << w.zeile << " " << w.neuerFeldName
               << w.neuerVordruck << w.neuerUSB;
}

std::vector<Wert> lauf(SteuerFallFeldWerte const& werte) {
    std::vector<Wert> gesehen;
    for (auto* it = werte.getFeldWerteIterator(); it->isGueltig(); it->next()) {
        gesehen.push_back({it->getFeldName(), it->getUSB(), it->getLfNrVordruck(), it->getZeilenIndex(),
                           it->isNeuerFeldName(), it->isNeuerVordruck(), it->isNeuerUSB()});
    }
    return gesehen;
}

}  // namespace

TEST_F(SpeicherTest, IteratorsOverAnEmptyStoreStandAtTheEndAndGiveTheDefaults) {
    auto* namen = speicher->getFeldNamenIterator();
    auto* werte = speicher->getFeldWerteIterator();
    EXPECT_FALSE(namen->isGueltig());
    EXPECT_FALSE(werte->isGueltig());
    EXPECT_EQ(namen->getZustand(), SteuerFallFeldObjektIterator::ENDE);
    EXPECT_EQ(namen->getFeldName(), "");
    EXPECT_EQ(werte->getFeldName(), "");
    EXPECT_EQ(werte->getFeldSchluessel().toString(), "?\?\?/0.0.0");
    EXPECT_EQ(werte->getWert(), "");
    EXPECT_EQ(werte->getUSB() + werte->getLfNrVordruck() + werte->getZeilenIndex(), 0U);
    EXPECT_FALSE(werte->ignoriereKennzahl());
    werte->next();
    EXPECT_EQ(werte->getZustand(), SteuerFallFeldObjektIterator::ENDE);
    // Asked again, the store hands out the same end iterators.
    EXPECT_EQ(speicher->getFeldNamenIterator(), namen);
    EXPECT_EQ(speicher->getFeldWerteIterator(), werte);
}

TEST_F(SpeicherTest, TheValueWalkGoesByUsbFormAndRowAndMarksWhatIsNew) {
    speicher->put(key("T", 1, 1, 1), VobaString("d"), false);
    speicher->put(key("T", 0, 2, 1), VobaString("c"), false);
    speicher->put(key("T", 0, 1, 2), VobaString("b"), false);
    speicher->put(key("T", 0, 1, 1), VobaString("a"), false);
    EXPECT_EQ(lauf(*speicher), (std::vector<Wert>{{"T", 0, 1, 1, true, true, true},
                                                   {"T", 0, 1, 2, false, false, false},
                                                   {"T", 0, 2, 1, false, true, false},
                                                   {"T", 1, 1, 1, false, true, true}}));
}

TEST_F(SpeicherTest, AFieldWithoutValuesIsListedByNameAndSkippedByValueWithoutForgettingThePreviousValue) {
    // The text hash puts the fields in the order N, AK, T. N and T hold a
    // value in instance 2 of form ESt1A, AK (form KAP) only an empty slot.
    speicher->put(key("T", 0, 2, 1), VobaString("x"), false);
    speicher->put(key("AK", 0, 2, 1), VobaNumber(0), false);
    speicher->put(key("N", 0, 2, 1), VobaString("y"), false);
    std::vector<VobaString> namen;
    for (auto* it = speicher->getFeldNamenIterator(); it->isGueltig(); it->next()) namen.push_back(it->getFeldName());
    EXPECT_EQ(namen, (std::vector<VobaString>{"N", "AK", "T"}));
    EXPECT_EQ(lauf(*speicher), (std::vector<Wert>{{"N", 0, 2, 1, true, true, true}, {"T", 0, 2, 1, true, false, false}}));
}

TEST_F(SpeicherTest, AnotherFieldsFirstValueComparesWithTheLastValueAndTheFormName) {
    speicher->put(key("T", 0, 1, 1), VobaString("x"), false);
    speicher->put(key("P", 0, 1, 1), VobaNumber(1), false);
    std::vector<Wert> const gesehen = lauf(*speicher);
    ASSERT_EQ(gesehen.size(), 2U);
    // Same instance and USB; the forms differ (ESt1A and N).
    EXPECT_TRUE(gesehen[1].neuerFeldName);
    EXPECT_TRUE(gesehen[1].neuerVordruck);
    EXPECT_FALSE(gesehen[1].neuerUSB);
}

TEST_F(SpeicherTest, ANewFieldInvalidatesEveryPositionedIteratorEvenWhenThePutIsRefused) {
    speicher->put(key("T"), VobaString("a"), false);
    auto* namen = speicher->getFeldNamenIterator();
    auto* werte = speicher->getFeldWerteIterator();
    EXPECT_FALSE(speicher->put(key("G"), VobaNumber(0), false));
    EXPECT_EQ(namen->getZustand(), SteuerFallFeldObjektIterator::GEAENDERT);
    EXPECT_EQ(werte->getZustand(), SteuerFallFeldObjektIterator::GEAENDERT);
    EXPECT_FALSE(werte->isGueltig());
    EXPECT_EQ(werte->getFeldSchluessel().Feldkennung, "???");
    EXPECT_EQ(namen->getFeldName(), "");
    namen->next();
    werte->next();
    EXPECT_EQ(namen->getZustand(), SteuerFallFeldObjektIterator::GEAENDERT);
    EXPECT_EQ(werte->getZustand(), SteuerFallFeldObjektIterator::ENDE);
}

TEST_F(SpeicherTest, ANewSlotInvalidatesValueIteratorsAndAReplacementNothing) {
    speicher->put(key("T"), VobaString("a"), false);
    auto* namen = speicher->getFeldNamenIterator();
    auto* werte = speicher->getFeldWerteIterator();
    EXPECT_TRUE(speicher->put(key("T"), VobaString("b"), true));
    speicher->setIgnoriereKennzahl(key("T"), true);
    EXPECT_TRUE(speicher->changeSteuerFallId(voba::test::ustIdentitaet(2010)));
    ASSERT_TRUE(werte->isGueltig());
    EXPECT_EQ(werte->getWert(), "b");
    EXPECT_TRUE(werte->ignoriereKennzahl());
    EXPECT_EQ(werte->getFeldSchluessel().toString(), "T/0.1.1");
    EXPECT_TRUE(speicher->put(key("T", 0, 1, 2), VobaString("c"), false));
    EXPECT_FALSE(werte->isGueltig());
    EXPECT_TRUE(namen->isGueltig());
}

TEST_F(SpeicherTest, AValueIteratorAsksTheStoresCurrentFieldInformation) {
    speicher->put(key("T"), VobaString("a"), false);
    speicher->put(key("N"), VobaString("b"), false);
    auto* werte = speicher->getFeldWerteIterator();
    speicher->changeSteuerFallId(voba::test::ustIdentitaet(2010));
    int const vorher = info.feldInfo.formularFragen;
    while (werte->isGueltig()) werte->next();
    EXPECT_EQ(info.feldInfo.formularFragen, vorher);
}

TEST_F(SpeicherTest, TheStoreDeletesFinishedValueIteratorsOnceItKeepsMoreThanTen) {
    speicher->put(key("T"), VobaString("a"), false);
    std::vector<SteuerFallFeldWerteIterator*> iteratoren;
    for (int i = 0; i < 12; ++i) {
        auto* it = speicher->getFeldWerteIterator();
        iteratoren.push_back(it);
        while (it->isGueltig()) it->next();
    }
    // Kept without walking, twelve more are all kept; the sanitizer run
    // checks that none leaks and none is deleted twice.
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(speicher->getFeldNamenIterator()->isGueltig());
}

TEST_F(SpeicherTest, EveryFoundPositionGoesToTheDebugLog) {
    speicher->put(key("T", 0, 1, 1), VobaString("a"), false);
    speicher->setIgnoriereKennzahl(key("T"), true);
    LogCapture const log("voba.data.SteuerFallFeldWerteIteratorMemImpl");
    auto* werte = speicher->getFeldWerteIterator();
    werte->next();
    EXPECT_EQ(log.getTexte(LogLevel::Debug),
              std::vector<VobaString>{"Position Iterator: feld=T/0.1.1 wert=a ignoriereKennzahl=true\n"});
}
