/*
 * Keeps the offers a plug-in makes and answers which extension types serve a case. bieteAn appends
 * to angebote, and the query walks that list in the same order.
 */
#include "vobaplugin/VobaPlugin.h"

#include <algorithm>

VobaPlugin::VobaPlugin(voba::VobaString const& name, voba::VobaString const& bibliotheksDatei)
    : name(name), bibliotheksDatei(bibliotheksDatei) {}

VobaPlugin::~VobaPlugin() = default;

VobaPluginV1::~VobaPluginV1() = default;

void VobaPluginV1::bieteAn(VobaServiceErweiterung* erweiterung, Unterfallart const& unterfallart,
                           std::int32_t jahrVon, std::int32_t jahrBis) {
    // A null extension is dropped here, so the query can dereference every stored pointer.
    if (erweiterung == nullptr) return;
    angebote.push_back({erweiterung, unterfallart, jahrVon, jahrBis});
}

std::vector<tag_erweiterung_typ> VobaPluginV1::providesUnterfallartUndVeranlagungszeitraum(
    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) const {
    std::vector<tag_erweiterung_typ> typen;
    for (auto const& angebot : angebote) {
        if (!angebot.bedient(unterfallart, zeitraum)) continue;
        tag_erweiterung_typ const typ = angebot.erweiterung->getTyp();
        // Two matching offers of one type give a single entry, placed where the first matched.
        if (std::find(typen.begin(), typen.end(), typ) == typen.end()) typen.push_back(typ);
    }
    return typen;
}
