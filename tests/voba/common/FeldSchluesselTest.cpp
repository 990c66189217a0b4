/*
 * Checks a key made of a USB number, a field id, a form running number and a row, used in both a
 * hash container and an ordered map. Equality, order and hash must all treat USB number 0xFFFFFFFF
 * as 0; if one of them did not, the containers would disagree on which keys are the same. The text
 * form is the exception and shows the stored number, which is why the hash replaces it before
 * hashing the text.
 */
#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaHashmap.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using voba::VobaString;

namespace {

// The key class is also its own hash functor, so the key is called with itself as the argument.
std::uint32_t hashVon(FeldSchluessel const& schluessel) { return schluessel(schluessel); }

}  // namespace

TEST(FeldSchluessel, TextFormIsIdSlashUsbDotFormDotRow) {
    struct Fall {
        FeldSchluessel schluessel;
        char const* text;
    };
    // The constructor takes the USB number first, but the text starts with the field id: (3, "X",
    // 2, 7) gives "X/3.2.7". 0xFFFFFFFF is printed as the unsigned 4294967295, not as -1 and not
    // as 0.
    std::vector<Fall> const faelle = {
        {FeldSchluessel(0, "0100013", 1, 2), "0100013/0.1.2"},
        {FeldSchluessel(3, "X", 2, 7), "X/3.2.7"},
        {FeldSchluessel(0xFFFFFFFFU, "0100013", 1, 1), "0100013/4294967295.1.1"},
        {FeldSchluessel(0, "", 0, 0), "/0.0.0"},
        {FeldSchluessel(12, "a b", 4000000000U, 10), "a b/12.4000000000.10"},
    };
    for (auto const& fall : faelle) EXPECT_EQ(fall.schluessel.toString(), fall.text);
}

TEST(FeldSchluessel, StoresItsPartsUnchanged) {
    // The cast wraps -1 to 0xFFFFFFFF; the constructor must keep that value, since the merging
    // with 0 belongs to comparison and hash alone.
    FeldSchluessel const schluessel(static_cast<std::uint32_t>(-1), "0100013", 0, 5);
    EXPECT_EQ(schluessel.usb, 0xFFFFFFFFU);
    EXPECT_EQ(schluessel.Feldkennung, "0100013");
    EXPECT_EQ(schluessel.lfdNrVordruck, 0U);
    EXPECT_EQ(schluessel.mzi, 5U);
    FeldSchluessel kopie(1, "x", 1, 1);
    kopie = schluessel;
    EXPECT_EQ(kopie.toString(), schluessel.toString());
}

TEST(FeldSchluessel, EqualityOrderAndHashAgree) {
    struct Fall {
        FeldSchluessel a;
        FeldSchluessel b;
        bool gleich;
        bool aVorB;
    };
    // Ids compare as unsigned bytes: "A\x7F" comes before "A\x80", which a signed char comparison
    // would reverse. A prefix comes first, so "A1" is before "A10". USB number 0xFFFFFFFF sorts
    // before 1 because it counts as 0, not as the largest number.
    std::vector<Fall> const faelle = {
        {FeldSchluessel(0, "0100013", 1, 1), FeldSchluessel(0, "0100013", 1, 1), true, false},
        {FeldSchluessel(0, "0100013", 1, 1), FeldSchluessel(0xFFFFFFFFU, "0100013", 1, 1), true, false},
        {FeldSchluessel(0, "0100013", 0, 1), FeldSchluessel(0, "0100013", 1, 1), false, true},
        {FeldSchluessel(0, "0100013", 1, 0), FeldSchluessel(0, "0100013", 1, 1), false, true},
        {FeldSchluessel(0, "ABC", 1, 1), FeldSchluessel(0, "abc", 1, 1), false, true},
        {FeldSchluessel(0, "A1", 1, 1), FeldSchluessel(0, "A10", 1, 1), false, true},
        {FeldSchluessel(0, "A\x7F", 1, 1), FeldSchluessel(0, "A\x80", 1, 1), false, true},
        {FeldSchluessel(0xFFFFFFFFU, "K", 1, 1), FeldSchluessel(1, "K", 1, 1), false, true},
        // Form running number decides before the USB number, the USB number before the row.
        {FeldSchluessel(9, "K", 1, 9), FeldSchluessel(0, "K", 2, 1), false, true},
        {FeldSchluessel(1, "K", 1, 9), FeldSchluessel(2, "K", 1, 1), false, true},
        {FeldSchluessel(0, "", 1, 1), FeldSchluessel(0, "0", 1, 1), false, true},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.a.toString() + " / " + fall.b.toString());
        EXPECT_EQ(fall.a == fall.b, fall.gleich);
        EXPECT_EQ(fall.b == fall.a, fall.gleich);
        EXPECT_EQ(fall.a < fall.b, fall.aVorB);
        // In every row b is either equal to a or behind it, so this must be false throughout; a
        // true here would break the strict order that std::map requires.
        EXPECT_FALSE(fall.b < fall.a);
        if (fall.gleich) {
            // Only equal keys are held to equal hashes. Different keys may collide, so nothing is
            // asserted for them.
            EXPECT_EQ(hashVon(fall.a), hashVon(fall.b));
        }
    }
}

TEST(FeldSchluessel, HashIsTextHashOfTextFormWithoutUsbMinusOne) {
    voba::common::hash<VobaString> const textHash;
    FeldSchluessel const schluessel(0, "0100013", 1, 2);
    EXPECT_EQ(hashVon(schluessel), textHash("0100013/0.1.2"));
    // The USB number 0xFFFFFFFF goes into the hashed text as 0, unlike in toString; any other
    // number, such as the 7 below, goes in as it is.
    EXPECT_EQ(hashVon(FeldSchluessel(0xFFFFFFFFU, "0100013", 1, 2)), textHash("0100013/0.1.2"));
    EXPECT_EQ(hashVon(FeldSchluessel(7, "0100013", 1, 2)), textHash("0100013/7.1.2"));
}

TEST(FeldSchluessel, EqualityIsVirtual) {
    FeldSchluessel const a(0, "X", 1, 1);
    FeldSchluessel const b(0xFFFFFFFFU, "X", 1, 1);
    FeldSchluessel const& basis = a;
    EXPECT_TRUE(basis.operator==(b));
    EXPECT_FALSE(a != b);
}

TEST(FeldSchluessel, UsbZeroAndMinusOneAreOneKeyOfAHashSetAndOfAnOrderedMap) {
    // The key type appears a second time as the hash functor of the map.
    voba::common::VobaHashmap<FeldSchluessel, bool, FeldSchluessel> gesehen;
    EXPECT_TRUE(gesehen.insert({FeldSchluessel(0, "0100013", 1, 1), true}).second);
    EXPECT_FALSE(gesehen.insert({FeldSchluessel(0xFFFFFFFFU, "0100013", 1, 1), true}).second);
    EXPECT_TRUE(gesehen.insert({FeldSchluessel(0, "0100013", 1, 2), true}).second);
    EXPECT_EQ(gesehen.size(), 2U);

    std::map<FeldSchluessel, int> geordnet;
    geordnet[FeldSchluessel(0, "0100013", 1, 1)] = 1;
    // Finds the entry of the line above and overwrites its value, so one entry with the value 2
    // remains.
    geordnet[FeldSchluessel(0xFFFFFFFFU, "0100013", 1, 1)] = 2;
    EXPECT_EQ(geordnet.size(), 1U);
    EXPECT_EQ(geordnet.begin()->second, 2);
}
