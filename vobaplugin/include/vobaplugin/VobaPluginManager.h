// Loads the installed plug-ins and keeps their descriptions. Plug-ins come
// from one directory only: the key "PLUGINS.Verzeichnis" of "vk.ini", else
// the directory that the build configured; a relative directory lies below
// the home directory. Every regular file there whose name ends in ".so" is
// loaded by its absolute path, in name order, and its registration function
// (VobaPluginSchnittstelle.h) is called. Nothing is searched elsewhere.
// Loaded libraries stay loaded until the process ends, since the services
// they lend may be given back until then. The manager owns the descriptions.
#pragma once

#include "vobaplugin/VobaPlugin.h"
#include "voba/common/VobaString.h"

#include <list>
#include <memory>
#include <vector>

namespace log4cxx {
class Log4cxx;
}

// Told what happens while the plug-ins are loaded.
class PluginObserver {
public:
    virtual ~PluginObserver();
    virtual void pluginGeladen(VobaPlugin const& plugin) = 0;
    // A library of the plug-in directory was not taken; `grund` says why.
    virtual void pluginNichtGeladen(voba::VobaString const& bibliothek, voba::VobaString const& grund) = 0;
};

class VobaPluginManager {
public:
    // The manager of the process; never null. The first call loads the
    // plug-ins and tells `observer` (may be null); later calls ignore it.
    static VobaPluginManager* getInstanz(PluginObserver* observer = nullptr);

    // The absolute plug-in directory as configured at this moment.
    static voba::VobaString getPluginVerzeichnis();

    VobaPluginManager(VobaPluginManager const&) = delete;
    VobaPluginManager& operator=(VobaPluginManager const&) = delete;

    // The loaded plug-ins in the order they were loaded.
    std::list<VobaPlugin*> getRegistriertePlugins() const;

private:
    VobaPluginManager();

    void ladePlugins(voba::VobaString const& verzeichnis, PluginObserver* observer);
    void ladePlugin(voba::VobaString const& bibliothek, PluginObserver* observer);
    void nichtGeladen(voba::VobaString const& bibliothek, voba::VobaString const& grund, PluginObserver* observer);

    log4cxx::Log4cxx* logger;
    std::vector<std::unique_ptr<VobaPlugin>> plugins;
};
