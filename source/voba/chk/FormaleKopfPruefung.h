// The header phase of the formal check: the header of a declaration (order
// number and tax office, admission lock, procedure of a corporation-tax case,
// test marker, data supplier, vendor, copyright), checked in that order up to
// the first fault. Part of the master validation service; it reads the case
// and changes nothing.
#pragma once

#include "voba/common/Veranlagungszeitraum.h"

#include <cstdint>

namespace voba::data {
class VobaErklSteuerFall;
}

namespace voba::service::impl {

// The finding id of the header's first fault, 0 when it has none.
// `zeitraum` is the period that the check runs for.
std::int32_t pruefeKopf(voba::data::VobaErklSteuerFall const& fall, Veranlagungszeitraum const& zeitraum);

}  // namespace voba::service::impl
