// The registration function of the sample plug-in.
#include "EstFehlerTexte.h"
#include "EstPlugin.h"
#include "vobaplugin/VobaPluginSchnittstelle.h"

using namespace voba::plugin::est;

extern "C" bool vobaPluginRegistrieren(VobaPluginV1* plugin) {
    if (plugin == nullptr) return false;
    plugin->setName("ESt 2024");
    // Never deleted: see EstPlugin.h.
    static auto* const fehlerTexte = new EinzelServiceErweiterung<VobaFTDatenServiceErweiterung, EstFehlerTexte>();
    plugin->biete(fehlerTexte, voba::unterfallarten::EST, jahr, jahr);
    return true;
}
