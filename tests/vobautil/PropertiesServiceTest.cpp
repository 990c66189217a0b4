#include "support/TempHome.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/UtilServiceFactory.h"

#include <gtest/gtest.h>

using voba::VobaString;

TEST(PropertiesService, IsUtilityServiceOne) {
    EXPECT_NE(dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(1)), nullptr);
    EXPECT_EQ(UtilServiceFactory::getService(1), UtilServiceFactory::getService(1));
    EXPECT_EQ(UtilServiceFactory::getService(2), nullptr);
    EXPECT_EQ(UtilServiceFactory::getService(-1), nullptr);
}

TEST(PropertiesService, LoadsSectionsAndKeysOfAnIniFile) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini",
                  "; comment\r\n[MESSAGEBOX]\r\nNo_Messageboxes=1\r\n\r\n# another\r\n[DUMP]\n TestFA = 9198 \n"
                  "Leer=\nTestFA=9201\n");
    PropertiesService service;
    VobaString const handle = service.load("vk.ini");
    ASSERT_EQ(handle, "vk.ini");
    EXPECT_TRUE(service.isLoaded(handle));
    struct Fall {
        char const* key;
        char const* wert;
    };
    Fall const faelle[] = {
        {"MESSAGEBOX.No_Messageboxes", "1"}, {"DUMP.TestFA", "9201"}, {"DUMP.Leer", ""},
        {"DUMP.Fehlt", ""},                  {"FEHLT.TestFA", ""},    {"TestFA", ""},
    };
    for (auto const& fall : faelle) EXPECT_EQ(service.get(handle, fall.key), fall.wert) << fall.key;
    EXPECT_EQ(service.get(handle, "DUMP.Fehlt", "0"), "0");
    EXPECT_EQ(service.get("unbekannt", "DUMP.TestFA", "x"), "x");
}

TEST(PropertiesService, SetAndSaveWriteTheFileBack) {
    voba::test::TempHome const home;
    home.schreibe("tdf.dii", "[DUMP]\nTestFA=1\n");
    PropertiesService service;
    VobaString const handle = service.load("tdf.dii");
    ASSERT_FALSE(handle.empty());
    EXPECT_TRUE(service.set(handle, "DUMP.TestFA", "2"));
    EXPECT_TRUE(service.set(handle, "VOBA.Betriebsmodus", "3"));
    EXPECT_FALSE(service.set(handle, "OhnePunkt", "3"));
    EXPECT_FALSE(service.set("unbekannt", "DUMP.TestFA", "3"));
    EXPECT_TRUE(service.save(handle));
    EXPECT_EQ(home.lese("tdf.dii"), "[DUMP]\r\nTestFA=2\r\n\r\n[VOBA]\r\nBetriebsmodus=3\r\n");

    PropertiesService wieder;
    VobaString const neu = wieder.load("tdf.dii");
    EXPECT_EQ(wieder.get(neu, "VOBA.Betriebsmodus"), "3");
    EXPECT_EQ(wieder.get(neu, "DUMP.TestFA"), "2");
    EXPECT_FALSE(wieder.save("unbekannt"));
}

TEST(PropertiesService, RefusesNamesWithPathsAndMissingFiles) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", "[A]\nb=c\n");
    struct Fall {
        char const* name;
        bool erlaubt;
    };
    Fall const faelle[] = {
        {"vk.ini", true},  {"", false},        {"../vk.ini", false}, {"a/vk.ini", false},
        {"a\\vk.ini", false}, {"..", false},   {"vk..ini", false},   {"/etc/passwd", false},
    };
    PropertiesService service;
    for (auto const& fall : faelle) {
        EXPECT_EQ(PropertiesService::isErlaubterDateiName(fall.name), fall.erlaubt) << fall.name;
        if (!fall.erlaubt) {
            EXPECT_EQ(service.load(fall.name), "") << fall.name;
        }
    }
    EXPECT_EQ(service.load("fehlt.ini"), "");
    EXPECT_FALSE(service.isLoaded("fehlt.ini"));
}
