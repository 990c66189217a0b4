#include "support/PluginPfade.h"
#include "support/Programm.h"
#include "support/TempHome.h"
#include "support/Umgebungsvariable.h"
#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"
#include "vobautil/Logger.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

using voba::VobaString;
using namespace voba::literals;

TEST(Logger, OneLoggerPerCategory) {
    log4cxx::Log4cxx* const a = Logger::getInstance("voba.test.A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Logger::getInstance("voba.test.A"), a);
    EXPECT_NE(Logger::getInstance("voba.test.B"), a);
    EXPECT_EQ(a->getCategory(), "voba.test.A");
}

TEST(Logger, SetLevelSwitchesTheCategoryAndThoseBelow) {
    log4cxx::Log4cxx* const kind = Logger::getInstance("voba.stufe.Kind");
    Logger::setLevel("voba.stufe", LogLevel::Debug);
    EXPECT_TRUE(kind->isDebugEnabled());
    EXPECT_TRUE(kind->isInfoEnabled());
    Logger::setLevel("voba.stufe", LogLevel::Warn);
    EXPECT_FALSE(kind->isDebugEnabled());
    EXPECT_FALSE(kind->isInfoEnabled());
    EXPECT_TRUE(kind->isWarnEnabled());
    EXPECT_TRUE(kind->isErrorEnabled());
    Logger::setLevel("voba.stufe", LogLevel::Off);
    EXPECT_FALSE(kind->isErrorEnabled());
}

TEST(LogCapture, RecordsLinesOfTheCategoryAndBelowByteForByte) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.fang.Klasse");
    log4cxx::Log4cxx* const fremd = Logger::getInstance("voba.anders");
    LogCapture const capture("voba.fang");
    logger->debug("eins");
    logger->warn("Prüfung für Länge €"_latin9);
    logger->error("drei");
    fremd->error("nicht erfasst");
    ASSERT_EQ(capture.getZeilen().size(), 3u);
    EXPECT_EQ(capture.getZeilen()[1].kategorie, "voba.fang.Klasse");
    EXPECT_EQ(capture.getZeilen()[1].level, LogLevel::Warn);
    EXPECT_EQ(capture.getTexte(LogLevel::Warn), std::vector<VobaString>({"Prüfung für Länge €"_latin9}));
    EXPECT_TRUE(capture.enthaelt("drei"));
    EXPECT_FALSE(capture.enthaelt("nicht erfasst"));
}

TEST(LogCapture, LevelOfTheCaptureHoldsWhileItLivesAndIsRestoredAfter) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.wechsel");
    Logger::setLevel("voba.wechsel", LogLevel::Error);
    {
        LogCapture const capture("voba.wechsel", LogLevel::Info);
        EXPECT_FALSE(logger->isDebugEnabled());
        EXPECT_TRUE(logger->isInfoEnabled());
        logger->debug("weg");
        logger->info("da");
        EXPECT_EQ(capture.getTexte(LogLevel::Info), std::vector<VobaString>({"da"}));
        EXPECT_TRUE(capture.getTexte(LogLevel::Debug).empty());
    }
    EXPECT_FALSE(logger->isInfoEnabled());
    EXPECT_TRUE(logger->isErrorEnabled());
}

TEST(Logger, TracesBracketMethodsConstructorsAndDestructors) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.spur");
    LogCapture capture("voba.spur");
    logger->beginMethod("A::f");
    logger->endMethod("A::f");
    logger->beginConstruct("A");
    logger->endConstruct("A");
    logger->beginDestruct("A");
    logger->endDestruct("A");
    std::vector<VobaString> const erwartet = {"Beginn Methode A::f",    "Ende Methode A::f",
                                              "Beginn Konstruktor A",   "Ende Konstruktor A",
                                              "Beginn Destruktor A",    "Ende Destruktor A"};
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
    capture.leeren();
    EXPECT_TRUE(capture.getZeilen().empty());
}

TEST(Logger, VobaLogWritesTextAndSecondTextAsOneInfoLine) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.benutzer");
    LogCapture const capture("voba.benutzer");
    logger->vobaLog(VobaString("VobaSteuerFallFactory"), 99, VobaString("Steuerfall erzeugt!"), 99);
    logger->vobaLog(VobaString("Nur eine Zeile"), 99, VobaString(), 99);
    logger->vobaLog("Datei:", 99, "a.xml", 99);
    logger->vobaLog(nullptr, 99, nullptr, 99);
    std::vector<VobaString> const erwartet = {"VobaSteuerFallFactory: Steuerfall erzeugt!", "Nur eine Zeile",
                                              "Datei:: a.xml", ""};
    EXPECT_EQ(capture.getTexte(LogLevel::Info), erwartet);
}

TEST(Logger, DefaultConfigurationWritesWarningsAsUtf8ToStandardError) {
    voba::test::TempHome const home;  // no log4cxx configuration there
    voba::test::Umgebungsvariable const logConfig("VOBA_LOG_CONFIG");
    logConfig.entferne();
    testing::internal::CaptureStderr();
    log4cxx::Log4cxx* logger = Logger::getInstance("vobautil.test.Standard");
    ASSERT_NE(logger, nullptr);
    logger->info("nicht sichtbar");
    logger->warn("Prüfung für Österreich"_latin9);
    std::string const ausgabe = testing::internal::GetCapturedStderr();
    EXPECT_NE(ausgabe.find("WARN  vobautil.test.Standard - Pr\xC3\xBC" "fung f\xC3\xBCr \xC3\x96sterreich\n"),
              std::string::npos)
        << ausgabe;
    EXPECT_EQ(ausgabe.find("nicht sichtbar"), std::string::npos);
}

namespace {

// Runs the program that writes one line, its standard error going to a file.
int schreibeZeileInEigenemProzess(std::string const& kategorie, std::string const& text, std::string const& locale,
                                  std::string const& fehlerAusgabe) {
    return voba::test::fuehreAus({voba::test::getLogZeilenProgramm(), kategorie, text, locale}, "/dev/null",
                                 fehlerAusgabe);
}

}  // namespace

TEST(Logger, AppendersOfAUsersConfigurationWriteUtf8WhateverTheLocale) {
    // A file appender and a console appender on standard error, neither
    // naming an encoding; "<datei>" stands for the log file.
    struct Konfiguration {
        char const* name;
        std::string text;
    };
    std::vector<Konfiguration> const konfigurationen = {
        {"log4cxx.properties",
         "log4j.rootLogger=INFO, datei, konsole\n"
         "log4j.appender.datei=org.apache.log4j.FileAppender\n"
         "log4j.appender.datei.File=<datei>\n"
         "log4j.appender.datei.layout=org.apache.log4j.PatternLayout\n"
         "log4j.appender.datei.layout.ConversionPattern=%c - %m%n\n"
         "log4j.appender.konsole=org.apache.log4j.ConsoleAppender\n"
         "log4j.appender.konsole.Target=System.err\n"
         "log4j.appender.konsole.layout=org.apache.log4j.PatternLayout\n"
         "log4j.appender.konsole.layout.ConversionPattern=%c - %m%n\n"},
        {"log4cxx.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<log4j:configuration xmlns:log4j=\"http://jakarta.apache.org/log4j/\">\n"
         "<appender name=\"datei\" class=\"org.apache.log4j.FileAppender\">\n"
         "<param name=\"File\" value=\"<datei>\"/>\n"
         "<layout class=\"org.apache.log4j.PatternLayout\"><param name=\"ConversionPattern\" value=\"%c - %m%n\"/></layout>\n"
         "</appender>\n"
         "<appender name=\"konsole\" class=\"org.apache.log4j.ConsoleAppender\">\n"
         "<param name=\"Target\" value=\"System.err\"/>\n"
         "<layout class=\"org.apache.log4j.PatternLayout\"><param name=\"ConversionPattern\" value=\"%c - %m%n\"/></layout>\n"
         "</appender>\n"
         "<root><priority value=\"info\"/><appender-ref ref=\"datei\"/><appender-ref ref=\"konsole\"/></root>\n"
         "</log4j:configuration>\n"},
    };
    std::string const zeile = "vobautil.test.Datei - Eingabegr\xC3\xB6\xC3\x9F" "e f\xC3\xBCr \xC3\x84rger\n";
    voba::test::Umgebungsvariable const logConfig("VOBA_LOG_CONFIG");
    for (auto const& konfiguration : konfigurationen) {
        for (char const* locale : {"C", "C.UTF-8"}) {
            SCOPED_TRACE(std::string(konfiguration.name) + " in the locale " + locale);
            voba::test::TempHome const home;
            std::string text = konfiguration.text;
            text.replace(text.find("<datei>"), 7, (home.path() / "voba.log").string());
            home.schreibe(konfiguration.name, text);
            logConfig.setze((home.path() / konfiguration.name).string());
            ASSERT_EQ(schreibeZeileInEigenemProzess("vobautil.test.Datei", "Eingabegröße für Ärger"_latin9, locale,
                                                    (home.path() / "stderr").string()),
                      0);
            EXPECT_EQ(home.lese("voba.log"), zeile);
            EXPECT_EQ(home.lese("stderr"), zeile);
        }
    }
}

namespace {

// The lines of a program's output, the time stamp that the library's own
// standard error lines begin with taken off.
std::vector<std::string> zeilenOhneZeit(std::string const& text) {
    static std::regex const zeit(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} )");
    std::vector<std::string> zeilen;
    std::istringstream strom(text);
    for (std::string zeile; std::getline(strom, zeile);) zeilen.push_back(std::regex_replace(zeile, zeit, ""));
    return zeilen;
}

}  // namespace

TEST(Logger, WithoutConfigurationFileAnApplicationsOwnConfigurationKeepsItsLevelsAndSeesEachLibraryLineOnce) {
    // Lines of the application's layout begin with "[app]"; the library's
    // own lines on standard error pad the level to five characters. The
    // library writes warnings and errors only: its debug and info lines
    // stay off under the root's default level DEBUG as well.
    std::string const warnt1 = "WARN voba.test.Anwendung - Bibliothek warnt 1";
    std::string const eigeneWarnt1 = "WARN  voba.test.Anwendung - Bibliothek warnt 1";
    std::vector<std::string> const danachBasis = {
        "[app] DEBUG app.Haupt - Anwendung Debug",
        "[app] INFO app.Haupt - Anwendung Info",
        "[app] WARN voba.test.Anwendung - Bibliothek warnt 2",
        "[app] ERROR vobabasis.test.Anwendung - Zweite Wurzel Fehler",
        "[app] INFO app.Haupt - Wurzel DEBUG",
    };
    std::vector<std::string> const danachEigene = {
        "[app] INFO app.Haupt - Anwendung Info",
        "[app] WARN voba.test.Anwendung - Bibliothek warnt 2",
        "[app] ERROR vobabasis.test.Anwendung - Zweite Wurzel Fehler",
        "[app] INFO app.Haupt - Wurzel INFO",
    };
    auto mit = [](std::string erste, std::vector<std::string> rest) {
        rest.insert(rest.begin(), std::move(erste));
        return rest;
    };
    struct Fall {
        char const* art;
        char const* wann;
        std::vector<std::string> ausgabe;
        std::vector<std::string> fehlerAusgabe;
    };
    std::vector<Fall> const faelle = {
        {"keine", "vorher", {},
         {eigeneWarnt1, "WARN  voba.test.Anwendung - Bibliothek warnt 2",
          "ERROR vobabasis.test.Anwendung - Zweite Wurzel Fehler"}},
        {"basis", "vorher", mit("[app] " + warnt1, danachBasis), {}},
        {"basis", "nachher", danachBasis, {eigeneWarnt1}},
        {"eigene", "vorher", {}, mit("[app] " + warnt1, danachEigene)},
        {"eigene", "nachher", {}, mit(eigeneWarnt1, danachEigene)},
    };
    voba::test::Umgebungsvariable const logConfig("VOBA_LOG_CONFIG");
    logConfig.entferne();
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(std::string(fall.art) + " " + fall.wann);
        voba::test::TempHome const home;  // no log4cxx configuration there
        ASSERT_EQ(voba::test::fuehreAus({voba::test::getLogAnwendungsProgramm(), fall.art, fall.wann},
                                        (home.path() / "stdout").string(), (home.path() / "stderr").string()),
                  0);
        EXPECT_EQ(zeilenOhneZeit(home.lese("stdout")), fall.ausgabe);
        EXPECT_EQ(zeilenOhneZeit(home.lese("stderr")), fall.fehlerAusgabe);
    }
}
