#include "voba/data/FeldWerteDatenInfo.h"

#include <gtest/gtest.h>

namespace {

FeldFormat const P('P');
FeldFormat const X('X');

}  // namespace

TEST(FeldWerteDatenInfoTest, TextPutsReportNewUnchangedAndReplacedAndDropTheNumberView) {
    FeldWerteDatenInfo slot;
    EXPECT_EQ(slot.getNumber(), nullptr);
    EXPECT_EQ(slot.set("12,50", P, false), 1);
    EXPECT_EQ(*slot.getNumber(), VobaNumber(25, 2));
    EXPECT_EQ(slot.set("12,50", P, false), 3);
    EXPECT_EQ(slot.set("12,5", P, false), 2);
    EXPECT_EQ(*slot.getWert(), "12,5");
    EXPECT_EQ(slot.getNumber()->toString(), "25/2");
}

TEST(FeldWerteDatenInfoTest, EmptyTextIsAValueUnlessCheckedForAnXOrJField) {
    FeldWerteDatenInfo ungeprueft;
    EXPECT_EQ(ungeprueft.set("", X, false), 1);
    EXPECT_NE(ungeprueft.getWert(), nullptr);

    for (char const buchstabe : {'X', 'J'}) {
        FeldWerteDatenInfo slot;
        EXPECT_EQ(slot.set("", FeldFormat(buchstabe), true), 1);
        EXPECT_EQ(slot.getWert(), nullptr);
        slot.set("X", FeldFormat(buchstabe), true);
        EXPECT_EQ(slot.set("", FeldFormat(buchstabe), true), 2);
        EXPECT_EQ(slot.getWert(), nullptr);
    }
}

TEST(FeldWerteDatenInfoTest, TextWithoutDigitsReadsAsZero) {
    FeldWerteDatenInfo slot;
    slot.set("abc", X, false);
    EXPECT_EQ(slot.getNumber()->toString(), "0");
}

TEST(FeldWerteDatenInfoTest, NumberPutComparesOnlyWithABuiltNumberView) {
    FeldWerteDatenInfo ungelesen;
    ungelesen.set("12,5", P, false);
    EXPECT_EQ(ungelesen.set(VobaNumber(25, 2), P), 2);
    EXPECT_EQ(*ungelesen.getWert(), "12,50");

    FeldWerteDatenInfo gelesen;
    gelesen.set("12,5", P, false);
    gelesen.getNumber();
    EXPECT_EQ(gelesen.set(VobaNumber(25, 2), P), 3);
    EXPECT_EQ(*gelesen.getWert(), "12,5");
    EXPECT_EQ(gelesen.set(VobaNumber(25, 1), P), 2);
    EXPECT_EQ(*gelesen.getWert(), "25,00");
}

TEST(FeldWerteDatenInfoTest, NumberPutKeepsTheExactFractionAsView) {
    FeldWerteDatenInfo slot;
    EXPECT_EQ(slot.set(VobaNumber(2, 6), P), 1);
    EXPECT_EQ(*slot.getWert(), "0,33");
    EXPECT_EQ(slot.getNumber()->toString(), "1/3");
}

TEST(FeldWerteDatenInfoTest, NumbersTheFormatRefusesLeaveTheSlotAsItWas) {
    struct Fall {
        char format;
        VobaNumber zahl;
    };
    Fall const faelle[] = {{'D', VobaNumber(1)}, {'X', VobaNumber(1)}, {'G', VobaNumber(0)}, {'K', VobaNumber(13)},
                           {'M', VobaNumber(0)}, {'U', VobaNumber(-1)}};
    for (Fall const& fall : faelle) {
        FeldWerteDatenInfo slot;
        EXPECT_EQ(slot.set(fall.zahl, FeldFormat(fall.format)), 0) << fall.format;
        EXPECT_EQ(slot.getWert(), nullptr) << fall.format;
    }
}

TEST(FeldWerteDatenInfoTest, NoPutTouchesTheIgnoreMark) {
    FeldWerteDatenInfo slot;
    slot.ignoriereKennzahl(true);
    slot.set("1", X, false);
    slot.set(VobaNumber(3), P);
    EXPECT_TRUE(slot.ignoriereKennzahlFlag);
}
