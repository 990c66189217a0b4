#include "voba/common/ManagedObject.h"
#include "voba/common/VobaRuntime.h"
#include "support/TempHome.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using voba::VobaString;
using voba::common::VobaRuntime;

namespace {

constexpr char const* runtimeKey = "voba.common.VobaRuntime";

}  // namespace

TEST(VobaRuntime, IsMadeOnceAndRegisteredUnderItsKey) {
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    std::int32_t const vorher = registry->getAnzahl();
    EXPECT_EQ(registry->getNamenMap().count(runtimeKey), 0u);

    VobaRuntime* const erste = VobaRuntime::getRuntime();
    VobaRuntime* const zweite = VobaRuntime::getRuntime();
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste, zweite);
    EXPECT_EQ(registry->getNamenMap().count(runtimeKey), 1u);
    EXPECT_EQ(registry->getAnzahl(), vorher + 1);
    EXPECT_EQ(findManagedObject<VobaRuntime>(runtimeKey), erste);
}

TEST(VobaRuntime, TracesTheFirstAndLaterRequests) {
    LogCapture capture(runtimeKey);
    VobaRuntime::getRuntime();
    std::vector<VobaString> const ersterAufruf = {
        "Beginn Methode VobaRuntime::getRuntime",
        "Hole VobaRuntime Instanz",
        "VobaRuntime Instanz nicht gefunden, erzeuge VobaRuntime",
        "Beginn Konstruktor VobaRuntime",
        "Ende Konstruktor VobaRuntime",
        "Ende Methode VobaRuntime::getRuntime",
    };
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), ersterAufruf);

    capture.leeren();
    VobaRuntime::getRuntime();
    std::vector<VobaString> const spaeter = {"Beginn Methode VobaRuntime::getRuntime", "Hole VobaRuntime Instanz",
                                             "Ende Methode VobaRuntime::getRuntime"};
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), spaeter);
}

TEST(VobaRuntime, RegistryCleanupDeletesItAndALaterRequestMakesOneNew) {
    LogCapture const capture(runtimeKey);
    VobaRuntime::getRuntime();
    ObjectLifetimeManager::instance()->cleanup();
    EXPECT_TRUE(capture.enthaelt("Beginn Destruktor VobaRuntime"));
    EXPECT_TRUE(capture.enthaelt("Ende Destruktor VobaRuntime"));
    EXPECT_EQ(findManagedObject<VobaRuntime>(runtimeKey), nullptr);

    VobaRuntime* const neu = VobaRuntime::getRuntime();
    EXPECT_EQ(VobaRuntime::getRuntime(), neu);
    EXPECT_EQ(ObjectLifetimeManager::instance()->getErzeugungsListe().size(), 1u);
}

TEST(VobaRuntime, OperatingModeComesFromTdfDii) {
    struct Fall {
        char const* inhalt;
        int modus;
    };
    Fall const faelle[] = {
        {"[VOBA]\nBetriebsmodus=3\n", 3},
        {"[VOBA]\nBetriebsmodus=1\n", 1},
        {"[VOBA]\nBetriebsmodus=2\n[DUMP]\nClearingStelle=1\n", 2},
        {"[VOBA]\nBetriebsmodus=0\n[DUMP]\nClearingStelle=1\n", 1},
        {"[VOBA]\nBetriebsmodus=4\n[DUMP]\nClearingStelle=true\n", 1},
        {"[VOBA]\nBetriebsmodus=\n[DUMP]\nClearingStelle=1\n", 1},
        {"[VOBA]\nBetriebsmodus=4\n[DUMP]\nClearingStelle=0\n", 2},
        {"[VOBA]\nBetriebsmodus=0\n[DUMP]\nClearingStelle=0\n", 2},
        {"[VOBA]\nBetriebsmodus=\n", 2},
        {"[VOBA]\nBetriebsmodus=-1\n[DUMP]\nClearingStelle=ja\n", 1},
        {"[VOBA]\nBetriebsmodus=drei\n[DUMP]\nClearingStelle=1\n", 1},
        {"[DUMP]\nClearingStelle=1\n", 1},
        {"[VOBA]\nModus=3\n", 2},
        {"[DUMP]\nClearingStelle=\n", 2},
        {"", 2},
    };
    for (auto const& fall : faelle) {
        voba::test::TempHome const home;
        home.schreibe("tdf.dii", fall.inhalt);
        EXPECT_EQ(VobaRuntime::getRuntime()->getBetriebsModus(), fall.modus) << fall.inhalt;
    }
}

TEST(VobaRuntime, MissingTdfDiiWarnsAndGivesModeTwo) {
    voba::test::TempHome const home;
    VobaRuntime* const runtime = VobaRuntime::getRuntime();
    LogCapture const capture(runtimeKey);
    EXPECT_EQ(runtime->getBetriebsModus(), 2);
    std::vector<VobaString> const erwartet = {
        "tdf.dii konnte nicht geladen werden, Runtime Instanz wahrscheinlich inkorrekt."};
    EXPECT_EQ(capture.getTexte(LogLevel::Warn), erwartet);
}
