#include "vobaplugin/VobaPlugin.h"

#include "vobaplugin/VobaErweiterungsManager.h"

#include <algorithm>
#include <utility>

VobaPlugin::VobaPlugin(voba::VobaString bibliothek) : bibliothek(std::move(bibliothek)) {}

VobaPlugin::~VobaPlugin() = default;

VobaPluginV1::VobaPluginV1(voba::VobaString bibliothek) : VobaPlugin(std::move(bibliothek)) {}

VobaPluginV1::~VobaPluginV1() = default;

void VobaPluginV1::biete(VobaServiceErweiterung* erweiterung, Unterfallart const& unterfallart,
                         std::int32_t jahrVon, std::int32_t jahrBis) {
    if (erweiterung == nullptr) return;
    VobaErweiterungsManager::getInstanz()->registriere(erweiterung, unterfallart, jahrVon, jahrBis);
    angebote.push_back({erweiterung, unterfallart, jahrVon, jahrBis});
    erweiterungen.push_back(erweiterung);
}

void VobaPluginV1::biete(VobaFADatenServiceErweiterung* erweiterung) {
    if (erweiterung == nullptr) return;
    VobaErweiterungsManager::getInstanz()->registriere(erweiterung);
    erweiterungen.push_back(erweiterung);
}

void VobaPluginV1::zuruecknehmen() {
    auto* manager = VobaErweiterungsManager::getInstanz();
    for (auto* erweiterung : erweiterungen) manager->entferne(erweiterung);
    erweiterungen.clear();
    angebote.clear();
}

std::list<tag_erweiterung_typ> VobaPluginV1::providesUnterfallartUndVeranlagungszeitraum(
    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) const {
    std::list<tag_erweiterung_typ> typen;
    if (zeitraum.isUndefiniert()) return typen;
    for (auto const& angebot : angebote) {
        if (angebot.unterfallart.compare(unterfallart) != 0 || zeitraum.getJahr() < angebot.jahrVon ||
            zeitraum.getJahr() > angebot.jahrBis) {
            continue;
        }
        tag_erweiterung_typ const typ = angebot.erweiterung->getTyp();
        if (std::find(typen.begin(), typen.end(), typ) == typen.end()) typen.push_back(typ);
    }
    return typen;
}
