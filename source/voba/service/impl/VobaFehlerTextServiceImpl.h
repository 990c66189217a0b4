// The error-text service over the plug-ins: each call finds the error-text
// extension of the pair anew, borrows its service for the call and gives it
// back before returning. It keeps nothing between calls.
#pragma once

#include "voba/service/VobaFehlerTextDatenService.h"

namespace voba::service::impl {

class VobaFehlerTextServiceImpl : public VobaFehlerTextDatenService {
public:
    VobaFehlerTextServiceImpl();
    ~VobaFehlerTextServiceImpl() override;

    bool getFehlerText(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum, RegelId const& regelId,
                       PruefErgebnisId const& pruefErgebnisId, voba::VobaString& text) override;
};

}  // namespace voba::service::impl
