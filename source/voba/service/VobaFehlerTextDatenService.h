// The error-text service, service 3 of the service factory: the wording of
// a finding of a check, for the kind of case and period of the case. The
// factory's registry owns the one object; callers never delete it.
#pragma once

#include "voba/chk/PruefErgebnisId.h"
#include "voba/chk/RegelId.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "vobautil/Service.h"

namespace voba::service {

class VobaFehlerTextDatenService : public Service {
public:
    ~VobaFehlerTextDatenService() override;

    // True with the text in `text` (an empty text too); false, `text`
    // untouched, when no plug-in has a text for the pair.
    virtual bool getFehlerText(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                               RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                               voba::VobaString& text) = 0;
};

}  // namespace voba::service
