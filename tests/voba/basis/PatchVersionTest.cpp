#include "voba/basis/PatchVersion.h"

#include "support/PluginPfade.h"
#include "support/TempHome.h"
#include "support/Umgebungsvariable.h"
#include "voba/common/Unterfallarten.h"
#include "voba/util/PipeSeparatedList.h"
#include "vobaplugin/VobaPluginManager.h"
#include "vobautil/LogCapture.h"
#include "vobautil/ObjectLifetimeManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using voba::VobaString;
using namespace vobabasis::voba::data;

namespace {

struct Eintrag {
    std::string name;
    bool vorhanden;
    std::string pv;
    std::string fv;

    bool operator==(Eintrag const&) const = default;
};

std::ostream& operator<<(std::ostream& out, Eintrag const& eintrag) {
    return out << eintrag.name << (eintrag.vorhanden ? " " : " (fehlt) ") << eintrag.pv << " / " << eintrag.fv;
}

std::vector<Eintrag> eintraege(std::list<str_sharedLibStruct> const& bericht) {
    std::vector<Eintrag> ergebnis;
    for (auto const& e : bericht) ergebnis.push_back({e.dateiname, e.vorhanden, e.produktVersion, e.dateiVersion});
    return ergebnis;
}

Eintrag const grossUtil{"LIBVOBAUTIL.SO", false, "nicht vorhanden", "nicht vorhanden"};
Eintrag const basis{"libvobabasis.so", true, "1.2.3.0", "1.2.3.0"};
std::string const pluginVersion = voba::test::getBeispielPluginVersion();
Eintrag const plugin{"ESt 2024", true, pluginVersion, pluginVersion};
Eintrag const bilanz{"2009_bilanz.xml", true, "3.0.0.0", "4.0.0.0"};
Eintrag const est{"2024_10.xml", true, "1.0.0.0", "2024.1.0.0"};

// An installation directory with two listed libraries (one of them with a
// version in the name its link leads to), files that must not match, and two
// print templates; the sample plug-in is loaded for every test of this program.
class PatchVersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectLifetimeManager::instance()->cleanup();
        logHome.setze(home.path().string());
        home.schreibe("libvobabasis.so.1.2.3", "ELF");
        std::filesystem::create_symlink("libvobabasis.so.1.2.3", home.path() / "libvobabasis.so");
        for (char const* name : {"LIBVOBAUTIL.SO", "libvobaplugin.so.bak", "libvobaplugin.txt", "libvobaplugin.so.1",
                                 "libfremd.so", "libvobaplugin"}) {
            home.schreibe(name, "ELF");
        }
        std::filesystem::create_directory(home.path() / "printxml");
        std::filesystem::copy_file(voba::test::getBeispielVorlage(), home.path() / "printxml" / "2024_10.xml");
        home.schreibe("printxml/2009_bilanz.xml", "<v produktversion=\"3\" dateiversion=\"4\"/>");
    }

    voba::test::TempHome const home;
    voba::test::Umgebungsvariable const logHome{"VOBA_LOG_HOME"};
};

// A plug-in registered for the lifetime of a scope.
class Registriert {
public:
    explicit Registriert(VobaPlugin* plugin) : plugin(plugin) { VobaPluginManager::getInstanz(nullptr)->registriere(plugin); }
    Registriert(Registriert const&) = delete;
    Registriert& operator=(Registriert const&) = delete;
    ~Registriert() { VobaPluginManager::getInstanz(nullptr)->entferne(plugin); }

private:
    VobaPlugin* plugin;
};

}  // namespace

TEST(PatchVersionListen, NameTheComponentLibrariesTheBuildMakesAndThePlugIn) {
    std::unique_ptr<PipeSeparatedList> const gesamt(getBinaryListOfVoba(VOBA_BINARY_LIST_GESAMT));
    std::unique_ptr<PipeSeparatedList> const komponenten(getBinaryListOfVoba(VOBA_BINARY_LIST_KOMPONENTEN));
    ASSERT_NE(gesamt, nullptr);
    ASSERT_NE(komponenten, nullptr);
    EXPECT_EQ(komponenten->toString(), voba::test::getKomponentenBibliotheken());
    std::string const pluginDatei = std::filesystem::path(voba::test::getBeispielPluginDatei()).filename().string();
    EXPECT_EQ(gesamt->toString(), std::string(voba::test::getKomponentenBibliotheken()) + "|" + pluginDatei);
}

TEST(PatchVersionListen, UnknownListIdGivesNullAndAnErrorLine) {
    LogCapture const log("vobabasis.voba.common.patchVersion");
    EXPECT_EQ(getBinaryListOfVoba(static_cast<VobaBinaryListId>(2)), nullptr);
    EXPECT_EQ(log.getTexte(LogLevel::Error), std::vector<VobaString>{"Liste 'VOBA_BINARY_LIST_2' nicht bekannt."});
    EXPECT_TRUE(log.enthaelt("Beginn Methode getBinaryListOfVoba(\"2\")"));
    EXPECT_TRUE(log.enthaelt("Ende Methode getBinaryListOfVoba(\"2\")"));
}

TEST(PatchVersionVergleich, SecondVersionMustBeStrictlyHigherPartByPart) {
    struct Fall {
        std::array<int, 4> zweite;
        bool hoeher;
    };
    std::vector<Fall> const faelle = {
        {{1, 2, 3, 4}, false}, {{1, 2, 3, 5}, true}, {{2, 0, 0, 0}, true}, {{1, 1, 9, 9}, false},
        {{1, 2, 4, 0}, true},  {{0, 9, 9, 9}, false}, {{1, 2, 3, 3}, false},
    };
    for (auto const& fall : faelle) {
        auto const& z = fall.zweite;
        EXPECT_EQ(isSecondVersionHigherThanFirst(1, 2, 3, 4, z[0], z[1], z[2], z[3]), fall.hoeher)
            << z[0] << "." << z[1] << "." << z[2] << "." << z[3];
    }
}

TEST_F(PatchVersionTest, GathersListedFilesThenPlugInsThenTemplatesAsTheKindAndPeriodSelect) {
    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    Veranlagungszeitraum const jahr2009(2009, "YYYY");
    Veranlagungszeitraum const jahr2023(2023, "YYYY");
    Unterfallart const bilanzArt("Bilanz");
    Unterfallart const estArt(voba::unterfallarten::EST);
    struct Fall {
        VobaBinaryListId liste;
        Unterfallart const* art;
        Veranlagungszeitraum const* zeitraum;
        std::vector<Eintrag> erwartet;
        char const* warum;
    };
    std::vector<Fall> const faelle = {
        {VOBA_BINARY_LIST_GESAMT, nullptr, nullptr, {grossUtil, basis, plugin, bilanz, est}, "everything"},
        {VOBA_BINARY_LIST_KOMPONENTEN, nullptr, nullptr, {grossUtil, basis, plugin, bilanz, est}, "both in list 1"},
        {VOBA_BINARY_LIST_GESAMT, &estArt, &jahr2024, {grossUtil, basis, plugin, est}, "the plug-in serves the pair"},
        {VOBA_BINARY_LIST_GESAMT, &estArt, &jahr2023, {grossUtil, basis}, "nothing serves 2023"},
        {VOBA_BINARY_LIST_GESAMT, &estArt, nullptr, {grossUtil, basis, est}, "a kind alone: no plug-ins"},
        {VOBA_BINARY_LIST_GESAMT, nullptr, &jahr2009, {grossUtil, basis, bilanz}, "a period alone: no plug-ins"},
        {VOBA_BINARY_LIST_GESAMT, &bilanzArt, &jahr2009, {grossUtil, basis}, "Bilanz: the files alone"},
        {VOBA_BINARY_LIST_GESAMT, &bilanzArt, nullptr, {grossUtil, basis}, "Bilanz: the files alone"},
        {static_cast<VobaBinaryListId>(2), nullptr, nullptr, {plugin, bilanz, est}, "no list: no files"},
    };
    for (auto const& fall : faelle) {
        EXPECT_EQ(eintraege(getSharedLibVersionInfo(fall.liste, fall.art, fall.zeitraum)), fall.erwartet) << fall.warum;
    }
}

TEST_F(PatchVersionTest, OnlyPlugInsOfTheFirstGenerationAreReported) {
    VobaPlugin fremd("Fremd", "libfremd.so");
    Registriert const registriert(&fremd);
    EXPECT_EQ(eintraege(getSharedLibVersionInfo(VOBA_BINARY_LIST_GESAMT, nullptr, nullptr)),
              (std::vector<Eintrag>{grossUtil, basis, plugin, bilanz, est}));
}

TEST_F(PatchVersionTest, ReportGivesThePipeTextAndWritesTheListFile) {
    auto const feld = [](std::string const& version) { return version + std::string(20 - version.size(), ' '); };
    LogCapture const boxen("vobautil.DialogService");
    EXPECT_EQ(patchVersion(false),
              "LIBVOBAUTIL.SO|???|???|libvobabasis.so|1.2.3.0|1.2.3.0|ESt 2024|" + pluginVersion + "|" +
                  pluginVersion + "|2009_bilanz.xml|3.0.0.0|4.0.0.0|2024_10.xml|1.0.0.0|2024.1.0.0");
    EXPECT_EQ(home.lese("vobaVersion.lst"),
              "Datei:LIBVOBAUTIL.SO                Fileversion:???                  Produktversion:???                 \r\n"
              "Datei:libvobabasis.so               Fileversion:1.2.3.0              Produktversion:1.2.3.0             \r\n"
              "Datei:ESt 2024                      Fileversion:" + feld(pluginVersion) + " Produktversion:" +
                  feld(pluginVersion) + "\r\n"
              "Datei:2009_bilanz.xml               Fileversion:4.0.0.0              Produktversion:3.0.0.0             \r\n"
              "Datei:2024_10.xml                   Fileversion:2024.1.0.0           Produktversion:1.0.0.0             \r\n");
    EXPECT_TRUE(boxen.getZeilen().empty());
}

TEST_F(PatchVersionTest, ListFileLineGrowsWithALongNameAndAReportWithoutRecordsIsEmpty) {
    std::filesystem::remove_all(home.path() / "printxml");
    std::filesystem::remove(home.path() / "libvobabasis.so");
    std::filesystem::remove(home.path() / "LIBVOBAUTIL.SO");
    VobaPluginManager* manager = VobaPluginManager::getInstanz(nullptr);
    std::list<VobaPlugin*> const geladen = manager->getRegistriertePlugins();
    for (VobaPlugin* p : geladen) manager->entferne(p);
    EXPECT_EQ(patchVersion(false), "");
    EXPECT_EQ(home.lese("vobaVersion.lst"), "");

    VobaPluginV1 lang(std::string(31, 'n'), "x.so");
    Registriert const registriert(&lang);
    EXPECT_EQ(patchVersion(false), std::string(31, 'n') + "|???|???");
    EXPECT_EQ(home.lese("vobaVersion.lst"), "Datei:" + std::string(31, 'n') +
                                                "Fileversion:???                  Produktversion:???                 \r\n");
    for (VobaPlugin* p : geladen) manager->registriere(p);
}

TEST_F(PatchVersionTest, MessageBoxShowsTheReportWithGapsMeasuredOnTheName) {
    std::filesystem::remove_all(home.path() / "printxml");
    std::filesystem::remove(home.path() / "libvobabasis.so");
    std::filesystem::remove(home.path() / "LIBVOBAUTIL.SO");
    VobaPluginV1 drei("abc", "x.so");
    VobaPluginV1 vier("abcd", "x.so");
    VobaPluginV1 dreizehn("abcdefghijklm", "x.so");
    VobaPluginV1 vierzehn("abcdefghijklmn", "x.so");
    Registriert const r1(&drei), r2(&vier), r3(&dreizehn), r4(&vierzehn);
    LogCapture const boxen("vobautil.DialogService");
    patchVersion(true);
    EXPECT_EQ(boxen.getTexte(LogLevel::Warn),
              std::vector<VobaString>{
                  "QUELSO: Folgende Bibliotheken und Datenbanken sind im Programmverzeichnis installiert:\n"
                  "Datei: ESt 2024\t\tProduktversion: " + pluginVersion + "\t\tFileversion: " + pluginVersion + "\n"
                  "Datei: abc\t\t\t\t\tProduktversion: ???\t\t\t\t\tFileversion: ???\n"
                  "Datei: abcd\t\tProduktversion: ???\t\tFileversion: ???\n"
                  "Datei: abcdefghijklm\t\tProduktversion: ???\t\tFileversion: ???\n"
                  "Datei: abcdefghijklmn\tProduktversion: ???\tFileversion: ???\n"});
}

TEST_F(PatchVersionTest, ListFileFailureShowsItsBoxBeforeTheReportUnlessBoxesAreOff) {
    logHome.setze((home.path() / "fehlt").string());
    {
        LogCapture const boxen("vobautil.DialogService");
        EXPECT_FALSE(patchVersion(true).empty());
        auto const texte = boxen.getTexte(LogLevel::Warn);
        ASSERT_EQ(texte.size(), 2U);
        EXPECT_EQ(texte[0], "QUELSO: Datei 'vobaVersion.lst' konnte nicht erstellt werden.");
        EXPECT_EQ(texte[1].substr(0, 26), "QUELSO: Folgende Bibliothe");
    }
    {
        LogCapture const boxen("vobautil.DialogService");
        patchVersion(false);
        EXPECT_TRUE(boxen.getZeilen().empty());
    }
    home.schreibe("vk.ini", "[MESSAGEBOX]\nNo_Messageboxes=1\n");
    {
        LogCapture const boxen("vobautil.DialogService");
        EXPECT_FALSE(patchVersion(true).empty());
        EXPECT_TRUE(boxen.getZeilen().empty());
    }
}

TEST_F(PatchVersionTest, LogLinesOnlyWriteNeitherFileNorBox) {
    LogCapture const boxen("vobautil.DialogService");
    LogCapture const log("vobabasis.voba.common.patchVersion", LogLevel::Info);
    logBinaryVersionInfos();
    EXPECT_EQ(doPatchVersion(true, true), "");
    std::vector<VobaString> const zeilen = {
        "     Datei: LIBVOBAUTIL.SO, Fileversion: ???, Produktversion: ???",
        "     Datei: libvobabasis.so, Fileversion: 1.2.3.0, Produktversion: 1.2.3.0",
        "     Datei: ESt 2024, Fileversion: " + pluginVersion + ", Produktversion: " + pluginVersion,
        "     Datei: 2009_bilanz.xml, Fileversion: 4.0.0.0, Produktversion: 3.0.0.0",
        "     Datei: 2024_10.xml, Fileversion: 2024.1.0.0, Produktversion: 1.0.0.0",
    };
    std::vector<VobaString> zweimal = zeilen;
    zweimal.insert(zweimal.end(), zeilen.begin(), zeilen.end());
    EXPECT_EQ(log.getTexte(LogLevel::Info), zweimal);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "vobaVersion.lst"));
    EXPECT_TRUE(boxen.getZeilen().empty());
}

TEST_F(PatchVersionTest, HighestVersionsLeaveOutUnreadableOnesAndZero) {
    VobaString pv = "alt";
    VobaString fv = "alt";
    EXPECT_TRUE(getHighestVersions(pv, fv));
    EXPECT_EQ(pv, "3.0.0.0");
    EXPECT_EQ(fv, "2024.1.0.0");

    std::filesystem::remove(home.path() / "libvobabasis.so");
    std::filesystem::remove_all(home.path() / "printxml");
    std::filesystem::create_directory(home.path() / "printxml");
    home.schreibe("printxml/2009_30.xml", "<v/>");
    ObjectLifetimeManager::instance()->cleanup();
    VobaPluginManager* manager = VobaPluginManager::getInstanz(nullptr);
    std::list<VobaPlugin*> const geladen = manager->getRegistriertePlugins();
    for (VobaPlugin* p : geladen) manager->entferne(p);
    VobaPluginV1 ohneVersion("ohne Version", "x.so");
    Registriert const registriert(&ohneVersion);
    EXPECT_TRUE(getHighestVersions(pv, fv));
    EXPECT_EQ(pv, "");
    EXPECT_EQ(fv, "");
    for (VobaPlugin* p : geladen) manager->registriere(p);
}

TEST_F(PatchVersionTest, TracesAndDebugLinesNameWhatWasFound) {
    std::vector<VobaString> const programmDateien = {
        "Beginn Methode getSharedLibVersionInfo(..)",
        "Beginn Methode getBinaryListOfVoba(\"0\")",
        "Ende Methode getBinaryListOfVoba(\"0\")",
        "Evaluierung der Voba-Kernkomponenten:",
        "Gefundene Voba-Kernkomponente: LIBVOBAUTIL.SO, Dateiversion: nicht vorhanden, Produktversion: nicht vorhanden",
        "Gefundene Voba-Kernkomponente: libvobabasis.so, Dateiversion: 1.2.3.0, Produktversion: 1.2.3.0",
    };
    auto const spur = [](Unterfallart const* art) {
        LogCapture const log("vobabasis.voba.common.patchVersion");
        getSharedLibVersionInfo(VOBA_BINARY_LIST_GESAMT, art, nullptr);
        return log.getTexte(LogLevel::Debug);
    };
    Unterfallart const bilanzArt("Bilanz");
    std::vector<VobaString> bilanzSpur = programmDateien;
    bilanzSpur.insert(bilanzSpur.end(), {"Wegen Unterfallart = Bilanz keine Pluginkomponenten gesucht!",
                                         "Ende Methode getSharedLibVersionInfo(..)"});
    EXPECT_EQ(spur(&bilanzArt), bilanzSpur);
    std::vector<VobaString> alleSpur = programmDateien;
    alleSpur.insert(
        alleSpur.end(),
        {"Evaluierung der Voba-Pluginkomponenten:",
         "Gefundene Voba-Pluginkomponente: ESt 2024, Dateiversion: " + pluginVersion + ", Produktversion: " +
             pluginVersion,
         "Gefundene PrintXML-Druckkomponente: 2009_bilanz.xml, Dateiversion: 4.0.0.0, Produktversion: 3.0.0.0",
         "Gefundene PrintXML-Druckkomponente: 2024_10.xml, Dateiversion: 2024.1.0.0, Produktversion: 1.0.0.0",
         "Ende Methode getSharedLibVersionInfo(..)"});
    EXPECT_EQ(spur(nullptr), alleSpur);
}
