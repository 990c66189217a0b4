#include "OtherUnit.h"

#include "voba/common/ReturnCode.h"
#include "voba/common/Unterfallarten.h"

namespace andere_einheit {

Unterfallart const& ustva() { return voba::unterfallarten::USTVA; }
voba::VobaString const& returnCode() { return log4cxx::CONST_RETURN_CODE; }

}  // namespace andere_einheit
