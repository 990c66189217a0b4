// The field phase of the formal check: every field value of a case against
// the field information of a kind of case and period. Findings go into the
// check result as errors of rule 1 without a text, each on the value's key.
// Part of the master validation service; it borrows the case and the
// result, and the field information it makes lives only for the call.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"

class PruefErgebnis;

namespace log4cxx {
class Log4cxx;
}

namespace voba::data {
class VobaSteuerFallBase;
}

namespace voba::service::impl {

// 0 when no finding counts against the case, 1 when one does, 3 when there
// is no field information for the pair (then no value is looked at). The
// lines for the user's log go to `logger`, which may be null.
int pruefeFeldwerte(log4cxx::Log4cxx* logger, voba::data::VobaSteuerFallBase const& fall,
                    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis);

}  // namespace voba::service::impl
