// The registration function of the sample plug-in.
#include "EstFehlerTexte.h"
#include "EstFeldInfo.h"
#include "EstPlausibilitaet.h"
#include "EstPlugin.h"
#include "vobaplugin/Bedingung.h"
#include "vobaplugin/VobaPluginSchnittstelle.h"

#include <memory>

using namespace voba::plugin::est;

namespace {

// The plug-in's rules run after the built-in formal check and ask for the
// master data service.
VobaValidierungsServiceErweiterung* erzeugeValidierung() {
    auto* erweiterung = new EinzelServiceErweiterung<VobaValidierungsServiceErweiterung, EstPlausibilitaet>();
    erweiterung->vorbedingungen.push_back(std::make_unique<Bedingung>(Bedingung::FORMALE_PRUEFUNG));
    erweiterung->abhaengigkeiten.emplace_back(Abhaengigkeit::MASTER_DATEN_SERVICE);
    return erweiterung;
}

VobaPluginV1* erzeugePlugin(char const* bibliotheksDatei) {
    // Never deleted: see EstPlugin.h.
    auto* plugin = new VobaPluginV1("ESt 2024", bibliotheksDatei != nullptr ? bibliotheksDatei : "");
    plugin->bieteAn(new EinzelServiceErweiterung<VobaFeldInfoDatenServiceErweiterung, EstFeldInfo>(),
                    voba::unterfallarten::EST, jahr, jahr);
    plugin->bieteAn(new EinzelServiceErweiterung<VobaFTDatenServiceErweiterung, EstFehlerTexte>(),
                    voba::unterfallarten::EST, jahr, jahr);
    plugin->bieteAn(erzeugeValidierung(), voba::unterfallarten::EST, jahr, jahr);
    return plugin;
}

}  // namespace

extern "C" VobaPluginV1* vobaPluginRegistrieren(char const* bibliotheksDatei) {
    static VobaPluginV1* const plugin = erzeugePlugin(bibliotheksDatei);
    return plugin;
}
