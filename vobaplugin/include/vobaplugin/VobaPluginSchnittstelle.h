// What a plug-in library exports: one function with C linkage, named
// `vobaPluginRegistrieren`. The plug-in loader calls it once after loading
// the library, with the library's absolute file name. The function makes
// the plug-in's description with that file name, offers its extensions on
// it (VobaPluginV1::bieteAn) and returns it; null when the plug-in cannot
// serve. The plug-in keeps the description and its extensions alive until
// the process ends.
#pragma once

#include "vobaplugin/VobaPlugin.h"

extern "C" VobaPluginV1* vobaPluginRegistrieren(char const* bibliotheksDatei);

using VobaPluginRegistrierung = VobaPluginV1* (*)(char const* bibliotheksDatei);

inline constexpr char const* VOBA_PLUGIN_REGISTRIERUNG = "vobaPluginRegistrieren";
