#include "voba/common/Veranlagungszeitraum.h"

#include <gtest/gtest.h>

TEST(Veranlagungszeitraum, YearFromNumber) {
    Veranlagungszeitraum const zeitraum(2009, "YYYY");
    EXPECT_FALSE(zeitraum.isUndefiniert());
    EXPECT_EQ(zeitraum.getJahr(), 2009);
    EXPECT_EQ(zeitraum.getZeitraumArt(), Veranlagungszeitraum::JAHR);
    EXPECT_EQ(zeitraum.getQuartal(), -1);
    EXPECT_EQ(zeitraum.getZeitraumText(), "2009");
}
