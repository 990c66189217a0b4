#include "vobaplugin/VobaPluginLader.h"

#include "support/BeispielPlugin.h"
#include "support/PluginPfade.h"
#include "support/Programm.h"
#include "support/TempHome.h"
#include "support/Umgebungsvariable.h"
#include "voba/common/Unterfallarten.h"
#include "voba/service/VobaUfaVzDatenService.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaPluginManager.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Observer that notes the library path of every plug-in reported to it, so a test can tell that
// exactly the expected library registered. Removals are ignored.
class RegistrierteMerken : public PluginObserver {
public:
    void pluginRegistriert(VobaPlugin& plugin) override { registriert.push_back(plugin.getBibliotheksDatei()); }
    void pluginEntfernt(VobaPlugin&) override {}

    std::vector<std::string> registriert;
};

}  // namespace

TEST(VobaPluginLader, DirectoryComesFromVkIniElseFromTheEnvironmentElseBesideTheLibrary) {
    struct Fall {
        char const* vkIni;     // null: no vk.ini
        char const* umgebung;  // VOBA_PLUGIN_DIR, null: unset
        std::string erwartet;  // "<home>" stands for the home directory
    };
    std::vector<Fall> const faelle = {
        {nullptr, nullptr, voba::test::getStandardPluginVerzeichnis()},
        {nullptr, "", voba::test::getStandardPluginVerzeichnis()},
        {"[ALLGEMEIN]\nx=1\n", nullptr, voba::test::getStandardPluginVerzeichnis()},
        {nullptr, "/srv/plugins", "/srv/plugins"},
        {nullptr, "eigene", "<home>/eigene"},
        {"[PLUGINS]\nVerzeichnis=/opt/voba/plugins\n", nullptr, "/opt/voba/plugins"},
        {"[PLUGINS]\nVerzeichnis=/opt/voba/plugins\n", "/srv/plugins", "/opt/voba/plugins"},
        {"[PLUGINS]\nVerzeichnis=erweiterungen\n", nullptr, "<home>/erweiterungen"},
        {"[PLUGINS]\nVerzeichnis=a/../b/\n", nullptr, "<home>/b/"},
    };
    voba::test::Umgebungsvariable const pluginDir("VOBA_PLUGIN_DIR");
    for (auto const& fall : faelle) {
        voba::test::TempHome const home;
        if (fall.vkIni != nullptr) home.schreibe("vk.ini", fall.vkIni);
        if (fall.umgebung != nullptr) {
            pluginDir.setze(fall.umgebung);
        } else {
            pluginDir.entferne();
        }
        std::string erwartet = fall.erwartet;
        if (erwartet.rfind("<home>", 0) == 0) erwartet = home.path().string() + erwartet.substr(6);
        EXPECT_EQ(std::string(VobaPluginLader::getPluginVerzeichnis()), fs::path(erwartet).lexically_normal().string())
            << (fall.vkIni != nullptr ? fall.vkIni : "no vk.ini") << ", VOBA_PLUGIN_DIR "
            << (fall.umgebung != nullptr ? fall.umgebung : "unset");
    }
}

TEST(VobaPluginLader, TheInstallationsDirectoryIsWhereTheLibraryWasLoadedFromAndNeverRelative) {
    // The program starts beside the library's directory and finds the library
    // through a relative LD_LIBRARY_PATH; before it loads the plug-ins it
    // changes into a tree laid out like that start, with a copy of the
    // library and a planted plug-in. The home holds a planted plug-in where
    // the relative name of the installation's directory leads.
    struct Fall {
        char const* was;
        bool woandersGeladen;  // the library loads where its relative name leads to no file
        bool bekannt;          // the installation's directory, else none and a warning
    };
    std::vector<Fall> const faelle = {
        {"the library loads in the start directory", false, true},
        {"the library loads in a directory without it", true, false},
    };
    fs::path const bibliothek = voba::test::getPluginBibliothek();
    fs::path const bibliotheksOrdner = bibliothek.parent_path();
    fs::path const relativ = bibliotheksOrdner.filename();
    fs::path const installiert = fs::path(voba::test::getStandardPluginVerzeichnis()).lexically_normal();
    fs::path const pluginsVonStart = (relativ / installiert.lexically_relative(bibliotheksOrdner)).lexically_normal();
    voba::test::Umgebungsvariable const pluginDir("VOBA_PLUGIN_DIR");
    pluginDir.entferne();
    voba::test::Umgebungsvariable const suchpfad("LD_LIBRARY_PATH");
    suchpfad.setze(relativ.string());
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.was);
        voba::test::TempHome const home;
        fs::path const fremd = home.path() / "fremd";
        for (fs::path const& plugins : {fremd / pluginsVonStart, home.path() / pluginsVonStart}) {
            fs::create_directories(plugins);
            fs::copy_file(voba::test::getGepflanztesPlugin(), plugins / "libgepflanzt.so");
        }
        fs::copy_file(bibliothek, fremd / relativ / bibliothek.filename());
        std::vector<std::string> aufruf = {voba::test::getVerzeichniswechselProgramm(), fremd.string()};
        if (fall.woandersGeladen) {
            fs::create_directory(home.path() / "leer");
            aufruf.push_back((home.path() / "leer").string());
        }
        ASSERT_EQ(voba::test::fuehreAus(aufruf, (home.path() / "stdout").string(), (home.path() / "stderr").string(),
                                        bibliotheksOrdner.parent_path()),
                  0)
            << home.lese("stderr");
        EXPECT_EQ(home.lese("stdout"), "geladen als " + (relativ / bibliothek.filename()).string() +
                                           "\nPlugin-Verzeichnis " + (fall.bekannt ? installiert.string() : "") +
                                           "\n");
        EXPECT_EQ(home.lese("stderr").find("Kein Plugin-Verzeichnis: der Ort der Plugin-Bibliothek ist unbekannt") !=
                      std::string::npos,
                  !fall.bekannt)
            << home.lese("stderr");
    }
}

// Five entries cover the ways a directory entry can fare: one registers, two are refused with a
// warning, and two are passed over silently.
TEST(VobaPluginLader, LoadsOnlyRegisteringLibrariesOfTheConfiguredDirectory) {
    voba::test::TempHome const home;
    fs::path const verzeichnis = home.path() / "plugins";
    fs::create_directory(verzeichnis);
    fs::copy_file(voba::test::getBeispielPluginDatei(), verzeichnis / "libest.so");
    // A loadable library without the registration function; it gets as far as the symbol lookup
    // and is refused there.
    fs::copy_file(voba::test::getPluginOhneRegistrierung(), verzeichnis / "libohne.so");
    // Has the right ending but no library content, so loading itself fails.
    home.schreibe("plugins/kaputt.so", "keine Bibliothek");
    home.schreibe("plugins/liesmich.txt", "kein Plugin");
    // A directory named like a library. Together with liesmich.txt it must cause no warning, which
    // the count of two warnings below checks.
    fs::create_directory(verzeichnis / "unter.so");
    home.schreibe("vk.ini", "[PLUGINS]\nVerzeichnis=plugins\n");

    // Has to exist before the manager is fetched, because the messages are written during that
    // call.
    LogCapture const log("vobaplugin.VobaPluginLader");
    RegistrierteMerken beobachter;
    VobaPluginManager* manager = VobaPluginManager::getInstanz(&beobachter);

    std::string const est = (verzeichnis / "libest.so").string();
    std::string const ohne = (verzeichnis / "libohne.so").string();
    std::string const kaputt = (verzeichnis / "kaputt.so").string();
    EXPECT_EQ(beobachter.registriert, std::vector<std::string>{est});
    auto const warnungen = log.getTexte(LogLevel::Warn);
    ASSERT_EQ(warnungen.size(), 2U);
    // Only the beginning is compared, since the text after the path is left open here. This
    // warning comes first because kaputt.so sorts before libohne.so.
    EXPECT_EQ(warnungen[0].rfind("Plugin konnte nicht geladen werden: " + kaputt + ": ", 0), 0U) << warnungen[0];
    EXPECT_EQ(warnungen[1],
              "Plugin konnte nicht geladen werden: " + ohne + ": Registrierungsfunktion fehlt: vobaPluginRegistrieren");
    EXPECT_EQ(log.getTexte(LogLevel::Info), std::vector<voba::VobaString>{"Plugin geladen: ESt 2024 (" + est + ")"});

    auto const& plugins = manager->getRegistriertePlugins();
    ASSERT_EQ(plugins.size(), 1U);
    EXPECT_EQ(plugins.front()->getName(), "ESt 2024");
    EXPECT_EQ(plugins.front()->getBibliotheksDatei(), est);

    // The extension manager takes the plug-in's offers; later calls load nothing more.
    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    EXPECT_NE(VobaErweiterungsManager::getInstanz()->findeFehlertextDatenServiceErweiterung(voba::unterfallarten::EST,
                                                                                            jahr2024),
              nullptr);
    // A null observer just fetches the existing manager. The count stays at 1, so the directory
    // was not read into the list a second time.
    EXPECT_EQ(VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins().size(), 1U);
}

// Each of the next three loads once per process, at the first call of the manager.
TEST(VobaPluginLader, AMissingDirectoryIsToldInAWarning) {
    voba::test::TempHome const home;
    home.schreibe("vk.ini", "[PLUGINS]\nVerzeichnis=fehlt\n");
    LogCapture const log("vobaplugin.VobaPluginLader");
    EXPECT_TRUE(VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins().empty());
    EXPECT_EQ(log.getTexte(LogLevel::Warn), std::vector<voba::VobaString>{"Plugin-Verzeichnis kann nicht gelesen werden: " +
                                                                          (home.path() / "fehlt").string()});
}

TEST(VobaPluginLader, ADirectoryWithoutPlugInsIsToldInAWarning) {
    voba::test::TempHome const home;
    fs::create_directory(home.path() / "leer");
    home.schreibe("leer/liesmich.txt", "kein Plugin");
    home.schreibe("vk.ini", "[PLUGINS]\nVerzeichnis=leer\n");
    LogCapture const log("vobaplugin.VobaPluginLader");
    EXPECT_TRUE(VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins().empty());
    EXPECT_EQ(log.getTexte(LogLevel::Warn),
              std::vector<voba::VobaString>{"Kein Plugin im Plugin-Verzeichnis: " + (home.path() / "leer").string()});
}

TEST(VobaPluginLader, ALibraryReachedByLinksIsLoadedOnceByItsFirstName) {
    voba::test::TempHome const home;
    fs::path const verzeichnis = home.path() / "plugins";
    fs::create_directory(verzeichnis);
    fs::copy_file(voba::test::getBeispielPluginDatei(), verzeichnis / "libest.so.1.0.0");
    fs::create_symlink("libest.so.1.0.0", verzeichnis / "libest.so");
    fs::create_symlink("libest.so", verzeichnis / "libzweiter.so");
    home.schreibe("vk.ini", "[PLUGINS]\nVerzeichnis=plugins\n");

    LogCapture const log("vobaplugin.VobaPluginLader");
    EXPECT_EQ(VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins().size(), 1U);
    std::string const est = (verzeichnis / "libest.so").string();
    EXPECT_EQ(log.getTexte(LogLevel::Info), std::vector<voba::VobaString>{"Plugin geladen: ESt 2024 (" + est + ")"});
    EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty());
}

// An exception leaving a plug-in's registration must stay inside the loader: the library is
// refused with a warning and the search goes on with the next file.
TEST(VobaPluginLader, ALibraryWhoseRegistrationThrowsIsRefusedAndTheOthersServe) {
    voba::test::TempHome const home;
    fs::path const verzeichnis = home.path() / "plugins";
    fs::create_directory(verzeichnis);
    // Listed before and after the sample plug-in.
    fs::copy_file(voba::test::getPluginDasWirft(), verzeichnis / "liba_wirft.so");
    fs::copy_file(voba::test::getBeispielPluginDatei(), verzeichnis / "libest.so");
    fs::copy_file(voba::test::getPluginDasWirft(), verzeichnis / "libzahl.so");
    home.schreibe("vk.ini", "[PLUGINS]\nVerzeichnis=plugins\n");

    LogCapture const log("vobaplugin.VobaPluginLader");
    std::unique_ptr<voba::service::VobaUfaVzDatenService> service;
    // No manager was fetched before, so this request for a service is what sets off the loading.
    // It must neither throw nor come back empty although two of three libraries fail. The returned
    // raw pointer is owned by the caller, hence the reset into a unique_ptr.
    ASSERT_NO_THROW(service.reset(
        voba::service::getUfaVzDatenService(voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY"))));
    EXPECT_NE(service, nullptr);

    std::string const wirft = (verzeichnis / "liba_wirft.so").string();
    std::string const zahl = (verzeichnis / "libzahl.so").string();
    // Both files are copies of one library, yet the warnings differ: the first ends with the
    // reason "kaputt", the second has no reason to add. Comparing the whole list also proves that
    // libest.so caused no warning.
    EXPECT_EQ(log.getTexte(LogLevel::Warn),
              (std::vector<voba::VobaString>{
                  "Plugin konnte nicht geladen werden: " + wirft + ": Registrierung fehlgeschlagen: kaputt",
                  "Plugin konnte nicht geladen werden: " + zahl + ": Registrierung fehlgeschlagen"}));
    auto const& plugins = VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins();
    ASSERT_EQ(plugins.size(), 1U);
    EXPECT_EQ(plugins.front()->getBibliotheksDatei(), (verzeichnis / "libest.so").string());
}

TEST(VobaPluginLader, SamplePluginTellsWhatItOffersForAPair) {
    // SetUp is called on a temporary, so whatever it prepares has to outlast that object for the
    // lines below.
    voba::test::BeispielPluginUmgebung().SetUp();
    auto const& plugins = VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins();
    ASSERT_EQ(plugins.size(), 1U);
    // The list holds base class pointers, while the question about offers is asked of
    // VobaPluginV1; a plug-in of another kind would give null here.
    auto const* plugin = dynamic_cast<VobaPluginV1 const*>(plugins.front());
    ASSERT_NE(plugin, nullptr);

    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    Veranlagungszeitraum const jahr2023(2023, "YYYY");
    // The order of the kinds is part of the expectation. Another year or another case type, as in
    // the next two checks, yields an empty list and no error.
    EXPECT_EQ(plugin->providesUnterfallartUndVeranlagungszeitraum(voba::unterfallarten::EST, jahr2024),
              (std::vector<tag_erweiterung_typ>{ERWEITERUNG_FELDINFO, ERWEITERUNG_FEHLERTEXT, ERWEITERUNG_VALIDIERUNG}));
    EXPECT_TRUE(plugin->providesUnterfallartUndVeranlagungszeitraum(voba::unterfallarten::EST, jahr2023).empty());
    EXPECT_TRUE(plugin->providesUnterfallartUndVeranlagungszeitraum(voba::unterfallarten::UST, jahr2024).empty());
    EXPECT_TRUE(VobaErweiterungsManager::getInstanz()->istUnterfallartUndJahrUnterstuetzt(
        ERWEITERUNG_FELDINFO, voba::unterfallarten::EST, jahr2024));
}
