// The process-wide list of the registered plug-ins. The manager does not own
// the plug-ins; whoever registers one keeps it alive until it is taken out.
#pragma once

#include "vobaplugin/PluginObserver.h"
#include "vobaplugin/VobaPlugin.h"

#include <list>

class VobaPluginManager {
public:
    // The one manager of the process; never null. A non-null observer is
    // added once and told at once of every plug-in already registered.
    static VobaPluginManager* getInstanz(PluginObserver* beobachter);

    VobaPluginManager(VobaPluginManager const&) = delete;
    VobaPluginManager& operator=(VobaPluginManager const&) = delete;

    // Appends a plug-in and tells the observers; a plug-in already
    // registered, or null, changes nothing.
    void registriere(VobaPlugin* plugin);
    // Takes a plug-in out and tells the observers.
    void entferne(VobaPlugin* plugin);

    // The registered plug-ins in the order of registration.
    std::list<VobaPlugin*> const& getRegistriertePlugins() const { return plugins; }

private:
    VobaPluginManager() = default;

    std::list<VobaPlugin*> plugins;
    std::list<PluginObserver*> beobachter;
};
