// What a plug-in library exports: one function with C linkage, named
// `vobaPluginRegistrieren`. The plug-in manager calls it once after loading
// the library; the function names the plug-in and offers its extensions
// through `plugin` (VobaPluginV1::biete). It answers false when the plug-in
// cannot serve; the manager then takes back whatever it offered.
#pragma once

#include "vobaplugin/VobaPlugin.h"

extern "C" bool vobaPluginRegistrieren(VobaPluginV1* plugin);

using VobaPluginRegistrierung = bool (*)(VobaPluginV1* plugin);

inline constexpr char const* VOBA_PLUGIN_REGISTRIERUNG = "vobaPluginRegistrieren";
