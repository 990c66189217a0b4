#include "legacy/LogBruecke.h"
#include "legacy/LogDatei.h"
#include "support/Fifo.h"
#include "support/TempHome.h"
#include "support/Umgebungsvariable.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using voba::test::TempHome;
using voba::test::Umgebungsvariable;

namespace {

class LogDatei : public ::testing::Test {
protected:
    LogDatei() {
        std::filesystem::create_directory(home.path() / "temp");
        std::filesystem::create_directory(home.path() / "tmp");
        std::filesystem::create_directory(home.path() / "tmpdir");
        tmpdir.setze((home.path() / "tmpdir").string());
        temp.entferne();
        tmp.entferne();
    }

    std::string pfad(std::string const& name) const { return (home.path() / name).string(); }

    TempHome const home;
    Umgebungsvariable const temp{"TEMP"};
    Umgebungsvariable const tmp{"TMP"};
    Umgebungsvariable const tmpdir{"TMPDIR"};
};

}  // namespace

TEST_F(LogDatei, EachCallReplacesTheFileWithTheTwoTexts) {
    std::string const datei = pfad("log.txt");
    EXPECT_EQ(utiLog(0, "A", "B", datei.c_str()), 0);
    EXPECT_EQ(home.lese("log.txt"), "AB");
    EXPECT_EQ(utiLog(7, "C", "D", datei.c_str()), 0);
    EXPECT_EQ(home.lese("log.txt"), "CD");
    EXPECT_EQ(utiLog(0, "", "nur zwei", datei.c_str()), 0);
    EXPECT_EQ(home.lese("log.txt"), "nur zwei");
    EXPECT_EQ(utiLog(0, "", "", datei.c_str()), 0);
    EXPECT_EQ(home.lese("log.txt"), "");
}

TEST_F(LogDatei, MissingDirectoryOrNullTextIsAWriteFailure) {
    EXPECT_EQ(utiLog(0, "A", "B", pfad("fehlt/log.txt").c_str()), 402);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "fehlt"));
    EXPECT_EQ(utiLog(0, "A", "B", home.path().c_str()), 402);
    home.schreibe("log.txt", "alt");
    EXPECT_EQ(utiLog(0, nullptr, "B", pfad("log.txt").c_str()), 402);
    EXPECT_EQ(utiLog(0, "A", nullptr, nullptr), 402);
    EXPECT_EQ(home.lese("log.txt"), "alt");
    EXPECT_FALSE(std::filesystem::exists(home.path() / "tmpdir/vk.log"));
}

TEST_F(LogDatei, DefaultFileLiesInTempElseTmpElseTheTemporaryDirectory) {
    struct Fall {
        char const* temp;  // nullptr: unset
        char const* tmp;
        char const* verzeichnis;
    };
    Fall const faelle[] = {
        {"temp", "tmp", "temp"}, {nullptr, "tmp", "tmp"}, {"", "tmp", "tmp"},
        {"", "", "tmpdir"},     {nullptr, nullptr, "tmpdir"},
    };
    for (Fall const& fall : faelle) {
        for (char const* d : {"temp", "tmp", "tmpdir"}) std::filesystem::remove(home.path() / d / "vk.log");
        if (fall.temp != nullptr) {
            temp.setze(*fall.temp != '\0' ? pfad(fall.temp) : "");
        } else {
            temp.entferne();
        }
        if (fall.tmp != nullptr) {
            tmp.setze(*fall.tmp != '\0' ? pfad(fall.tmp) : "");
        } else {
            tmp.entferne();
        }
        EXPECT_EQ(utiLog(0, "X", "Y", nullptr), 0) << fall.verzeichnis;
        EXPECT_EQ(home.lese(std::string(fall.verzeichnis) + "/vk.log"), "XY") << fall.verzeichnis;
    }
}

TEST_F(LogDatei, DefaultFileIsCreatedForItsOwnerOnly) {
    temp.setze(pfad("temp"));
    mode_t const vorher = ::umask(0);
    EXPECT_EQ(utiLog(0, "geheim", "", nullptr), 0);
    ::umask(vorher);
    struct stat status {};
    ASSERT_EQ(::stat((home.path() / "temp/vk.log").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(LogDatei, DefaultFileNeverFollowsASymbolicLinkNorWritesAForeignFile) {
    temp.setze(pfad("temp"));
    home.schreibe("ziel", "bleibt so");
    std::filesystem::create_symlink(home.path() / "ziel", home.path() / "temp/vk.log");
    EXPECT_EQ(utiLog(0, "A", "B", nullptr), 402);
    EXPECT_EQ(home.lese("ziel"), "bleibt so");

    std::filesystem::remove(home.path() / "temp/vk.log");
    std::filesystem::create_directory(home.path() / "temp/vk.log");
    EXPECT_EQ(utiLog(0, "A", "B", nullptr), 402);
    std::filesystem::remove(home.path() / "temp/vk.log");

    if (::geteuid() == 0) {
        home.schreibe("temp/vk.log", "fremd");
        ASSERT_EQ(::chown((home.path() / "temp/vk.log").c_str(), 65534, 65534), 0);
        EXPECT_EQ(utiLog(0, "A", "B", nullptr), 402);
        EXPECT_EQ(home.lese("temp/vk.log"), "fremd");
    }
}

TEST_F(LogDatei, APipeInTheDefaultFilesPlaceIsRefusedWithoutWaitingForAReader) {
    temp.setze(pfad("temp"));
    ASSERT_EQ(::mkfifo((home.path() / "temp/vk.log").c_str(), 0600), 0);
    EXPECT_EQ(utiLog(0, "A", "B", nullptr), 402);
}

TEST_F(LogDatei, APathNamingNoRegularFileIsRefusedWithoutWaitingForAReader) {
    std::filesystem::path const fifo = home.path() / "pipe";
    voba::test::macheFifo(fifo);
    for (std::string const& ziel : {fifo.string(), std::string("/dev/null"), home.path().string()}) {
        int ergebnis = 0;
        EXPECT_TRUE(voba::test::kehrtOhneGegenstelleZurueck(fifo, [&] { ergebnis = utiLog(0, "A", "B", ziel.c_str()); }))
            << ziel;
        EXPECT_EQ(ergebnis, 402) << ziel;
    }
}

namespace {

class LogBruecke : public ::testing::Test {
protected:
    void schalter(std::string const& wert) const {
        home.schreibe("tdf.dii", "[TEST]\r\nNO_VKCALLS=" + wert + "\r\n");
    }

    TempHome const home;
    LogCapture capture{"vobabasis.vkuti", LogLevel::Info};
};

}  // namespace

TEST_F(LogBruecke, HandsTheTextsToTheUsersLog) {
    vkUti_Dologme("Text", 5, "Zusatz", 7);
    vkUti_Dologme(nullptr, 5, nullptr, 7);
    Dologme("Nur einer");
    EXPECT_EQ(capture.getTexte(LogLevel::Info),
              std::vector<voba::VobaString>({"Text: Zusatz", "NULL: NULL", "Nur einer"}));
}

TEST_F(LogBruecke, NoVkcallsTrueInAnyCaseSwitchesItOff) {
    struct Fall {
        char const* wert;
        bool schreibt;
    };
    Fall const faelle[] = {{"TRUE", false}, {"true", false}, {"TrUe", false}, {"TRUE.", true},
                           {"1", true},     {"FALSE", true}, {"", true}};
    for (Fall const& fall : faelle) {
        schalter(fall.wert);
        capture.leeren();
        Dologme("Zeile");
        EXPECT_EQ(capture.getTexte(LogLevel::Info).size(), fall.schreibt ? 1u : 0u) << fall.wert;
    }
    std::filesystem::remove(home.path() / "tdf.dii");
    Dologme("ohne Datei");
    EXPECT_TRUE(capture.enthaelt("ohne Datei"));
}
