// Loads the installed plug-ins. Plug-ins come from one directory only: the
// key "PLUGINS.Verzeichnis" of "vk.ini", else the environment variable
// VOBA_PLUGIN_DIR, else the installation's plug-in directory, which lies as
// far from this library's own file as the build configured (the file as it
// was named while the library loaded, made absolute then, so that a later
// change of the current directory leads nowhere else); a relative
// directory lies below the home directory. Every regular file there whose
// name ends in ".so" is loaded by its absolute path, in name order, once
// for all the names that lead to the same file, and its registration
// function (VobaPluginSchnittstelle.h) is called; nothing is searched
// elsewhere. A directory that cannot be read or yields no plug-in is told in
// a warning, and so is an installation's directory that cannot be told
// because this library's own file is not known.
// Loaded plug-ins stay loaded until the process ends, since the services
// they lend may be given back until then.
#pragma once

#include "voba/common/VobaString.h"

class VobaPluginManager;

class VobaPluginLader {
public:
    // The absolute plug-in directory as configured at this moment; empty
    // when none is configured and this library's own file is not known.
    static voba::VobaString getPluginVerzeichnis();

    // Loads the plug-ins of the directory and registers each with `manager`;
    // when it loaded any, the extension manager becomes an observer of
    // `manager` and so takes their offers. A library that cannot be loaded,
    // lacks the registration function, returns no plug-in or throws from its
    // registration is left out with a warning.
    static void ladePlugins(VobaPluginManager& manager);
};
