/*
 * Checks the descriptor of a tax form, which holds a period, a case kind, a name, an order number
 * and two limits. Comparison looks at the order number alone, read as unsigned 16 bits, whereas
 * assignment has to carry every member. Two descriptors can therefore be equal to the operators
 * and still differ in name or period, so the tests compare copies member by member.
 */
#include "voba/common/Formular.h"

#include <gtest/gtest.h>

#include <vector>

using voba::common::Formular;

namespace {

// Varies only the order number and the name. The signed parameter lets the tests pass negative
// numbers: -1 is read back as 0xFFFF and -32768 as 0x8000.
Formular formularMit(std::int16_t reihenfolge, char const* name = "ESt1A") {
    return Formular(Veranlagungszeitraum(2009, "YYYY"), Unterfallart(10), name, reihenfolge, 1, 0);
}

}  // namespace

TEST(Formular, DefaultDescriptorIsTheUnsetFormOfTheYear2000) {
    Formular const formular;
    // 0xFFFF is the largest 16-bit order number, so an unset descriptor never sorts before a set
    // one.
    EXPECT_EQ(formular.getReihenfolge(), 0xFFFFU);
    EXPECT_EQ(formular.getMaxUSB(), 0U);
    EXPECT_EQ(formular.getMaxLfdNrVordruck(), 1U);
    EXPECT_EQ(formular.getName(), "");
    EXPECT_EQ(formular.getUnterfallart().getId(), -99);
    EXPECT_EQ(formular.getUnterfallart().getName(), "notset");
    EXPECT_EQ(formular.getVeranlagungszeitraum().getJahr(), 2000);
    EXPECT_TRUE(formular.isNichtGesetzt());
}

TEST(Formular, ConstructorTakesTheFormLimitBeforeTheUsbLimit) {
    // The two limits are given different values, 3 and 0, so that swapping the last two arguments
    // would show.
    Formular const formular(Veranlagungszeitraum(2009, "YYYY"), Unterfallart(10), "KAP", 7, 3, 0);
    EXPECT_EQ(formular.getMaxLfdNrVordruck(), 3U);
    EXPECT_EQ(formular.getMaxUSB(), 0U);
    EXPECT_EQ(formular.getReihenfolge(), 7U);
    EXPECT_EQ(formular.getName(), "KAP");
    EXPECT_EQ(formular.getUnterfallart().getId(), 10);
    EXPECT_EQ(formular.getVeranlagungszeitraum().getJahr(), 2009);
    EXPECT_FALSE(formular.isNichtGesetzt());

    Formular kopie;
    kopie = formular;
    EXPECT_EQ(kopie.getName(), "KAP");
    EXPECT_EQ(kopie.getMaxLfdNrVordruck(), 3U);
    EXPECT_FALSE(kopie.isNichtGesetzt());
}

TEST(Formular, DescriptorsCompareByOrderNumberAsUnsigned16Bit) {
    struct Fall {
        Formular a;
        Formular b;
        bool kleiner;
        bool gleich;
        bool groesser;
    };
    // As unsigned numbers -32768 is 32768 and thus greater than 32767, and -1 is 65535, equal to
    // the default descriptor. In the last row everything except the order number 5 differs, and
    // the two still count as equal.
    std::vector<Fall> const faelle = {
        {formularMit(1), formularMit(2), true, false, false},
        {formularMit(-1), Formular(), false, true, false},
        {Formular(), formularMit(32767), false, false, true},
        {formularMit(-32768), formularMit(32767), false, false, true},
        {formularMit(-1), formularMit(0), false, false, true},
        {formularMit(5, "KAP"),
         Formular(Veranlagungszeitraum(2010, "YYYY"), Unterfallart(50), "USt2A", 5, 9, 9), false, true, false},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.a.getReihenfolge()) + " vs " + std::to_string(fall.b.getReihenfolge()));
        Formular const& a = fall.a;
        EXPECT_EQ(a < fall.b, fall.kleiner);
        EXPECT_EQ(a == fall.b, fall.gleich);
        EXPECT_EQ(a > fall.b, fall.groesser);
    }
    EXPECT_EQ(formularMit(-32768).getReihenfolge(), 0x8000U);
}

// The formal check resets a descriptor by assigning a default one and the
// plug-in fills it by assigning its own: every member ends up as the
// source's, whatever the target held.
TEST(Formular, AssignmentCopiesEveryMemberWhateverTheTargetHolds) {
    struct Fall {
        char const* name;
        Formular ziel;
        Formular quelle;
    };
    Formular const leer;
    Formular const spenden(Veranlagungszeitraum(2024, "YYYY"), Unterfallart("est"), "Spenden", 4, 99, 0);
    // The last two rows guard against shortcuts in the assignment. Skipping the copy when the kind
    // numbers agree would keep the old kind name, and skipping it when the names have equal length
    // would leave "Spendex" in place of "Spenden".
    std::vector<Fall> const faelle = {
        {"filled onto default", leer, spenden},
        {"default onto filled", spenden, leer},
        {"equal onto equal", spenden, spenden},
        {"kind of the same number, other name",
         Formular(Veranlagungszeitraum(2024, "YYYY"), Unterfallart("ust"), "Spenden", 4, 99, 0), spenden},
        {"name of the same length, other letters",
         Formular(Veranlagungszeitraum(2023, "YYYY"), Unterfallart(10), "Spendex", 3, 1, 2), spenden},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The target is copied first because the row itself is const.
        Formular ziel = fall.ziel;
        ziel = fall.quelle;
        // The members are compared one by one, since operator== would already be satisfied by
        // equal order numbers, as in the third and fourth rows.
        EXPECT_EQ(ziel.getName(), fall.quelle.getName());
        EXPECT_EQ(ziel.getUnterfallart().getId(), fall.quelle.getUnterfallart().getId());
        EXPECT_EQ(ziel.getUnterfallart().getName(), fall.quelle.getUnterfallart().getName());
        EXPECT_EQ(ziel.getVeranlagungszeitraum().getZeitraumText(),
                  fall.quelle.getVeranlagungszeitraum().getZeitraumText());
        EXPECT_EQ(ziel.getVeranlagungszeitraum().getJahr(), fall.quelle.getVeranlagungszeitraum().getJahr());
        EXPECT_EQ(ziel.getReihenfolge(), fall.quelle.getReihenfolge());
        EXPECT_EQ(ziel.getMaxUSB(), fall.quelle.getMaxUSB());
        EXPECT_EQ(ziel.getMaxLfdNrVordruck(), fall.quelle.getMaxLfdNrVordruck());
        EXPECT_EQ(ziel.isNichtGesetzt(), fall.quelle.isNichtGesetzt());
    }
}
