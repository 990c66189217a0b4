#include "voba/service/impl/VobaFehlerTextServiceImpl.h"

#include "voba/service/FehlerTextDatenService.h"
#include "vobaplugin/GeliehenerService.h"
#include "vobaplugin/VobaErweiterungsManager.h"

namespace voba::service::impl {

VobaFehlerTextServiceImpl::VobaFehlerTextServiceImpl() = default;

VobaFehlerTextServiceImpl::~VobaFehlerTextServiceImpl() = default;

bool VobaFehlerTextServiceImpl::getFehlerText(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                              RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                              voba::VobaString& text) {
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    if (manager == nullptr) return false;
    VobaFTDatenServiceErweiterung* erweiterung = manager->findeFehlertextDatenServiceErweiterung(unterfallart, zeitraum);
    if (erweiterung == nullptr) return false;

    GeliehenerService<FehlerTextDatenService> const service(erweiterung);
    if (service.get() == nullptr) return false;
    text = service.get()->getFehlerText(regelId, pruefErgebnisId, unterfallart, zeitraum);
    return true;
}

}  // namespace voba::service::impl
