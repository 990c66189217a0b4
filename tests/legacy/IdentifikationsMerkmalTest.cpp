// The printed groups of an identification number.
#include "legacy/IdentifikationsMerkmal.h"

#include <gtest/gtest.h>

#include <array>

TEST(IdentifikationsMerkmal, ElevenCharactersOfAnyKindAreGroupedTwoThreeThreeThree) {
    struct Fall {
        char const* merkmal;
        char const* gedruckt;
    };
    for (Fall const& fall : {Fall{"86095742719", "86/095/742/719"}, Fall{"abcdefghijk", "ab/cde/fgh/ijk"},
                             Fall{"12 345 6789", "12/ 34/5 6/789"}}) {
        std::array<char, 32> puffer;
        puffer.fill('#');
        EXPECT_EQ(FormatIdentifikationsMerkmal(fall.merkmal, puffer.data()), MERKMAL_GESCHRIEBEN);
        EXPECT_STREQ(puffer.data(), fall.gedruckt);
        EXPECT_EQ(puffer[MERKMAL_GROESSE], '#');
    }
}

TEST(IdentifikationsMerkmal, OtherLengthsAndSmallBuffersLeaveTheBufferUntouched) {
    std::array<char, 32> puffer;
    puffer.fill('#');
    for (char const* merkmal : {"", "8609574271", "860957427190", static_cast<char const*>(nullptr)}) {
        EXPECT_EQ(FormatIdentifikationsMerkmal(merkmal, puffer.data()), MERKMAL_FALSCHE_LAENGE);
    }
    EXPECT_EQ(FormatIdentifikationsMerkmal_n("86095742719", puffer.data(), MERKMAL_GROESSE - 1), MERKMAL_ABGEWIESEN);
    EXPECT_EQ(FormatIdentifikationsMerkmal("86095742719", nullptr), MERKMAL_ABGEWIESEN);
    EXPECT_EQ(puffer[0], '#');
    EXPECT_EQ(FormatIdentifikationsMerkmal_n("86095742719", puffer.data(), MERKMAL_GROESSE), MERKMAL_GESCHRIEBEN);
    EXPECT_EQ(puffer[MERKMAL_GROESSE], '#');
}
