#include "OtherUnit.h"
#include "voba/common/ReturnCode.h"
#include "voba/common/TestMerker.h"
#include "voba/common/Unterfallarten.h"

#include <gtest/gtest.h>

TEST(SharedConstants, TextsHaveTheirValues) {
    EXPECT_EQ(log4cxx::CONST_RETURN_CODE, "\tReturncode = ");
    EXPECT_EQ(_DEFAULT_TEST_MERKER, "000000000");
    EXPECT_EQ(_EMPTY_TEST_MERKER, "         ");
    EXPECT_EQ(_EMPTY_TEST_MERKER.size(), 9u);
    EXPECT_EQ(_HERSTELLER_ID_DATEV, "00200");
}

TEST(SharedConstants, EachUnitHoldsItsOwnEqualCopy) {
    EXPECT_NE(&andere_einheit::ustva(), &voba::unterfallarten::USTVA);
    EXPECT_EQ(andere_einheit::ustva(), voba::unterfallarten::USTVA);
    EXPECT_NE(&andere_einheit::returnCode(), &log4cxx::CONST_RETURN_CODE);
    EXPECT_EQ(andere_einheit::returnCode(), log4cxx::CONST_RETURN_CODE);
}
