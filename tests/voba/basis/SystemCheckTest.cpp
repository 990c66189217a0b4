#include "voba/basis/SystemCheck.h"

#include "support/PluginPfade.h"
#include "support/TempHome.h"
#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"
#include "vobautil/ObjectLifetimeManager.h"
#include "vobautil/VobaSystemInformation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace voba::literals;
using voba::VobaString;

namespace {

VobaSystemInformation::Fakten fakten(std::int32_t osType) {
    VobaSystemInformation::Fakten f;
    f.status = 1;
    f.osType = osType;
    f.productName = "Debian GNU/Linux";
    f.productSuffix = "bookworm";
    f.version = "12";
    f.kernelVersion = "6.1.0-18-amd64";
    f.build = "#1 SMP PREEMPT_DYNAMIC";
    f.architecture = "x86_64";
    f.processors = 4;
    f.totalPhysical = 8589934592LL;
    f.freePhysical = 4294967296LL;
    f.totalPageFile = 1073741824LL;
    f.freePageFile = 0;
    return f;
}

std::vector<VobaString> const kopf = {
    VobaString(63, ' '),
    "~~~~~~~~~~~~~~~~~~~~ System Check ~~~~~~~~~~~~~~~~~~~~",
    VobaString(52, ' '),
    " 1. Betriebsystem Informationen                     ",
    VobaString(52, ' '),
    "    Produktname     : Debian GNU/Linux",
    "    Produktzusatz   : bookworm",
    "    Version         : 12",
};

std::vector<VobaString> const plattformUndSpeicher = {
    "    ServicePack     : ",
    VobaString(52, ' '),
    " 2. Plattform Informationen                     ",
    VobaString(52, ' '),
    "    Architektur          : x86_64",
    "    Anzahl Prozessoren   : 4",
    VobaString(52, ' '),
    " 3. Speicher Informationen                     ",
    VobaString(52, ' '),
    "    Physikalischer Arbeitsspeicher        :  8589934592",
    "    Freier physikalischer Arbeitsspeicher :  4294967296",
    "    Größe der Auslagerungsdatei           :  1073741824"_latin9,
    "    Von der Auslagerungsdatei sind frei   :  0",
    VobaString(52, ' '),
    " 4. Shared Library Informationen                     ",
    VobaString(52, ' '),
};

std::vector<VobaString> const schluss = {
    VobaString(54, ' '),
    VobaString(54, ' '),
    " ######## Ergebnis : Kein Fehler aufgetreten.         ",
    VobaString(52, ' '),
    VobaString(52, '~'),
    VobaString(52, ' '),
};

// The report of a machine with the sample plug-in loaded and an empty home.
class SystemCheckTest : public ::testing::Test {
protected:
    void SetUp() override { ObjectLifetimeManager::instance()->cleanup(); }

    std::vector<VobaString> bericht(VobaSystemInformation const& info, bool mitDialog, int erwartet = 0) const {
        LogCapture const log("vobabasis.voba.common", LogLevel::Info);
        EXPECT_EQ(voba::basis::makeSystemCheck(info, mitDialog), erwartet);
        return log.getTexte(LogLevel::Info);
    }

    voba::test::TempHome const home;
};

std::vector<VobaString> verbinde(std::initializer_list<std::vector<VobaString>> teile) {
    std::vector<VobaString> alle;
    for (auto const& teil : teile) alle.insert(alle.end(), teil.begin(), teil.end());
    return alle;
}

}  // namespace

TEST_F(SystemCheckTest, TypeCodeDecidesBetweenKernelVersionAndBuild) {
    std::string const version = voba::test::getBeispielPluginVersion();
    std::vector<VobaString> const versionen = {"     Datei: ESt 2024, Fileversion: " + version +
                                               ", Produktversion: " + version};
    struct Fall {
        std::int32_t typ;
        std::vector<VobaString> zeilen;
    };
    std::vector<Fall> const faelle = {
        {2, {"    Typ\t\t\t \t: unbekannt", "    KernelVersion   : 6.1.0-18-amd64"}},
        {1, {"    Typ\t\t\t \t: Linux", "    KernelVersion   : 6.1.0-18-amd64"}},
        {5, {"    Typ\t\t\t \t: unbekannt", "    Build           : #1 SMP PREEMPT_DYNAMIC"}},
        {0, {"    Typ\t\t\t \t: unbekannt"}},
        {-1, {"    Typ\t\t\t \t: unbekannt"}},
    };
    for (auto const& fall : faelle) {
        VobaSystemInformation const info(fakten(fall.typ));
        EXPECT_EQ(bericht(info, false), verbinde({kopf, fall.zeilen, plattformUndSpeicher, versionen, schluss}))
            << "type " << fall.typ;
    }
}

TEST_F(SystemCheckTest, AFactLineIsItsLabelFollowedByItsValueAndAnEmptyValueLeavesTheLabelAlone) {
    VobaSystemInformation::Fakten leer = fakten(1);
    leer.productName = "";
    leer.servicePack = "SP 1";
    leer.architecture = " ";
    leer.kernelVersion = ": x";
    std::vector<VobaString> const texte = bericht(VobaSystemInformation(leer), false);
    std::vector<VobaString> const erwartet = {
        "    Produktname     : ",
        "    Produktzusatz   : bookworm",
        "    Version         : 12",
        "    Typ\t\t\t \t: Linux",
        "    KernelVersion   : : x",
        "    ServicePack     : SP 1",
    };
    ASSERT_GE(texte.size(), 5 + erwartet.size());
    EXPECT_EQ(std::vector<VobaString>(texte.begin() + 5, texte.begin() + 5 + static_cast<long>(erwartet.size())),
              erwartet);
    EXPECT_NE(std::find(texte.begin(), texte.end(), "    Architektur          :  "), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "    Physikalischer Arbeitsspeicher        :  8589934592"),
              texte.end());
}

TEST_F(SystemCheckTest, DialogRequestLeavesTheReportUnchanged) {
    VobaSystemInformation const info(fakten(1));
    EXPECT_EQ(bericht(info, true), bericht(info, false));
}

TEST_F(SystemCheckTest, MissingFactsGiveTheErrorBlockAndNoVersionLines) {
    VobaSystemInformation const info(VobaSystemInformation::Fakten{});
    std::vector<VobaString> const erwartet = {
        " ######## Ergebnis : Es sind FEHLER aufgetreten !     ",
        VobaString(54, ' '),
        " Tipps zur Fehlerbeseitigung                          ",
        VobaString(54, ' '),
        "    a) Ggf. Netzwerkeinträge in vk.ini kontrollieren  "_latin9,
        VobaString(54, ' '),
    };
    EXPECT_EQ(bericht(info, true, 1), erwartet);
    for (auto const& zeile : erwartet) EXPECT_EQ(zeile.size(), 54U) << zeile;
}

TEST_F(SystemCheckTest, ThisMachineIsReportedAsLinuxWithItsKernelAndNoServicePack) {
    VobaSystemInformation const maschine;
    LogCapture const log("vobabasis.voba.common", LogLevel::Debug);
    EXPECT_EQ(voba::basis::makeSystemCheck(true), 0);
    auto const texte = log.getTexte(LogLevel::Info);
    auto const enthaelt = [&](VobaString const& zeile) {
        return std::find(texte.begin(), texte.end(), zeile) != texte.end();
    };
    EXPECT_TRUE(enthaelt("    Typ\t\t\t \t: Linux"));
    EXPECT_TRUE(enthaelt("    KernelVersion   : " + maschine.getKernelVersion()));
    EXPECT_TRUE(enthaelt("    ServicePack     : "));
    EXPECT_TRUE(enthaelt(" ######## Ergebnis : Kein Fehler aufgetreten.         "));
    EXPECT_EQ(log.getTexte(LogLevel::Debug).front(), "Beginn Methode makeSystemCheck()");
    EXPECT_EQ(log.getTexte(LogLevel::Debug).back(), "Ende Methode makeSystemCheck()");
}
