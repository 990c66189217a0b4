/*
 * Checks the record of a tax office: a number, a set of texts and the flag leer, which tells a
 * default value from one built from a number. Building from a number or a text only sets the
 * number and the flag, and loadFinanzamt answers 1 without touching the record, so the texts stay
 * as they were. The tests walk through the text fields by a shared list of member pointers.
 */
#include "voba/common/Finanzamt.h"

#include "support/FinanzamtTexte.h"

#include <gtest/gtest.h>

using voba::common::Finanzamt;

TEST(Finanzamt, DefaultValueIsEmpty) {
    Finanzamt const finanzamt;
    EXPECT_TRUE(finanzamt.leer);
    EXPECT_EQ(finanzamt.bufaNr, 0);
    EXPECT_TRUE(voba::test::alleTexteLeer(finanzamt));
}

TEST(Finanzamt, ValueFromNumberIsAnOfficeWithEmptyTextsWithoutLookup) {
    struct Fall {
        voba::VobaString text;
        std::int32_t bufaNr;
    };
    // 9999 names no office; a value from it is still marked as one.
    for (Fall const& fall : {Fall{"1010", 1010}, Fall{"9999", 9999}, Fall{"01010", 1010}, Fall{"", 0},
                             Fall{"99999999999", 2147483647}}) {
        // Leading zeros drop out, so "01010" gives 1010; an empty text gives 0, and a number too
        // large for 32 bits stops at 2147483647. The flag is false even for the empty text, so
        // bufaNr 0 alone does not mark an empty record.
        Finanzamt const finanzamt(fall.text);
        EXPECT_EQ(finanzamt.bufaNr, fall.bufaNr) << fall.text;
        EXPECT_FALSE(finanzamt.leer) << fall.text;
        EXPECT_TRUE(voba::test::alleTexteLeer(finanzamt)) << fall.text;
    }
    Finanzamt const vonZahl(std::int32_t{9259});
    EXPECT_EQ(vonZahl.bufaNr, 9259);
    EXPECT_FALSE(vonZahl.leer);
    EXPECT_TRUE(voba::test::alleTexteLeer(vonZahl));
}

TEST(Finanzamt, CopyHoldsAllFieldsAndIsIndependent) {
    Finanzamt quelle(std::int32_t{1010});
    int zaehler = 0;
    // Each field gets a different text, so a copy that misses or swaps fields is noticed. The name
    // is first in the list and therefore holds "Text 1" below.
    for (auto const& feld : voba::test::recordTextFelder) quelle.*feld.wert = "Text " + std::to_string(++zaehler);

    Finanzamt kopie(quelle);
    EXPECT_EQ(kopie.bufaNr, 1010);
    EXPECT_FALSE(kopie.leer);
    for (auto const& feld : voba::test::recordTextFelder) EXPECT_EQ(kopie.*feld.wert, quelle.*feld.wert) << feld.name;

    quelle.name = "anders";
    EXPECT_EQ(kopie.name, "Text 1");
}

TEST(Finanzamt, AssignmentReplacesAllFieldsIncludingTheEmptyFlag) {
    Finanzamt ziel(std::int32_t{1010});
    ziel.name = "Saarlouis";
    ziel.hinweisAussenstellen = "x";
    // Assigning a default value is a full reset: number, flag and the texts filled above must all
    // go back.
    ziel = Finanzamt();
    EXPECT_TRUE(ziel.leer);
    EXPECT_EQ(ziel.bufaNr, 0);
    EXPECT_TRUE(voba::test::alleTexteLeer(ziel));
}

TEST(Finanzamt, LoadFinanzamtAnswersOneAndChangesNothing) {
    Finanzamt leer;
    Finanzamt gefuellt(std::int32_t{1010});
    gefuellt.name = "Saarlouis";
    EXPECT_EQ(leer.loadFinanzamt(), 1);
    EXPECT_EQ(gefuellt.loadFinanzamt(), 1);
    EXPECT_TRUE(leer.leer);
    EXPECT_EQ(gefuellt.bufaNr, 1010);
    EXPECT_EQ(gefuellt.name, "Saarlouis");
}
