// The store with the field information of the sample plug-in (income tax
// 2024), which this test program loads for every test.
#include "support/BeispielPlugin.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/SteuerFallFeldWerteMem.h"

#include <gtest/gtest.h>

using voba::VobaString;

TEST(SteuerFallFeldWerteMemPluginTest, FormatsFormsAndUsbFieldsComeFromThePlugin) {
    SteuerFallFeldWerteMem speicher(
        SteuerFallId{SteuerId{"1", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")});
    EXPECT_TRUE(speicher.put(FeldSchluessel(2, "0200201", 1, 1), VobaNumber(1234, 10), false));
    EXPECT_FALSE(speicher.put(FeldSchluessel(0, "0100101", 1, 1), VobaNumber(1), false));
    EXPECT_TRUE(speicher.put(FeldSchluessel(0, "0100101", 1, 1), VobaString("Muster"), false));
    EXPECT_FALSE(speicher.put(FeldSchluessel(0, "0500401", 3, 1), VobaNumber(13), false));
    EXPECT_TRUE(speicher.put(FeldSchluessel(0, "0500401", 3, 1), VobaNumber(12), false));

    bool gefunden = false;
    EXPECT_EQ(speicher.getWert(gefunden, 2, "0200201", 1, 1), "123,40");
    EXPECT_TRUE(speicher.isNumberType("0200201"));
    EXPECT_FALSE(speicher.isNumberType("0100101"));
    // 0200201 sits on the USB form N: USB 0 asks for any USB.
    EXPECT_TRUE(speicher.existiertFeld(0, "0200201", 0, 0));
    EXPECT_FALSE(speicher.existiertFeld(0, "0100101", 2, 1));
    EXPECT_EQ(speicher.getMaxLfNrVordruck(0, "0200201"), 1U);
    EXPECT_TRUE(speicher.existiertVordruck(2, VordruckId("N"), 1));
    EXPECT_TRUE(speicher.existiertVordruck(VordruckId("ESt1A"), 1));
    EXPECT_EQ(speicher.getMaxLfNrVordruck(VordruckId("Kinder")), 3U);
    EXPECT_EQ(speicher.getAnzahlUSB(), 1U);
}
