#include "legacy/Konfiguration.h"
#include "legacy/VkUti.h"
#include "support/TempHome.h"
#include "support/Umgebungsvariable.h"
#include "vobaplugin/VobaPluginLader.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using voba::test::TempHome;

namespace {

// Runs each job in a process of its own; the processes wait until all are
// made and then start together. True when every job answered true.
bool inProzessen(std::vector<std::function<bool()>> const& auftraege) {
    int start[2];
    if (::pipe(start) != 0) return false;
    std::vector<pid_t> prozesse;
    for (auto const& auftrag : auftraege) {
        pid_t const prozess = ::fork();
        if (prozess == 0) {
            ::close(start[1]);
            char zeichen = 0;
            while (::read(start[0], &zeichen, 1) < 0 && errno == EINTR) {
            }
            ::_exit(auftrag() ? 0 : 1);
        }
        if (prozess > 0) prozesse.push_back(prozess);
    }
    ::close(start[0]);
    // Once no write end is left open, every waiting read returns.
    ::close(start[1]);
    bool alle = prozesse.size() == auftraege.size();
    for (pid_t const prozess : prozesse) {
        int status = 0;
        while (::waitpid(prozess, &status, 0) < 0 && errno == EINTR) {
        }
        alle = alle && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return alle;
}

// The key of setzeGleichzeitig that the process sets as its number-th.
std::string parallelerSchluessel(int prozess, int nummer) {
    return "K" + std::to_string(prozess) + "_" + std::to_string(nummer);
}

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

    // How many keys of setzeGleichzeitig do not read back as set.
    int verloreneParalleleSchluessel(int prozesse, int jeProzess) const {
        int verloren = 0;
        for (int prozess = 0; prozess < prozesse; ++prozess) {
            for (int nummer = 0; nummer < jeProzess; ++nummer) {
                std::string const key = parallelerSchluessel(prozess, nummer);
                if (lese("PARALLEL", key.c_str(), "", 16, 1).second.c_str() != key) ++verloren;
            }
        }
        return verloren;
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

TEST_F(Konfiguration, SetReportsAFailedSaveOrAKeyWithoutName) {
    // A directory in the file's place loads as an empty file but cannot be saved.
    std::filesystem::remove(home.path() / "tdf.dii");
    std::filesystem::create_directory(home.path() / "tdf.dii");
    EXPECT_EQ(SetKonfiguration("DUMP", "OPEN", "", 2), -1);
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "tdf.dii"));
    EXPECT_EQ(SetKonfiguration("", "", "wert", 1), -1);
    EXPECT_EQ(lese("", "", "vorgabe", 16, 1).first, 7);
}

TEST_F(Konfiguration, EmptySectionAddressesTheKeysBeforeTheFirstSection) {
    home.schreibe("vk.ini", "X=oben\r\n[PRINT]\r\nCOPIES=5\r\nX=print\r\n");
    EXPECT_STREQ(lese("", "X", "fehlt", 16, 1).second.c_str(), "oben");
    EXPECT_STREQ(lese("PRINT", "X", "fehlt", 16, 1).second.c_str(), "print");

    EXPECT_EQ(SetKonfiguration("", "X", "v", 1), 1);
    EXPECT_EQ(SetKonfiguration("", "Y", "neu", 1), 3);
    EXPECT_EQ(home.lese("vk.ini"), "X=v\r\nY=neu\r\n\r\n[PRINT]\r\nCOPIES=5\r\nX=print\r\n");
    EXPECT_STREQ(lese("", "Y", "fehlt", 16, 1).second.c_str(), "neu");
    EXPECT_STREQ(lese("PRINT", "Y", "fehlt", 16, 1).second.c_str(), "fehlt");
}

TEST_F(Konfiguration, AFileTooLargeToLoadReadsAsTheDefaultAndRefusesASet) {
    std::filesystem::path const vkIni = home.path() / "vk.ini";
    std::filesystem::resize_file(vkIni, std::uintmax_t{64} << 30);
    EXPECT_EQ(lese("PRINT", "COPIES", "9", 8, 1), (std::pair<int, std::string>{1, std::string("9\0\0\0\0\0\0\0####", 12)}));
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), -1);
    EXPECT_EQ(std::filesystem::file_size(vkIni), std::uintmax_t{64} << 30);
    // The plug-in loader goes on with its other sources.
    voba::test::Umgebungsvariable const pluginDir("VOBA_PLUGIN_DIR");
    pluginDir.setze("/srv/plugins");
    EXPECT_EQ(std::string(VobaPluginLader::getPluginVerzeichnis()), "/srv/plugins");
}

namespace {

// Each of `prozesse` processes sets `jeProzess` keys of its own in section
// PARALLEL, all at the same time. True when every set answered as saved and
// in each process no set took `hoechsterAnteil` or more of its run.
bool setzeGleichzeitig(int prozesse, int jeProzess, double hoechsterAnteil) {
    std::vector<std::function<bool()>> auftraege;
    for (int prozess = 0; prozess < prozesse; ++prozess) {
        auftraege.emplace_back([prozess, jeProzess, hoechsterAnteil] {
            auto const anfang = std::chrono::steady_clock::now();
            auto laengster = std::chrono::steady_clock::duration::zero();
            for (int nummer = 0; nummer < jeProzess; ++nummer) {
                std::string const key = parallelerSchluessel(prozess, nummer);
                auto const vorher = std::chrono::steady_clock::now();
                if (SetKonfiguration("PARALLEL", key.c_str(), key.c_str(), 1) != static_cast<int>(key.size())) {
                    return false;
                }
                laengster = std::max(laengster, std::chrono::steady_clock::now() - vorher);
            }
            std::chrono::duration<double> const lauf = std::chrono::steady_clock::now() - anfang;
            return std::chrono::duration<double>(laengster).count() < hoechsterAnteil * lauf.count();
        });
    }
    return inProzessen(auftraege);
}

}  // namespace

TEST_F(Konfiguration, SettingsOfConcurrentProcessesAreAllKept) {
    ASSERT_TRUE(setzeGleichzeitig(4, 100, 1.0));
    EXPECT_EQ(verloreneParalleleSchluessel(4, 100), 0);
    EXPECT_STREQ(lese("PRINT", "COPIES", "", 8, 1).second.c_str(), "5");
}

// Processes that set at the same time take turns at the lock: no single set
// takes half of its process's run, as one does whose tries meet the lock
// only while it is held, the process that has just released it taking it
// again at once.
TEST_F(Konfiguration, ConcurrentSetsTakeTurnsAtTheLock) {
    ASSERT_TRUE(setzeGleichzeitig(4, 150, 0.5));
    EXPECT_EQ(verloreneParalleleSchluessel(4, 150), 0);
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
        {"PRINT", "#COPIES", "1"},                            {"PRINT", "COPIES", " 1"},
        {"PRINT", "COPIES", "1 "},                            {"PRINT", "COPIES", "\t1"},
        {" PRINT", "COPIES", "1"},                            {"PRINT", "COPIES ", "1"},
        {"PRINT]", "COPIES", "1"},
        {nullptr, "COPIES", "1"},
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
    Fall const rundreise[] = {{"A.B", "c"}, {"X", "y.z"}, {"Lang", "Schluessel_mit-Zeichen!"}, {"1", "2"}, {"", "COPIES"}};
    for (Fall const& fall : rundreise) {
        EXPECT_EQ(SetKonfiguration(fall.section, fall.key, "wert", 1), 4) << fall.section << "." << fall.key;
        EXPECT_STREQ(lese(fall.section, fall.key, "", 8, 1).second.c_str(), "wert") << fall.section << "." << fall.key;
    }
    Fall const ohneSchluessel[] = {{"PRINT", ""}, {"", ""}};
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

    // Holds the lock file of that name as another process would, through an
    // open of its own; the descriptor, or -1.
    int halteSperre(char const* name) const {
        home.schreibe(name, "");
        int const halter = ::open(datei(name).c_str(), O_RDONLY | O_CLOEXEC);
        if (halter >= 0 && ::flock(halter, LOCK_EX) != 0) {
            ::close(halter);
            return -1;
        }
        return halter;
    }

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
    EXPECT_EQ(SetKonfiguration("S]", "X", "wert", 1), -1);
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "wert ", 1), -1);
    EXPECT_EQ(SetKonfiguration("PRINT", "", "wert", 2), -1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(datei("vk.ini"))));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(datei("tdf.dii"))));
    char puffer[8] = "#######";
    EXPECT_EQ(GetKonfiguration("PRINT", "COPIES", "2", puffer, sizeof puffer, 1), 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(datei("vk.ini"))));
}

namespace {

std::vector<std::string> dateienIn(std::filesystem::path const& verzeichnis) {
    std::vector<std::string> namen;
    for (auto const& eintrag : std::filesystem::directory_iterator(verzeichnis)) {
        namen.push_back(eintrag.path().filename().string());
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace

TEST_F(FrischeInstallation, ARefusedSetTouchesNothing) {
    struct Fall {
        char const* section;
        char const* key;
        char const* value;
        int datei;
    };
    Fall const faelle[] = {
        {nullptr, "X", "1", 1}, {"S", nullptr, "1", 1},   {"S", "X", nullptr, 1}, {"S\n", "X", "1", 1},
        {"S", "X\r", "1", 2},   {"S", "X", "1\n", 1},    {"S", "X=Y", "1", 1},   {"S", "[X", "1", 1},
        {"S", ";X", "1", 2},    {"S", "#X", "1", 1},     {" S", "X", "1", 1},    {"S\t", "X", "1", 1},
        {"S", " X", "1", 1},    {"S", "X\t", "1", 2},    {"S", "X", " 1", 1},    {"S", "X", "1 ", 1},
        {"S]", "X", "1", 1},    {"[S", "X", "1", 2},     {"S", "", "1", 1},      {"", "", "1", 2},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(SetKonfiguration(fall.section, fall.key, fall.value, fall.datei), -1)
            << (fall.section ? fall.section : "null") << "." << (fall.key ? fall.key : "null");
        EXPECT_EQ(dateienIn(home.path()), std::vector<std::string>{})
            << (fall.section ? fall.section : "null") << "." << (fall.key ? fall.key : "null");
    }
}

TEST_F(FrischeInstallation, ANewKeyWithBracketsInsideReadsBackAsWritten) {
    home.schreibe("vk.ini", "[S]\r\na=1\r\n");
    EXPECT_EQ(SetKonfiguration("S", "k]x", "v", 1), 1);
    EXPECT_EQ(SetKonfiguration("S", "a[b]", "w", 1), 1);
    EXPECT_EQ(SetKonfiguration("S", "a", "2", 1), 1);
    EXPECT_EQ(home.lese("vk.ini"), "[S]\r\na=2\r\nk]x=v\r\na[b]=w\r\n");
    char puffer[8];
    EXPECT_EQ(GetKonfiguration("S", "k]x", "", puffer, sizeof puffer, 1), 1);
    EXPECT_STREQ(puffer, "v");
    EXPECT_EQ(GetKonfiguration("S", "a[b]", "", puffer, sizeof puffer, 1), 1);
    EXPECT_STREQ(puffer, "w");
}

TEST_F(FrischeInstallation, TheLockFileIsClosedToOthers) {
    mode_t const alteMaske = ::umask(022);
    using std::filesystem::perms;
    auto const rechte = [&](char const* name) { return std::filesystem::status(datei(name)).permissions(); };
    ASSERT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), 1);
    EXPECT_EQ(rechte("vk.ini.lock") & perms::others_all, perms::none);
    EXPECT_EQ(rechte("vk.ini.lock") & perms::owner_read, perms::owner_read);

    // A lock file of ours that others could open loses their access.
    home.schreibe("tdf.dii.lock", "");
    std::filesystem::permissions(datei("tdf.dii.lock"), perms::owner_read | perms::owner_write | perms::others_all);
    ASSERT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 2), 1);
    EXPECT_EQ(rechte("tdf.dii.lock") & perms::others_all, perms::none);
    EXPECT_EQ(rechte("tdf.dii.lock") & perms::owner_all, perms::owner_read | perms::owner_write);

    // A group that may write the properties file may open its lock.
    std::filesystem::remove(datei("vk.ini.lock"));
    std::filesystem::permissions(datei("vk.ini"), perms::owner_read | perms::owner_write | perms::group_read | perms::group_write);
    ::umask(0);
    ASSERT_EQ(SetKonfiguration("PRINT", "COPIES", "4", 1), 1);
    EXPECT_EQ(rechte("vk.ini.lock"), perms::owner_read | perms::owner_write | perms::group_read | perms::group_write);
    ::umask(alteMaske);
}

TEST_F(FrischeInstallation, ASetWaitsABoundedTimeForAHeldLockThenWarnsAndAnswersMinusOne) {
    home.schreibe("vk.ini", "[PRINT]\r\nCOPIES=5\r\n");
    int const halter = halteSperre("vk.ini.lock");
    ASSERT_GE(halter, 0);
    std::string const lockDatei = datei("vk.ini.lock").string();
    // A set that waited for ever would end with the alarm.
    EXPECT_TRUE(inProzessen({[&lockDatei] {
        ::alarm(60);
        LogCapture const log("vobabasis.vkuti", LogLevel::Warn);
        auto const anfang = std::chrono::steady_clock::now();
        bool const abgelehnt = SetKonfiguration("PRINT", "COPIES", "3", 1) == -1;
        bool const begrenzt = std::chrono::steady_clock::now() - anfang < std::chrono::seconds(30);
        auto const warnungen = log.getTexte(LogLevel::Warn);
        bool const gewarnt = warnungen.size() == 1 && warnungen[0].find(lockDatei) != std::string::npos;
        return abgelehnt && begrenzt && gewarnt;
    }}));
    EXPECT_EQ(home.lese("vk.ini"), "[PRINT]\r\nCOPIES=5\r\n");
    ::close(halter);
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), 1);
}

TEST_F(FrischeInstallation, ASetRemovesTheTemporaryFilesOfKilledSavesAndNoOtherFile) {
    home.schreibe("vk.ini.backup", "[PRINT]\r\nCOPIES=1\r\n");
    home.schreibe("vk.ini.abc123", "eigen");
    std::vector<std::string> const bleibend = {"vk.ini", "vk.ini.abc123", "vk.ini.backup", "vk.ini.lock"};
    // A large value makes the save long enough to be killed during it.
    std::string const gross(4 << 20, 'x');
    // Kills fall within the first few sets of the child, at varied points of a set.
    auto const anfang = std::chrono::steady_clock::now();
    ASSERT_EQ(SetKonfiguration("GROSS", "Wert", gross.c_str(), 1), static_cast<int>(gross.size()));
    auto const einSatz = std::chrono::steady_clock::now() - anfang;
    std::size_t uebrig = 0;
    for (int versuch = 0; versuch < 200 && uebrig == 0; ++versuch) {
        pid_t const schreiber = ::fork();
        if (schreiber == 0) {
            for (int runde = 0;; ++runde) SetKonfiguration("GROSS", "Wert", (gross + std::to_string(runde)).c_str(), 1);
        }
        std::this_thread::sleep_for(einSatz + einSatz * (versuch * 7 % 23) / 11);
        ::kill(schreiber, SIGKILL);
        ::waitpid(schreiber, nullptr, 0);
        std::vector<std::string> dateien = dateienIn(home.path());
        uebrig = dateien.size() - std::count_if(dateien.begin(), dateien.end(), [&](std::string const& name) {
                     return std::find(bleibend.begin(), bleibend.end(), name) != bleibend.end();
                 });
    }
    ASSERT_GT(uebrig, 0u) << "no kill hit a save";
    ASSERT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), 1);
    EXPECT_EQ(dateienIn(home.path()), bleibend);
    EXPECT_EQ(home.lese("vk.ini.abc123"), "eigen");
    EXPECT_EQ(home.lese("vk.ini.backup"), "[PRINT]\r\nCOPIES=1\r\n");
}

TEST_F(FrischeInstallation, EmptySectionIsWrittenBeforeAnySection) {
    EXPECT_EQ(SetKonfiguration("", "X", "v", 1), 1);
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), 1);
    EXPECT_EQ(home.lese("vk.ini"), "X=v\r\n\r\n[PRINT]\r\nCOPIES=3\r\n");
    char puffer[8];
    EXPECT_EQ(GetKonfiguration("", "X", "", puffer, sizeof puffer, 1), 1);
    EXPECT_STREQ(puffer, "v");
}

TEST_F(FrischeInstallation, RefusedSetsOfOtherProcessesNeitherBreakNorUndoASet) {
    auto const abgelehnt = [] {
        for (int versuch = 0; versuch < 5; ++versuch) {
            if (SetKonfiguration("S]", "X", "1", 1) != -1) return false;
        }
        return true;
    };
    std::vector<std::function<bool()>> const auftraege{
        [] { return SetKonfiguration("PRINT", "COPIES", "3", 1) == 1; }, abgelehnt, abgelehnt, abgelehnt};
    for (int runde = 0; runde < 150; ++runde) {
        std::filesystem::remove(datei("vk.ini"));
        ASSERT_TRUE(inProzessen(auftraege)) << "round " << runde;
        ASSERT_EQ(home.lese("vk.ini"), "[PRINT]\r\nCOPIES=3\r\n") << "round " << runde;
    }
}

TEST_F(FrischeInstallation, ANamedPipeInPlaceOfAFileOrItsLockIsRefusedAtOnce) {
    struct Fall {
        char const* pipe;
        int datei;
        char const* name;
    };
    Fall const faelle[] = {
        {"vk.ini", 1, "vk.ini"}, {"tdf.dii", 2, "tdf.dii"}, {"vk.ini.lock", 1, "vk.ini"}, {"tdf.dii.lock", 0, "tdf.dii"}};
    for (Fall const& fall : faelle) {
        for (auto const& eintrag : std::filesystem::directory_iterator(home.path())) std::filesystem::remove(eintrag);
        home.schreibe(fall.name, "[PRINT]\r\nCOPIES=5\r\n");
        if (std::string(fall.pipe) == fall.name) std::filesystem::remove(datei(fall.name));
        ASSERT_EQ(::mkfifo(datei(fall.pipe).c_str(), 0600), 0);
        // A call that waited for a writer would end with the alarm.
        auto const ohneWarten = [&fall] {
            ::alarm(60);
            char puffer[8];
            bool const gelesen = GetKonfiguration("PRINT", "COPIES", "7", puffer, sizeof puffer, fall.datei) == 1;
            return SetKonfiguration("PRINT", "COPIES", "3", fall.datei) == -1 && gelesen;
        };
        EXPECT_TRUE(inProzessen({ohneWarten})) << fall.pipe;
        EXPECT_TRUE(std::filesystem::is_fifo(datei(fall.pipe))) << fall.pipe;
    }
}

TEST_F(FrischeInstallation, ALinkInPlaceOfTheLockIsNotFollowed) {
    std::filesystem::path const ziel = home.path() / "anderswo";
    home.schreibe("vk.ini", "[PRINT]\r\nCOPIES=5\r\n");
    std::filesystem::create_symlink(ziel, datei("vk.ini.lock"));
    EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), -1);
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_EQ(home.lese("vk.ini"), "[PRINT]\r\nCOPIES=5\r\n");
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

TEST_F(FrischeInstallation, WhatALoadDoesNotReadInTheFilesPlaceIsRefusedWithoutALockFile) {
    struct Fall {
        char const* name;
        std::function<void(std::filesystem::path const&)> lege;
    };
    Fall const faelle[] = {
        {"named pipe", [](std::filesystem::path const& pfad) { ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0); }},
        {"folder", [](std::filesystem::path const& pfad) { std::filesystem::create_directory(pfad); }},
        {"dangling link", [](std::filesystem::path const& pfad) { std::filesystem::create_symlink("fehlt.ini", pfad); }},
        {"file over 16 MiB",
         [](std::filesystem::path const& pfad) {
             ASSERT_EQ(::close(::open(pfad.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)), 0);
             std::filesystem::resize_file(pfad, (std::uintmax_t{16} << 20) + 1);
         }},
    };
    for (Fall const& fall : faelle) {
        for (auto const& eintrag : std::filesystem::directory_iterator(home.path())) std::filesystem::remove_all(eintrag);
        fall.lege(datei("vk.ini"));
        EXPECT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), -1) << fall.name;
        EXPECT_EQ(Intern_QUELSO_SET_IniDefaults(), 0) << fall.name;
        // The defaults still make "tdf.dii" and its lock.
        EXPECT_EQ(dateienIn(home.path()), (std::vector<std::string>{"tdf.dii", "tdf.dii.lock", "vk.ini"})) << fall.name;
    }
}

TEST_F(FrischeInstallation, ASetRemovesTheTemporaryFilesThatSavesLeftBesideTheTargetOfALinkedFile) {
    std::filesystem::path const anderswo = home.path() / "anderswo";
    std::filesystem::create_directory(anderswo);
    home.schreibe("anderswo/real.ini", "");
    std::filesystem::create_symlink("anderswo/real.ini", datei("vk.ini"));
    ASSERT_EQ(SetKonfiguration("PRINT", "COPIES", "3", 1), 1);
    // What killed saves of the link left: their files beside its target.
    std::vector<std::string> const uebrig = {"real.ini.voba-speichern-a1B2c3", "real.ini.voba-speichern-ZZZZZZ"};
    for (auto const& name : uebrig) home.schreibe("anderswo/" + name, "halb");
    home.schreibe("anderswo/real.ini.backup", "eigen");
    home.schreibe("vk.ini.voba-speichern-a1B2c3", "anderer");

    ASSERT_EQ(SetKonfiguration("PRINT", "COPIES", "4", 1), 1);
    EXPECT_EQ(dateienIn(anderswo), (std::vector<std::string>{"real.ini", "real.ini.backup"}));
    EXPECT_EQ(home.lese("anderswo/real.ini"), "[PRINT]\r\nCOPIES=4\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(datei("vk.ini")));
    EXPECT_EQ(home.lese("vk.ini.voba-speichern-a1B2c3"), "anderer");
}

TEST_F(FrischeInstallation, DefaultsWaitOnceForAFileWhoseLockStaysHeldAndSetTheOtherFile) {
    home.schreibe("vk.ini", "[PRINT]\r\nCOPIES=5\r\n");
    int const halter = halteSperre("vk.ini.lock");
    ASSERT_GE(halter, 0);
    EXPECT_TRUE(inProzessen({[] {
        ::alarm(60);
        LogCapture const log("vobabasis.vkuti", LogLevel::Warn);
        auto const anfang = std::chrono::steady_clock::now();
        bool const null = Intern_QUELSO_SET_IniDefaults() == 0;
        // One wait of 5 seconds; a wait for each of the fourteen settings took 70.
        bool const eineWartezeit = std::chrono::steady_clock::now() - anfang < std::chrono::seconds(9);
        return null && eineWartezeit && log.getTexte(LogLevel::Warn).size() == 1;
    }}));
    ::close(halter);
    EXPECT_EQ(home.lese("vk.ini"), "[PRINT]\r\nCOPIES=5\r\n");
    EXPECT_EQ(home.lese("tdf.dii"), "[DUMP]\r\nCommProtPath=\r\nVInfoPath=\r\n");
}

TEST_F(FrischeInstallation, AFullKeyIsSplitAtItsFirstDotAndTheLaterOfTwoLinesOfOneKeyCounts) {
    home.schreibe("vk.ini", "[S]\r\nT.K=1\r\n[S.T]\r\nK=2\r\n");
    char puffer[8];
    EXPECT_EQ(GetKonfiguration("S", "T.K", "", puffer, sizeof puffer, 1), 1);
    EXPECT_STREQ(puffer, "2");
    // A set writes the setting in the place of its first line.
    EXPECT_EQ(SetKonfiguration("S.T", "K", "3", 1), 1);
    EXPECT_EQ(home.lese("vk.ini"), "[S]\r\nT.K=3\r\n\r\n[S.T]\r\n");
    // A new setting goes into the section before the first dot.
    EXPECT_EQ(SetKonfiguration("N.a[1]", "K", "4", 1), 1);
    EXPECT_EQ(SetKonfiguration("N.[a", "K", "5", 1), -1);
    EXPECT_EQ(SetKonfiguration("N[", "K", "5", 1), -1);
    EXPECT_EQ(SetKonfiguration("N.T", "", "6", 1), 1);
    EXPECT_EQ(home.lese("vk.ini"), "[S]\r\nT.K=3\r\n\r\n[S.T]\r\n\r\n[N]\r\na[1].K=4\r\nT.=6\r\n");
    EXPECT_EQ(GetKonfiguration("N.a[1]", "K", "", puffer, sizeof puffer, 1), 1);
    EXPECT_STREQ(puffer, "4");
}
