// The validation service that a plug-in's validation extension
// (VobaValidierungsServiceErweiterung) lends: the plug-in's own plausibility
// rules for the kinds of case and periods it serves. Plug-ins implement it;
// the master validation service borrows it for one check and gives it back
// to the extension. Plug-ins built apart from the library call it through
// its virtual slot, so its signature is part of the plug-in interface.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "vobautil/Service.h"

class PruefErgebnis;

namespace voba::data {
class VobaSteuerFallBase;
}

namespace voba::service {

class VobaMasterDatenService;
class VobaMasterValidierungsService;

class ValidierungsService : public Service {
public:
    ~ValidierungsService() override;

    // Checks the case as the kind of case and period given (they need not be
    // the case's own) and adds its findings to `ergebnis`; 0 when the case
    // passed. The two services are those the extension's dependencies ask
    // for, else null; they stay the library's.
    virtual int validate(voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                         Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis,
                         VobaMasterDatenService* masterDatenService,
                         VobaMasterValidierungsService* masterValidierungsService) = 0;
};

}  // namespace voba::service
