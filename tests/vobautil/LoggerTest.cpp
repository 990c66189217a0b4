#include "support/TempHome.h"
#include "support/Umgebungsvariable.h"
#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"
#include "vobautil/Logger.h"

#include <gtest/gtest.h>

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
