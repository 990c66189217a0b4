#include "voba/data/MerkeFeldSchluesselListener.h"

#include <gtest/gtest.h>

TEST(MerkeFeldSchluesselListenerTest, RecordsEveryDistinctKeyOnceInTheOrderFirstTold) {
    MerkeFeldSchluesselListener listener;
    EXPECT_EQ(listener.toString(), "");
    EXPECT_TRUE(listener.neuerWert(FeldSchluessel(0, "B", 1, 1), "a", "b"));
    EXPECT_TRUE(listener.neuerWert(FeldSchluessel(0, "A", 1, 1), "x", "x"));
    EXPECT_TRUE(listener.neuerWert(FeldSchluessel(0, "B", 1, 1), "c", "d"));
    EXPECT_TRUE(listener.neuerWert(FeldSchluessel(2, "C", 3, 4), "", ""));
    EXPECT_EQ(listener.toString(), "B/0.1.1;A/0.1.1;C/2.3.4");
}

TEST(MerkeFeldSchluesselListenerTest, UsbMinusOneEqualsZeroWhileFormAndRowZeroDifferFromOne) {
    MerkeFeldSchluesselListener listener;
    listener.neuerWert(FeldSchluessel(0xFFFFFFFFU, "A", 1, 1), "", "");
    listener.neuerWert(FeldSchluessel(0, "A", 1, 1), "", "");
    listener.neuerWert(FeldSchluessel(0, "A", 0, 1), "", "");
    listener.neuerWert(FeldSchluessel(0, "A", 1, 0), "", "");
    EXPECT_EQ(listener.toString(), "A/4294967295.1.1;A/0.0.1;A/0.1.0");
}
