#include "vobaplugin/VobaPluginLader.h"

#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaPluginManager.h"
#include "vobaplugin/VobaPluginSchnittstelle.h"
#include "vobautil/FileUtil.h"
#include "vobautil/LogSpur.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/SystemProperties.h"
#include "vobautil/UtilServiceFactory.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using voba::VobaString;

namespace {

constexpr char const* kategorie = "vobaplugin.VobaPluginLader";
constexpr char const* einstellungsDatei = "vk.ini";
constexpr char const* einstellungsSchluessel = "PLUGINS.Verzeichnis";
constexpr char const* umgebungsVariable = "VOBA_PLUGIN_DIR";
constexpr char const* bibliotheksEndung = ".so";
constexpr char const* registrierungFehlgeschlagen = "Registrierung fehlgeschlagen";

// Lies in this library; its address tells where the library was loaded from.
char const anker = 0;

// This library's own file as an absolute, canonical name, or empty when it
// cannot be told. The dynamic loader knows the file by the name it opened,
// which is relative when it was reached through a relative search path or a
// relative dlopen: that name holds only against the current directory of
// the moment the library loads, so it is made absolute then, and a name
// that cannot be made absolute is not used.
std::filesystem::path const& bibliotheksDatei() {
    // Never deleted: plug-ins may be loaded while the process ends.
    static auto const* const datei = [] {
        Dl_info info{};
        if (dladdr(&anker, &info) == 0 || info.dli_fname == nullptr) return new std::filesystem::path();
        std::filesystem::path const geladen(info.dli_fname);
        std::error_code fehler;
        std::filesystem::path absolut = std::filesystem::canonical(geladen, fehler);
        if (fehler && geladen.is_absolute()) absolut = geladen;
        return new std::filesystem::path(absolut);
    }();
    return *datei;
}

// Taken while the library loads, before the program can change directory.
[[maybe_unused]] std::filesystem::path const& bibliotheksDateiBeimLaden = bibliotheksDatei();

// The installation's plug-in directory: as far from this library's
// directory as the build configured (VOBA_PLUGIN_VON_BIBLIOTHEK), so that
// an installation finds its plug-ins wherever it was put or moved to; empty
// when this library's file is not known.
std::filesystem::path installationsVerzeichnis() {
    std::filesystem::path const& bibliothek = bibliotheksDatei();
    if (bibliothek.empty()) return {};
    return (bibliothek.parent_path() / VOBA_PLUGIN_VON_BIBLIOTHEK).lexically_normal();
}

void warne(VobaString const& bibliothek, VobaString const& grund) {
    logZeile(Logger::getInstance(kategorie), LogLevel::Warn,
             [&] { return "Plugin konnte nicht geladen werden: " + bibliothek + ": " + grund; });
}

// The plug-in of one library, or null after a warning.
VobaPlugin* lade(VobaString const& bibliothek) {
    // The path is absolute, so the dynamic loader searches nowhere else.
    void* handle = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror clears its message when read, so it is called once and the pointer kept; it may
        // be null, and then the plain word stands in.
        char const* grund = dlerror();
        warne(bibliothek, VobaString(grund != nullptr ? grund : "dlopen"));
        return nullptr;
    }
    auto registrierung = reinterpret_cast<VobaPluginRegistrierung>(dlsym(handle, VOBA_PLUGIN_REGISTRIERUNG));
    if (registrierung == nullptr) {
        warne(bibliothek, VobaString("Registrierungsfunktion fehlt: ") + VOBA_PLUGIN_REGISTRIERUNG);
        // Nothing obtained from the library is kept on this path, so the handle can be given back.
        // The later exits leave it open.
        dlclose(handle);
        return nullptr;
    }
    // The library stays loaded from here on, also when it offers no
    // plug-in: its registration may have left objects behind. A registration
    // that throws counts as refused, so that the other plug-ins still serve.
    VobaPluginV1* plugin = nullptr;
    try {
        plugin = registrierung(bibliothek.c_str());
    } catch (std::exception const& fehler) {
        warne(bibliothek, VobaString(registrierungFehlgeschlagen) + ": " + fehler.what());
        return nullptr;
    } catch (...) {
        warne(bibliothek, registrierungFehlgeschlagen);
        return nullptr;
    }
    if (plugin == nullptr) warne(bibliothek, "Registrierung abgelehnt");
    return plugin;
}

}  // namespace

VobaString VobaPluginLader::getPluginVerzeichnis() {
    VobaString eingestellt;
    if (auto* properties = dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(1))) {
        VobaString const handle = properties->load(einstellungsDatei);
        if (!handle.empty()) eingestellt = properties->get(handle, einstellungsSchluessel);
    }
    if (eingestellt.empty()) {
        char const* umgebung = std::getenv(umgebungsVariable);
        if (umgebung == nullptr || *umgebung == '\0') return VobaString(installationsVerzeichnis().string());
        eingestellt = VobaString(umgebung);
    }
    bool const relativ = std::filesystem::path(std::string(eingestellt)).is_relative();
    return getAbsolutePath(relativ ? concatPath(getSystemPropertyVobaHome(), eingestellt) : eingestellt);
}

void VobaPluginLader::ladePlugins(VobaPluginManager& manager) {
    VobaString const verzeichnis = getPluginVerzeichnis();
    log4cxx::Log4cxx* logger = Logger::getInstance(kategorie);
    if (verzeichnis.empty()) {
        logZeile(logger, LogLevel::Warn, "Kein Plugin-Verzeichnis: der Ort der Plugin-Bibliothek ist unbekannt");
        return;
    }
    std::error_code fehler;
    std::vector<std::string> bibliotheken;
    // Read without exceptions: a directory that cannot be read to its end
    // loads nothing.
    std::filesystem::directory_iterator ende;
    for (std::filesystem::directory_iterator it(std::string(verzeichnis), fehler); !fehler && it != ende;
         it.increment(fehler)) {
        std::filesystem::directory_entry const& eintrag = *it;
        std::error_code typFehler;
        if (eintrag.is_regular_file(typFehler) && eintrag.path().extension() == bibliotheksEndung) {
            bibliotheken.push_back(eintrag.path().string());
        }
    }
    // A library reached by several names, links among them, is loaded once:
    // by the first of its names.
    std::sort(bibliotheken.begin(), bibliotheken.end());
    std::set<std::filesystem::path> dateien;
    std::erase_if(bibliotheken, [&](std::string const& bibliothek) {
        std::error_code pfadFehler;
        std::filesystem::path const datei = std::filesystem::canonical(bibliothek, pfadFehler);
        return !pfadFehler && !dateien.insert(datei).second;
    });
    if (fehler) {
        logZeile(logger, LogLevel::Warn, [&] { return "Plugin-Verzeichnis kann nicht gelesen werden: " + verzeichnis; });
        return;
    }
    bool geladen = false;
    for (auto const& bibliothek : bibliotheken) {
        VobaPlugin* plugin = lade(VobaString(bibliothek));
        if (plugin == nullptr) continue;
        logZeile(logger, LogLevel::Info, [&] { return "Plugin geladen: " + plugin->getName() + " (" + bibliothek + ")"; });
        manager.registriere(plugin);
        geladen = true;
    }
    if (!geladen) {
        logZeile(logger, LogLevel::Warn, [&] { return "Kein Plugin im Plugin-Verzeichnis: " + verzeichnis; });
        return;
    }
    // Told at once of the plug-ins registered so far, and of later ones.
    VobaPluginManager::getInstanz(VobaErweiterungsManager::getInstanz());
}
