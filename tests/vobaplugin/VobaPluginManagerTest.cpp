#include "vobaplugin/VobaPluginManager.h"

#include "support/BeispielPlugin.h"
#include "support/TempHome.h"
#include "voba/common/Unterfallarten.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct VerzeichnisFall {
    char const* vkIni;  // null: no vk.ini
    std::string erwartet;  // "<home>" stands for the home directory
};

class MeldungenMerken : public PluginObserver {
public:
    void pluginGeladen(VobaPlugin const& plugin) override { geladen.push_back(plugin.getBibliothek()); }
    void pluginNichtGeladen(voba::VobaString const& bibliothek, voba::VobaString const& grund) override {
        nichtGeladen.push_back(bibliothek);
        gruende.push_back(grund);
    }

    std::vector<std::string> geladen;
    std::vector<std::string> nichtGeladen;
    std::vector<std::string> gruende;
};

}  // namespace

TEST(VobaPluginManager, DirectoryComesFromVkIniElseFromTheBuild) {
    std::vector<VerzeichnisFall> const faelle = {
        {nullptr, VOBA_PLUGIN_DIR},
        {"[ALLGEMEIN]\nx=1\n", VOBA_PLUGIN_DIR},
        {"[PLUGINS]\nVerzeichnis=/opt/voba/plugins\n", "/opt/voba/plugins"},
        {"[PLUGINS]\nVerzeichnis=erweiterungen\n", "<home>/erweiterungen"},
        {"[PLUGINS]\nVerzeichnis=a/../b/\n", "<home>/b/"},
    };
    for (auto const& fall : faelle) {
        voba::test::TempHome const home;
        if (fall.vkIni != nullptr) home.schreibe("vk.ini", fall.vkIni);
        std::string erwartet = fall.erwartet;
        if (erwartet.rfind("<home>", 0) == 0) erwartet = home.path().string() + erwartet.substr(6);
        EXPECT_EQ(std::string(VobaPluginManager::getPluginVerzeichnis()), fs::path(erwartet).lexically_normal().string())
            << (fall.vkIni != nullptr ? fall.vkIni : "no vk.ini");
    }
}

TEST(VobaPluginManager, LoadsOnlyRegisteringLibrariesOfTheConfiguredDirectory) {
    voba::test::TempHome const home;
    fs::path const verzeichnis = home.path() / "plugins";
    fs::create_directory(verzeichnis);
    fs::copy_file(fs::path(voba::test::getBeispielPluginVerzeichnis()) / "libvobaplugin_est.so",
                  verzeichnis / "libest.so");
    fs::copy_file(VOBA_TESTPLUGIN_OHNE_REGISTRIERUNG, verzeichnis / "libohne.so");
    home.schreibe("plugins/kaputt.so", "keine Bibliothek");
    home.schreibe("plugins/liesmich.txt", "kein Plugin");
    fs::create_directory(verzeichnis / "unter.so");
    home.schreibe("vk.ini", "[PLUGINS]\nVerzeichnis=plugins\n");

    LogCapture const log("vobaplugin.VobaPluginManager");
    MeldungenMerken meldungen;
    VobaPluginManager* manager = VobaPluginManager::getInstanz(&meldungen);
    ASSERT_NE(manager, nullptr);

    std::string const est = (verzeichnis / "libest.so").string();
    std::string const ohne = (verzeichnis / "libohne.so").string();
    std::string const kaputt = (verzeichnis / "kaputt.so").string();
    EXPECT_EQ(meldungen.geladen, std::vector<std::string>{est});
    EXPECT_EQ(meldungen.nichtGeladen, (std::vector<std::string>{kaputt, ohne}));
    ASSERT_EQ(meldungen.gruende.size(), 2U);
    EXPECT_EQ(meldungen.gruende[1], "Registrierungsfunktion fehlt: vobaPluginRegistrieren");
    EXPECT_TRUE(log.enthaelt("Plugin konnte nicht geladen werden: " + ohne +
                             ": Registrierungsfunktion fehlt: vobaPluginRegistrieren"));
    EXPECT_TRUE(log.enthaelt("Plugin geladen: ESt 2024 (" + est + ")"));

    auto const plugins = manager->getRegistriertePlugins();
    ASSERT_EQ(plugins.size(), 1U);
    EXPECT_EQ(plugins.front()->getName(), "ESt 2024");
    EXPECT_EQ(plugins.front()->getBibliothek(), est);

    // Later calls keep the plug-ins of the first one.
    EXPECT_EQ(VobaPluginManager::getInstanz(), manager);
    EXPECT_EQ(VobaErweiterungsManager::getInstanz()->getUnterfallarten(ERWEITERUNG_FEHLERTEXT).size(), 1U);
}

TEST(VobaPluginManager, PluginTellsWhatItOffersForAPair) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", std::string("[PLUGINS]\nVerzeichnis=") + voba::test::getBeispielPluginVerzeichnis() + "\n");
    auto const plugins = VobaPluginManager::getInstanz()->getRegistriertePlugins();
    ASSERT_EQ(plugins.size(), 1U);
    auto const* plugin = dynamic_cast<VobaPluginV1 const*>(plugins.front());
    ASSERT_NE(plugin, nullptr);

    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    Veranlagungszeitraum const jahr2023(2023, "YYYY");
    EXPECT_EQ(plugin->providesUnterfallartUndVeranlagungszeitraum(voba::unterfallarten::EST, jahr2024),
              (std::list<tag_erweiterung_typ>{ERWEITERUNG_FEHLERTEXT}));
    EXPECT_TRUE(plugin->providesUnterfallartUndVeranlagungszeitraum(voba::unterfallarten::EST, jahr2023).empty());
    EXPECT_TRUE(plugin->providesUnterfallartUndVeranlagungszeitraum(voba::unterfallarten::UST, jahr2024).empty());
    EXPECT_TRUE(
        VobaErweiterungsManager::getInstanz()->istUnterfallartUndJahrUnterstuetzt(ERWEITERUNG_FEHLERTEXT,
                                                                                  voba::unterfallarten::EST, jahr2024));
}
