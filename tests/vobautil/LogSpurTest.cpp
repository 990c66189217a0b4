/*
 * Tests the scope tracing, which logs a begin line on construction and an end line on destruction,
 * and the function that logs a single line. Both accept the text ready-made or as a callable that
 * is only run when the line will be written. Each test uses its own logger category, so the levels
 * set by one do not disturb another. The captures set the level and collect the lines for
 * comparison.
 */
#include "vobautil/LogCapture.h"
#include "vobautil/LogSpur.h"

#include <gtest/gtest.h>

#include <vector>

using voba::VobaString;

TEST(LogSpur, BracketsTheScopeWithBeginAndEndLinesOfItsKind) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.spur.Klammer");
    LogCapture const capture("voba.spur.Klammer");
    {
        LogSpur const methode(logger, "rechne");
        LogSpur const konstruktor(logger, "Wert", SpurArt::Konstruktor);
        LogSpur const destruktor(logger, [] { return VobaString("~Wert"); }, SpurArt::Destruktor);
    }
    // The inner block has ended by now, so the end lines exist too. Local objects are destroyed in
    // reverse order, which makes the last begun scope the first to end.
    EXPECT_EQ(capture.getTexte(LogLevel::Debug),
              (std::vector<VobaString>{"Beginn Methode rechne", "Beginn Konstruktor Wert", "Beginn Destruktor ~Wert",
                                       "Ende Destruktor ~Wert", "Ende Konstruktor Wert", "Ende Methode rechne"}));
}

TEST(LogSpur, BuildsNoTextAndWritesNothingWhenDebugIsOffOrTheLoggerIsNull) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.spur.Aus");
    LogCapture const capture("voba.spur.Aus", LogLevel::Info);
    // Counts the calls of the callable; it must stay 0, because building an expensive text for a
    // suppressed line would be wasted work.
    int gebaut = 0;
    auto const name = [&gebaut] {
        ++gebaut;
        return VobaString("teuer");
    };
    { LogSpur const spur(logger, name); }
    { LogSpur const spur(nullptr, name); }
    logZeile(logger, LogLevel::Debug, name);
    // A null logger is tolerated even at level Error, which the capture would otherwise let
    // through.
    logZeile(nullptr, LogLevel::Error, name);
    EXPECT_EQ(gebaut, 0);
    EXPECT_TRUE(capture.getZeilen().empty());
}

// The level in force is inherited from the nearest category above that has one, and it must be
// looked up anew for each line. A level remembered when the logger was made or first used would
// fail here.
TEST(LogSpur, FollowsLevelChangesOfTheCategoriesAboveItsLogger) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.spur.Stufe.Mitte.Blatt");
    LogCapture const capture("voba.spur.Stufe", LogLevel::Info);
    { LogSpur const spur(logger, "aus"); }
    // A category between the two, first set after the logger below it was made.
    Logger::setLevel("voba.spur.Stufe.Mitte", LogLevel::Debug);
    { LogSpur const spur(logger, "an"); }
    Logger::setLevel("voba.spur.Stufe.Mitte", LogLevel::Warn);
    { LogSpur const spur(logger, "wieder aus"); }
    // Switches on once more after Warn, so that the single-line function is tested for both
    // directions as well.
    Logger::setLevel("voba.spur.Stufe.Mitte", LogLevel::Debug);
    logZeile(logger, LogLevel::Debug, "Zeile");
    Logger::setLevel("voba.spur.Stufe.Mitte", LogLevel::Error);
    logZeile(logger, LogLevel::Warn, "weg");
    EXPECT_EQ(capture.getTexte(LogLevel::Debug),
              (std::vector<VobaString>{"Beginn Methode an", "Ende Methode an", "Zeile"}));
    EXPECT_TRUE(capture.getTexte(LogLevel::Warn).empty());
}

TEST(LogZeile, WritesAtTheGivenLevelOnly) {
    log4cxx::Log4cxx* const logger = Logger::getInstance("voba.spur.Zeile");
    LogCapture const capture("voba.spur.Zeile", LogLevel::Warn);
    logZeile(logger, LogLevel::Info, "info");
    logZeile(logger, LogLevel::Warn, "warnung");
    logZeile(logger, LogLevel::Error, [] { return VobaString("fehler"); });
    // Off serves as a threshold only; a line given that level is never written. Warn itself passes
    // a threshold of Warn, which leaves two lines.
    logZeile(logger, LogLevel::Off, "nie");
    ASSERT_EQ(capture.getZeilen().size(), 2u);
    EXPECT_EQ(capture.getTexte(LogLevel::Warn), std::vector<VobaString>{"warnung"});
    EXPECT_EQ(capture.getTexte(LogLevel::Error), std::vector<VobaString>{"fehler"});
}
