#include "voba/reference/FinanzamtListen.h"

#include "voba/reference/BufaNummer.h"
#include "voba/reference/FinanzamtData.h"

#include <cstdint>

namespace voba::finanzaemter {

_FAListe const* sucheEintrag(_FAListe const* liste, std::int32_t nummer, bool nurJ) {
    for (; liste->nummer != 0; ++liste) {
        if (static_cast<std::int32_t>(liste->nummer) == nummer && (!nurJ || liste->kennzeichen == 'J')) return liste;
    }
    return nullptr;
}

}  // namespace voba::finanzaemter

using voba::finanzaemter::sucheEintrag;

_FAListe const* getFATestList() { return voba::finanzaemter::getFATestList(); }

_FAListe const* getFALandList() { return voba::finanzaemter::getFALandList(); }

_FAListe const* getFASubList(int prefix) { return voba::finanzaemter::getFASubList(prefix); }

int checkTestFinanzamt(voba::VobaString& bufaNr) {
    auto const nummer = voba::finanzaemter::leseBufaNr(bufaNr);
    if (!nummer) return 0;
    return sucheEintrag(voba::finanzaemter::getFATestList(), *nummer, false) != nullptr ? 1 : 0;
}

voba::VobaString getFinanzamt(voba::VobaString const& bufaNr, bool nurJ) {
    auto const nummer = voba::finanzaemter::leseBufaNr(bufaNr);
    if (!nummer) return voba::VobaString();

    if (_FAListe const* test = sucheEintrag(voba::finanzaemter::getFATestList(), *nummer, nurJ)) {
        return voba::VobaString(test->name);
    }
    if (_FAListe const* landesListe = voba::finanzaemter::getFASubList(*nummer / 100)) {
        if (_FAListe const* eintrag = sucheEintrag(landesListe, *nummer, nurJ)) return voba::VobaString(eintrag->name);
    }
    return voba::VobaString();
}
