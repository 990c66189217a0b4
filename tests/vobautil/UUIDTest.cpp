#include "vobautil/UUID.h"

#include <gtest/gtest.h>

#include <set>

using voba::common::UUID;

TEST(UUID, DefaultIsNil) {
    UUID const nil;
    EXPECT_TRUE(nil.isNil());
    EXPECT_EQ(nil.getStringValue(), "00000000-0000-0000-0000-000000000000");
}

TEST(UUID, VersionOneIsTimeBasedAndUniqueInTheProcess) {
    std::set<UUID> gesehen;
    for (int i = 0; i < 1000; ++i) {
        UUID const neu = UUID::create(1);
        EXPECT_FALSE(neu.isNil());
        EXPECT_TRUE(gesehen.insert(neu).second) << neu.getStringValue();
    }
    voba::VobaString const text = UUID::create(1).getStringValue();
    ASSERT_EQ(text.size(), 36u);
    for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(text[i], '-');
    EXPECT_EQ(text[14], '1');  // the version digit
    for (char c : text) EXPECT_TRUE(c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << text;
}

TEST(UUID, OrderIsStrictAndCopiesAreEqual) {
    UUID const a = UUID::create(1);
    UUID const b = UUID::create(1);
    EXPECT_NE(a < b, b < a);
    EXPECT_FALSE(a < a);
    UUID kopie(a);
    EXPECT_EQ(kopie, a);
    EXPECT_FALSE(kopie < a || a < kopie);
    kopie = b;
    EXPECT_EQ(kopie.getStringValue(), b.getStringValue());
}

TEST(UUID, OtherVersionsGiveNil) {
    EXPECT_TRUE(UUID::create(0).isNil());
    EXPECT_TRUE(UUID::create(4).isNil());
}
