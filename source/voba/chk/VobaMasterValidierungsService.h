// The entry point of a check of a tax case, service 0 of the service
// factory. The factory's registry owns the one object; callers never delete it.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "vobautil/Service.h"

#include <list>
#include <set>

class PruefErgebnis;

namespace voba::data {
class VobaSteuerFallBase;
}

namespace voba::service {

class VobaMasterValidierungsService : public Service {
public:
    ~VobaMasterValidierungsService() override;

    virtual bool istCheckUnterstuetzt(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) = 0;
    virtual std::set<Unterfallart> getUnterstuetzteUnterfallarten() = 0;
    virtual std::list<Veranlagungszeitraum> getUnterstuetzteVeranlagungszeitraeume(Unterfallart const& unterfallart) = 0;
    // The result code of the check; the findings go into `ergebnis`. The
    // formal check, which runs where the pair's validation extension asks
    // for it (`Bedingung::FORMALE_PRUEFUNG`), reads a declaration's header:
    // for a case that is no declaration (a registration-type case,
    // `STEUERFALL_ANMELDUNG`) it raises `std::bad_cast`, which reaches the
    // caller, and adds nothing to `ergebnis`.
    virtual int validate(voba::data::VobaSteuerFallBase& fall, PruefErgebnis& ergebnis) = 0;
    virtual int validate(voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                         Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis) = 0;
};

}  // namespace voba::service
