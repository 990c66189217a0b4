#include "voba/reference/FinanzamtData.h"

namespace voba::finanzaemter {

void FinanzamtData::initialize() {}

FinanzamtData::Container const* FinanzamtData::getFinanzamtContainer() { return &finanzamtContainer; }

_FAListe const* getFATestList() { return ListOfTestfinanzaemter; }

_FAListe const* getFALandList() { return ListOfLand; }

_FAListe const* getFASubList(int prefix) {
    for (LandesListe const* landesListe = landesListen; landesListe->prefix != 0; ++landesListe) {
        if (landesListe->prefix == prefix) return landesListe->liste;
    }
    return nullptr;
}

}  // namespace voba::finanzaemter
