#include "legacy/Konfiguration.h"
#include "legacy/VkUti.h"
#include "support/TempHome.h"
#include "support/Umgebungsvariable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using voba::test::TempHome;

namespace {

class Konfiguration : public ::testing::Test {
protected:
    Konfiguration() {
        home.schreibe("vk.ini", "[PRINT]\r\nCOPIES=5\r\n[TEST]\r\nZehn=0123456789\r\nDrei=abc\r\n");
        home.schreibe("tdf.dii", "[TEST]\r\nZehn=tdf-wert-x\r\nDrei=xyz\r\n");
    }

    // GetKonfiguration into a buffer of `groesse` bytes that starts out as '#' throughout.
    std::pair<int, std::string> lese(char const* section, char const* key, char const* standard,
                                     unsigned long groesse, int datei) const {
        std::string puffer(groesse + 4, '#');
        int const ergebnis = GetKonfiguration(section, key, standard, puffer.data(), groesse, datei);
        return {ergebnis, puffer};
    }

    TempHome const home;
};

}  // namespace

TEST_F(Konfiguration, OnlySelectorOneNamesVkIni) {
    struct Fall {
        int datei;
        char const* wert;
    };
    Fall const faelle[] = {{1, "abc"}, {0, "xyz"}, {2, "xyz"}, {-1, "xyz"}, {99, "xyz"}};
    for (Fall const& fall : faelle) {
        auto const [ergebnis, puffer] = lese("TEST", "Drei", "", 8, fall.datei);
        EXPECT_EQ(ergebnis, 3) << fall.datei;
        EXPECT_STREQ(puffer.c_str(), fall.wert) << fall.datei;
    }
}

TEST_F(Konfiguration, GetCopiesLikeStrncpyAndAlwaysEndsWithNul) {
    auto const [gekuerzt, kurz] = lese("TEST", "Zehn", "", 5, 1);
    EXPECT_EQ(gekuerzt, 10);
    EXPECT_EQ(kurz, std::string("0123\0####", 9));

    auto const [drei, aufgefuellt] = lese("TEST", "Drei", "", 8, 1);
    EXPECT_EQ(drei, 3);
    EXPECT_EQ(aufgefuellt, std::string("abc\0\0\0\0\0####", 12));

    auto const [genau, passend] = lese("TEST", "Zehn", "", 10, 1);
    EXPECT_EQ(genau, 10);
    EXPECT_EQ(passend, std::string("012345678\0####", 14));
}

TEST_F(Konfiguration, MissingKeyReadsAsTheDefault) {
    auto const [ergebnis, puffer] = lese("DUMP", "OPEN", "release", 100, 2);
    EXPECT_EQ(ergebnis, 7);
    EXPECT_STREQ(puffer.c_str(), "release");
    EXPECT_EQ(puffer.substr(7, 93), std::string(93, '\0'));
}

TEST_F(Konfiguration, MissingEmptyOrMalformedFilesReadAsTheDefault) {
    char const* const inhalte[] = {"", "kein ini\r\n=\r\n[\r\n", "[TEST\r\nDrei=nein\r\n", "Drei=nein\r\n"};
    for (char const* inhalt : inhalte) {
        home.schreibe("tdf.dii", inhalt);
        auto const [ergebnis, puffer] = lese("TEST", "Drei", "vorgabe", 16, 2);
        EXPECT_EQ(ergebnis, 7) << inhalt;
        EXPECT_STREQ(puffer.c_str(), "vorgabe") << inhalt;
    }
    std::filesystem::remove(home.path() / "tdf.dii");
    EXPECT_EQ(lese("TEST", "Drei", "vorgabe", 16, 2).first, 7);
}

TEST_F(Konfiguration, SizeZeroCopiesNothingAndTellsTheLength) {
    auto const [ergebnis, puffer] = lese("TEST", "Zehn", "", 0, 1);
    EXPECT_EQ(ergebnis, 10);
    EXPECT_EQ(puffer, "####");
    EXPECT_EQ(GetKonfiguration("TEST", "Zehn", "", nullptr, 0, 1), 10);
}

TEST_F(Konfiguration, BadArgumentsAreRefusedAndTheBufferStaysUntouched) {
    struct Fall {
        char const* section;
        char const* key;
        char const* standard;
    };
    Fall const faelle[] = {
        {nullptr, "Drei", ""}, {"TEST", nullptr, ""}, {"TEST", "Drei", nullptr},
        {"TEST\r", "Drei", ""}, {"TEST", "Drei\nX", ""},
    };
    for (Fall const& fall : faelle) {
        std::string puffer(8, '#');
        EXPECT_EQ(GetKonfiguration(fall.section, fall.key, fall.standard, puffer.data(), 8, 1), -1);
        EXPECT_EQ(puffer, "########");
    }
    EXPECT_EQ(GetKonfiguration("TEST", "Drei", "", nullptr, 8, 1), -1);
}

TEST_F(Konfiguration, SetWritesOneSettingAndReturnsTheValuesLength) {
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "17", 1), 2);
    EXPECT_EQ(SetKonfiguration("NEU", "Leer", "", 1), 0);
    EXPECT_EQ(SetKonfiguration("DUMP", "OPEN", "offen", 0), 5);
    EXPECT_EQ(lese("PRINT", "COPIES", "", 8, 1).second.c_str(), std::string("17"));
    EXPECT_EQ(lese("NEU", "Leer", "x", 8, 1).first, 0);
    EXPECT_EQ(lese("DUMP", "OPEN", "", 8, 2).second.c_str(), std::string("offen"));
    EXPECT_NE(home.lese("tdf.dii").find("[DUMP]\r\nOPEN=offen\r\n"), std::string::npos);
}

TEST_F(Konfiguration, SetReportsAFailedSaveOrAKeyWithoutSection) {
    // A directory in the file's place loads as an empty file but cannot be saved.
    std::filesystem::remove(home.path() / "tdf.dii");
    std::filesystem::create_directory(home.path() / "tdf.dii");
    EXPECT_EQ(SetKonfiguration("DUMP", "OPEN", "", 2), -1);
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "tdf.dii"));
    EXPECT_EQ(SetKonfiguration("", "X", "wert", 1), -1);
    EXPECT_EQ(lese("", "X", "vorgabe", 16, 1).first, 7);
}

TEST_F(Konfiguration, SetRefusesTextsThatWouldForgeOrLoseSettings) {
    std::string const vorher = home.lese("vk.ini");
    struct Fall {
        char const* section;
        char const* key;
        char const* value;
    };
    Fall const faelle[] = {
        {"PRINT", "COPIES", "1\r\n[DUMP]\r\nOPEN=0x73518027"}, {"PRINT", "COPIES", "1\n"},
        {"PRINT", "COPIES", "\r"},                            {"PRINT\n[DUMP]", "OPEN", "1"},
        {"PRINT", "COPIES\r\nOPEN", "1"},                     {"DUMP", "OPEN=0x73518027", "1"},
        {"PRINT", "[DUMP", "x]"},                             {"PRINT", ";COPIES", "1"},
        {"PRINT", "#COPIES", "1"},                            {nullptr, "COPIES", "1"},
        {"PRINT", nullptr, "1"},                              {"PRINT", "COPIES", nullptr},
    };
    for (Fall const& fall : faelle) EXPECT_EQ(SetKonfiguration(fall.section, fall.key, fall.value, 1), -1);
    EXPECT_EQ(home.lese("vk.ini"), vorher);
}

TEST_F(Konfiguration, DefaultsOverwriteBothFilesAndAlwaysReturnZero) {
    EXPECT_EQ(Intern_QUELSO_SET_IniDefaults(), 0);
    struct Fall {
        int datei;
        char const* section;
        char const* key;
        char const* wert;
    };
    Fall const faelle[] = {
        {1, "PRINT", "COPIES", "2"}, {1, "PRODUCER", "ID", "00000"}, {1, "DUMP", "LogPlausi", "NO"},
        {1, "LOG", "DeleteLog", "1"}, {1, "VKEXE", "Path", ""},      {2, "DUMP", "VInfoPath", ""},
        {1, "TEST", "Drei", "abc"},
    };
    for (Fall const& fall : faelle) {
        EXPECT_STREQ(lese(fall.section, fall.key, "fehlt", 16, fall.datei).second.c_str(), fall.wert) << fall.section << "." << fall.key;
    }
    EXPECT_NE(home.lese("tdf.dii").find("[DUMP]\r\nCommProtPath=\r\nVInfoPath=\r\n"), std::string::npos);

    // Every save fails where directories stand in the files' places.
    for (char const* name : {"vk.ini", "tdf.dii"}) {
        std::filesystem::remove(home.path() / name);
        std::filesystem::create_directory(home.path() / name);
    }
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "2", 1), -1);
    EXPECT_EQ(Intern_QUELSO_SET_IniDefaults(), 0);
}

TEST(KonfigurationLogger, IsTheVkutiCategory) {
    ASSERT_NE(getLogger(), nullptr);
    EXPECT_EQ(getLogger()->getCategory(), "vobabasis.vkuti");
    EXPECT_EQ(getLogger(), Logger::getInstance("vobabasis.vkuti"));
    EXPECT_EQ(utiCheckSum(), 0);
    EXPECT_EQ(utiControlSum(), 0);
}

TEST_F(Konfiguration, OddSectionsAndKeysRoundTripOrReadAsTheDefault) {
    struct Fall {
        char const* section;
        char const* key;
    };
    Fall const rundreise[] = {{"A.B", "c"}, {"X", "y.z"}, {"Lang", "Schluessel_mit-Zeichen!"}, {"1", "2"}};
    for (Fall const& fall : rundreise) {
        EXPECT_EQ(SetKonfiguration(fall.section, fall.key, "wert", 1), 4) << fall.section << "." << fall.key;
        EXPECT_STREQ(lese(fall.section, fall.key, "", 8, 1).second.c_str(), "wert") << fall.section << "." << fall.key;
    }
    Fall const ohneSchluessel[] = {{"PRINT", ""}, {"", ""}, {"", "COPIES"}};
    for (Fall const& fall : ohneSchluessel) {
        EXPECT_EQ(SetKonfiguration(fall.section, fall.key, "wert", 1), -1) << fall.section << "." << fall.key;
        EXPECT_STREQ(lese(fall.section, fall.key, "vorgabe", 8, 1).second.c_str(), "vorgabe");
    }
    EXPECT_STREQ(lese("PRINT", "COPIES", "", 8, 1).second.c_str(), "5");
}

namespace {

// A home directory without properties files, as after a fresh installation.
class FrischeInstallation : public ::testing::Test {
protected:
    std::filesystem::path datei(char const* name) const { return home.path() / name; }

    TempHome const home;
};

}  // namespace

TEST_F(FrischeInstallation, SetCreatesTheMissingFileAndWritesTheSetting) {
    struct Fall {
        int datei;
        char const* name;
    };
    Fall const faelle[] = {{1, "vk.ini"}, {2, "tdf.dii"}, {0, "tdf.dii"}};
    for (Fall const& fall : faelle) {
        std::filesystem::remove(datei(fall.name));
        EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", fall.datei), 1) << fall.name;
        EXPECT_EQ(home.lese(fall.name), "[PRINT]\r\nCOPIES=3\r\n") << fall.name;
        char puffer[8];
        EXPECT_EQ(GetKonfiguration("PRINT", "COPIES", "", puffer, sizeof puffer, fall.datei), 1);
        EXPECT_STREQ(puffer, "3");
    }
}

TEST_F(FrischeInstallation, CreatedFileIsARegularFileNoOneElseCanWrite) {
    ASSERT_EQ(SetKonfiguration("NET", "UserName", "", 1), 0);
    std::filesystem::file_status const status = std::filesystem::symlink_status(datei("vk.ini"));
    EXPECT_TRUE(std::filesystem::is_regular_file(status));
    using std::filesystem::perms;
    EXPECT_EQ(status.permissions() & (perms::owner_read | perms::owner_write), perms::owner_read | perms::owner_write);
    EXPECT_EQ(status.permissions() & (perms::group_write | perms::others_write | perms::owner_exec), perms::none);
}

TEST_F(FrischeInstallation, DefaultsCreateBothFilesWithAllSixteenSettings) {
    EXPECT_EQ(Intern_QUELSO_SET_IniDefaults(), 0);
    EXPECT_EQ(home.lese("vk.ini"),
              "[VKEXE]\r\nPath=\r\nArchiv=\r\nUST=\r\nLST=\r\n\r\n[PRODUCER]\r\nID=00000\r\n\r\n[NET]\r\nUserName=\r\n"
              "\r\n[DUMP]\r\nLogPlausi=NO\r\n\r\n[CHECK]\r\nTestCheck=0\r\nOnlyFirstPage=0\r\n\r\n[SEND]\r\nMultisend=\r\n"
              "\r\n[PRINT]\r\nPRINTERNAME=\r\nCOPIES=2\r\nPRINTDIALOG=1\r\n\r\n[LOG]\r\nDeleteLog=1\r\n");
    EXPECT_EQ(home.lese("tdf.dii"), "[DUMP]\r\nCommProtPath=\r\nVInfoPath=\r\n");
}

TEST_F(FrischeInstallation, RefusedOrFailedSetLeavesNoFileBehind) {
    EXPECT_EQ(SetKonfiguration("", "X", "wert", 1), -1);
    EXPECT_EQ(SetKonfiguration("PRINT", "", "wert", 2), -1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(datei("vk.ini"))));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(datei("tdf.dii"))));
    char puffer[8] = "#######";
    EXPECT_EQ(GetKonfiguration("PRINT", "COPIES", "2", puffer, sizeof puffer, 1), 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(datei("vk.ini"))));
}

TEST_F(FrischeInstallation, ALinkInTheFilesPlaceIsNeitherFollowedNorReplaced) {
    std::filesystem::path const ziel = home.path() / "anderswo.ini";
    std::filesystem::create_symlink(ziel, datei("vk.ini"));
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), -1);
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_TRUE(std::filesystem::is_symlink(datei("vk.ini")));
}

TEST(KonfigurationOhneHome, AMissingHomeDirectoryIsNotCreated) {
    TempHome const home;
    std::filesystem::path const fehlt = home.path() / "fehlt";
    voba::test::Umgebungsvariable const anderesHome("VOBA_HOME");
    anderesHome.setze(fehlt.string());
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), -1);
    EXPECT_FALSE(std::filesystem::exists(fehlt));
}
