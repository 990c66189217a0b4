#include "vobaplugin/VobaPluginManager.h"

#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaPluginSchnittstelle.h"
#include "vobautil/Logger.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/SystemProperties.h"
#include "vobautil/UtilServiceFactory.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

using voba::VobaString;

namespace {

constexpr char const* kategorie = "vobaplugin.VobaPluginManager";
constexpr char const* einstellungsDatei = "vk.ini";
constexpr char const* einstellungsSchluessel = "PLUGINS.Verzeichnis";
constexpr char const* bibliotheksEndung = ".so";

VobaPluginManager* instanz = nullptr;

bool endetAuf(std::string const& text, std::string const& endung) {
    return text.size() > endung.size() && text.compare(text.size() - endung.size(), endung.size(), endung) == 0;
}

}  // namespace

PluginObserver::~PluginObserver() = default;

VobaPluginManager* VobaPluginManager::getInstanz(PluginObserver* observer) {
    if (instanz == nullptr) {
        // Never deleted: the loaded plug-ins stay until the process ends.
        // The pointer is set before loading, so that a plug-in that reaches
        // the manager while it registers finds this one.
        instanz = new VobaPluginManager();
        instanz->ladePlugins(getPluginVerzeichnis(), observer);
    }
    return instanz;
}

VobaString VobaPluginManager::getPluginVerzeichnis() {
    VobaString eingestellt;
    if (auto* properties = dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(1))) {
        VobaString const handle = properties->load(einstellungsDatei);
        if (!handle.empty()) eingestellt = properties->get(handle, einstellungsSchluessel);
    }
    std::filesystem::path verzeichnis(eingestellt.empty() ? std::string(VOBA_PLUGIN_STANDARDVERZEICHNIS)
                                                          : std::string(eingestellt));
    if (verzeichnis.is_relative()) verzeichnis = std::filesystem::path(getSystemPropertyVobaHome()) / verzeichnis;
    std::error_code fehler;
    std::filesystem::path const absolut = std::filesystem::absolute(verzeichnis, fehler);
    return VobaString((fehler ? verzeichnis : absolut).lexically_normal().string());
}

VobaPluginManager::VobaPluginManager() : logger(Logger::getInstance(kategorie)) {}

std::list<VobaPlugin*> VobaPluginManager::getRegistriertePlugins() const {
    std::list<VobaPlugin*> liste;
    for (auto const& plugin : plugins) liste.push_back(plugin.get());
    return liste;
}

void VobaPluginManager::ladePlugins(VobaString const& verzeichnis, PluginObserver* observer) {
    std::error_code fehler;
    std::vector<std::string> bibliotheken;
    for (auto const& eintrag : std::filesystem::directory_iterator(std::string(verzeichnis), fehler)) {
        std::error_code typFehler;
        if (eintrag.is_regular_file(typFehler) && endetAuf(eintrag.path().filename().string(), bibliotheksEndung)) {
            bibliotheken.push_back(eintrag.path().string());
        }
    }
    if (fehler) {
        if (logger != nullptr && logger->isInfoEnabled()) {
            logger->info("Plugin-Verzeichnis kann nicht gelesen werden: " + verzeichnis);
        }
        return;
    }
    std::sort(bibliotheken.begin(), bibliotheken.end());
    for (auto const& bibliothek : bibliotheken) ladePlugin(VobaString(bibliothek), observer);
}

void VobaPluginManager::ladePlugin(VobaString const& bibliothek, PluginObserver* observer) {
    // The path is absolute, so the dynamic loader searches nowhere else.
    void* handle = dlopen(bibliothek.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        char const* grund = dlerror();
        nichtGeladen(bibliothek, VobaString(grund != nullptr ? grund : "dlopen"), observer);
        return;
    }
    auto registrierung = reinterpret_cast<VobaPluginRegistrierung>(dlsym(handle, VOBA_PLUGIN_REGISTRIERUNG));
    if (registrierung == nullptr) {
        nichtGeladen(bibliothek, VobaString("Registrierungsfunktion fehlt: ") + VOBA_PLUGIN_REGISTRIERUNG, observer);
        dlclose(handle);
        return;
    }
    auto plugin = std::make_unique<VobaPluginV1>(bibliothek);
    bool angenommen = false;
    try {
        angenommen = registrierung(plugin.get());
    } catch (...) {
        angenommen = false;
    }
    if (!angenommen) {
        // The library stays loaded: its registration may have left objects behind.
        plugin->zuruecknehmen();
        nichtGeladen(bibliothek, "Registrierung abgelehnt", observer);
        return;
    }
    if (logger != nullptr && logger->isInfoEnabled()) {
        logger->info("Plugin geladen: " + plugin->getName() + " (" + bibliothek + ")");
    }
    if (observer != nullptr) observer->pluginGeladen(*plugin);
    plugins.push_back(std::move(plugin));
}

void VobaPluginManager::nichtGeladen(VobaString const& bibliothek, VobaString const& grund, PluginObserver* observer) {
    if (logger != nullptr && logger->isWarnEnabled()) {
        logger->warn("Plugin konnte nicht geladen werden: " + bibliothek + ": " + grund);
    }
    if (observer != nullptr) observer->pluginNichtGeladen(bibliothek, grund);
}
