#include "voba/basis/DatenartUnterstuetzung.h"

#include "voba/print/VobaPrintXMLService.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobaplugin/VobaErweiterungsManager.h"

namespace voba {

bool istDatenartUnterstuetzt(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) {
    VobaErweiterungsManager const* manager = VobaErweiterungsManager::getInstanz();
    if (manager == nullptr) return false;
    bool const validierung = manager->istUnterfallartUndJahrUnterstuetzt(ERWEITERUNG_VALIDIERUNG, unterfallart, zeitraum);
    bool const feldInfo = manager->istUnterfallartUndJahrUnterstuetzt(ERWEITERUNG_FELDINFO, unterfallart, zeitraum);
    VobaPrintXMLService* service = voba::service::getPrintXMLService();
    if (service == nullptr) return false;
    VobaString vorlage;
    bool const druckbar = service->getPrintXML(unterfallart, zeitraum, vorlage);
    return validierung && feldInfo && druckbar;
}

}  // namespace voba
