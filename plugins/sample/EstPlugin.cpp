// The registration function of the sample plug-in.
#include "EstFehlerTexte.h"
#include "EstFeldInfo.h"
#include "EstPlugin.h"
#include "vobaplugin/VobaPluginSchnittstelle.h"

using namespace voba::plugin::est;

namespace {

VobaPluginV1* erzeugePlugin(char const* bibliotheksDatei) {
    // Never deleted: see EstPlugin.h.
    auto* plugin = new VobaPluginV1("ESt 2024", bibliotheksDatei != nullptr ? bibliotheksDatei : "");
    plugin->bieteAn(new EinzelServiceErweiterung<VobaFeldInfoDatenServiceErweiterung, EstFeldInfo>(),
                    voba::unterfallarten::EST, jahr, jahr);
    plugin->bieteAn(new EinzelServiceErweiterung<VobaFTDatenServiceErweiterung, EstFehlerTexte>(),
                    voba::unterfallarten::EST, jahr, jahr);
    return plugin;
}

}  // namespace

extern "C" VobaPluginV1* vobaPluginRegistrieren(char const* bibliotheksDatei) {
    static VobaPluginV1* const plugin = erzeugePlugin(bibliotheksDatei);
    return plugin;
}
