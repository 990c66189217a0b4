#include "voba/chk/PruefErgebnisId.h"
#include "voba/chk/RegelId.h"

#include <gtest/gtest.h>

#include <climits>

TEST(RegelId, TextIsTheDecimalTextOfTheNumber) {
    struct Fall {
        std::int32_t nummer;
        char const* text;
    };
    for (auto const& fall : {Fall{0, "0"}, Fall{7, "7"}, Fall{10061, "10061"}, Fall{-12, "-12"},
                             Fall{INT_MIN, "-2147483648"}, Fall{INT_MAX, "2147483647"}}) {
        RegelId const regel(fall.nummer);
        EXPECT_EQ(regel.id, fall.nummer);
        EXPECT_EQ(regel.text, fall.text);
        PruefErgebnisId const ergebnis(fall.nummer);
        EXPECT_EQ(ergebnis.id, fall.nummer);
        EXPECT_EQ(ergebnis.text, fall.text);
    }
}
