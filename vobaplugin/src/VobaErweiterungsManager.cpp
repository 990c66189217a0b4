/*
 * Keeps the offers in one vector in the order they arrive and answers each lookup with a
 * front-to-back scan, so the first match wins. The tax-office extension sits outside that vector
 * in a single slot with its own overload and getter. Plug-in callbacks feed and clear both places
 * through the same registriere and entferne that direct callers use. The scans call getTyp on the
 * stored pointers, so an extension must be taken out before it is destroyed.
 */
#include "vobaplugin/VobaErweiterungsManager.h"

#include "vobaplugin/VobaPlugin.h"
#include "vobaplugin/VobaPluginManager.h"

#include <algorithm>

namespace {

VobaErweiterungsManager* instanz = nullptr;

}  // namespace

VobaErweiterungsManager* VobaErweiterungsManager::getInstanz() {
    if (instanz == nullptr) {
        // Never deleted: lent services may be given back while the process
        // ends. The pointer is set before the installed plug-ins are loaded,
        // since their offers come here.
        instanz = new VobaErweiterungsManager();
        VobaPluginManager::getInstanz(nullptr);
    }
    return instanz;
}

void VobaErweiterungsManager::registriere(VobaServiceErweiterung* erweiterung, Unterfallart const& unterfallart,
                                          std::int32_t jahrVon, std::int32_t jahrBis) {
    // The scans dereference each stored pointer without a check, so null must not enter the list.
    if (erweiterung == nullptr) return;
    angebote.push_back({erweiterung, unterfallart, jahrVon, jahrBis});
}

// Null empties the slot. A replaced extension is not remembered and does not come back when its
// successor is taken out.
void VobaErweiterungsManager::registriere(VobaFADatenServiceErweiterung* erweiterung) { finanzamtsDaten = erweiterung; }

void VobaErweiterungsManager::entferne(VobaServiceErweiterung const* erweiterung) {
    std::erase_if(angebote,
                  [erweiterung](ErweiterungsAngebot const& angebot) { return angebot.erweiterung == erweiterung; });
    // Taking out an extension that a later one has already replaced leaves the later one in place.
    if (finanzamtsDaten == erweiterung) finanzamtsDaten = nullptr;
}

VobaServiceErweiterung* VobaErweiterungsManager::finde(tag_erweiterung_typ typ, Unterfallart const& unterfallart,
                                                       Veranlagungszeitraum const& zeitraum) const {
    for (auto const& angebot : angebote) {
        // With offers for 2019 to 2021 and then 2021 to 2023 of the same kind and case, 2021
        // yields the first and 2022 the second.
        if (angebot.erweiterung->getTyp() == typ && angebot.bedient(unterfallart, zeitraum)) return angebot.erweiterung;
    }
    return nullptr;
}

VobaFeldInfoDatenServiceErweiterung* VobaErweiterungsManager::findeFeldInfoDatenServiceErweiterung(
    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) const {
    // The cast also passes on the null that finde returns when nothing matches.
    return dynamic_cast<VobaFeldInfoDatenServiceErweiterung*>(finde(ERWEITERUNG_FELDINFO, unterfallart, zeitraum));
}

VobaFTDatenServiceErweiterung* VobaErweiterungsManager::findeFehlertextDatenServiceErweiterung(
    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) const {
    return dynamic_cast<VobaFTDatenServiceErweiterung*>(finde(ERWEITERUNG_FEHLERTEXT, unterfallart, zeitraum));
}

VobaValidierungsServiceErweiterung* VobaErweiterungsManager::findeValidierungsServiceErweiterung(
    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) const {
    return dynamic_cast<VobaValidierungsServiceErweiterung*>(finde(ERWEITERUNG_VALIDIERUNG, unterfallart, zeitraum));
}

VobaFADatenServiceErweiterung* VobaErweiterungsManager::findeFADatenServiceErweiterung() const {
    return finanzamtsDaten;
}

bool VobaErweiterungsManager::istUnterfallartUndJahrUnterstuetzt(tag_erweiterung_typ const& typ,
                                                                  Unterfallart const& unterfallart,
                                                                  Veranlagungszeitraum const& zeitraum) const {
    return finde(typ, unterfallart, zeitraum) != nullptr;
}

std::vector<Unterfallart> VobaErweiterungsManager::getUnterfallarten(tag_erweiterung_typ const& typ) const {
    std::vector<Unterfallart> result;
    for (auto const& angebot : angebote) {
        if (angebot.erweiterung->getTyp() != typ) continue;
        // An extension offered for several ranges of years has one entry per range, yet its kind
        // of case is listed once.
        bool const bekannt = std::any_of(result.begin(), result.end(), [&](Unterfallart const& vorhanden) {
            return vorhanden.compare(angebot.unterfallart) == 0;
        });
        if (!bekannt) result.push_back(angebot.unterfallart);
    }
    return result;
}

void VobaErweiterungsManager::pluginRegistriert(VobaPlugin& plugin) {
    auto* v1 = dynamic_cast<VobaPluginV1*>(&plugin);
    if (v1 == nullptr) return;
    for (auto const& angebot : v1->getAngebote()) {
        // Offers hold the base pointer, which would select the list overload; the cast finds the
        // tax-office extension so that it reaches its slot.
        if (auto* finanzamt = dynamic_cast<VobaFADatenServiceErweiterung*>(angebot.erweiterung)) {
            registriere(finanzamt);
        } else {
            registriere(angebot.erweiterung, angebot.unterfallart, angebot.jahrVon, angebot.jahrBis);
        }
    }
}

void VobaErweiterungsManager::pluginEntfernt(VobaPlugin& plugin) {
    auto* v1 = dynamic_cast<VobaPluginV1*>(&plugin);
    if (v1 == nullptr) return;
    // The first pass removes every offer of an extension, including those registered directly;
    // further passes for the same extension find nothing.
    for (auto const& angebot : v1->getAngebote()) entferne(angebot.erweiterung);
}
