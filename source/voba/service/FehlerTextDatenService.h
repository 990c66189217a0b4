// The error-text service that a plug-in's error-text extension
// (VobaFTDatenServiceErweiterung) lends: the wording of the plug-in's
// findings. Plug-ins implement it; the library borrows it for one call and
// gives it back to the extension.
#pragma once

#include "voba/chk/PruefErgebnisId.h"
#include "voba/chk/RegelId.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "vobautil/Service.h"

namespace voba::service {

class FehlerTextDatenService : public Service {
public:
    ~FehlerTextDatenService() override;

    // The text of a finding; the rule and the finding come before the kind
    // of case and the period.
    virtual voba::VobaString getFehlerText(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                           Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) = 0;
};

}  // namespace voba::service
