// The registration-type case: a tax case with a registration type. A case of
// kind STEUERFALL_ANMELDUNG always implements it.
#pragma once

#include "voba/data/VobaSteuerFallBase.h"

namespace voba::data::anmst {

// The registration type. The library keeps the value it is given and names
// none; any int converts to it. A new case has 0.
enum voba_anmeldetyp_t : int {};

class VobaAnmeldeSteuerFall : public VobaSteuerFallBase {
public:
    virtual voba_anmeldetyp_t getAnmeldeTyp() const = 0;
    virtual void setAnmeldeTyp(voba_anmeldetyp_t anmeldeTyp) = 0;

protected:
    using VobaSteuerFallBase::VobaSteuerFallBase;
};

}  // namespace voba::data::anmst
