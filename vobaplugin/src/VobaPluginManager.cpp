/*
 * Holds the one list of plug-ins and tells observers of each arrival and removal. Plug-ins and
 * observers may come in either order, since a new observer is first told of those already there.
 */
#include "vobaplugin/VobaPluginManager.h"

#include <algorithm>

PluginObserver::~PluginObserver() = default;

VobaPluginManager* VobaPluginManager::getInstanz(PluginObserver* neuerBeobachter) {
    // Never deleted: plug-ins may be taken out while the process ends.
    static auto* const instanz = new VobaPluginManager();
    // An observer that is already listed is not added again and gets no second replay.
    if (neuerBeobachter != nullptr &&
        std::find(instanz->beobachter.begin(), instanz->beobachter.end(), neuerBeobachter) ==
            instanz->beobachter.end()) {
        instanz->beobachter.push_back(neuerBeobachter);
        for (VobaPlugin* plugin : instanz->plugins) neuerBeobachter->pluginRegistriert(*plugin);
    }
    return instanz;
}

void VobaPluginManager::registriere(VobaPlugin* plugin) {
    if (plugin == nullptr || std::find(plugins.begin(), plugins.end(), plugin) != plugins.end()) return;
    plugins.push_back(plugin);
    for (PluginObserver* b : beobachter) b->pluginRegistriert(*plugin);
}

void VobaPluginManager::entferne(VobaPlugin* plugin) {
    auto const gefunden = std::find(plugins.begin(), plugins.end(), plugin);
    if (gefunden == plugins.end()) return;
    // Taken off the list before the observers are told; the object itself is not deleted here.
    plugins.erase(gefunden);
    for (PluginObserver* b : beobachter) b->pluginEntfernt(*plugin);
}
