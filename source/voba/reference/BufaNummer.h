// Reading a tax-office number from a text, as the lookups over the built-in
// table and lists do.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>
#include <optional>

namespace voba::finanzaemter {

// The number at the start of the text, read as the C library's atoi reads
// it: leading white space skipped, an optional sign, then decimal digits up
// to the first other character; 0 when there are no digits. A number outside
// the signed 32-bit range gives no value (it names no office), where atoi
// would wrap it onto another number.
std::optional<std::int32_t> leseBufaNr(voba::VobaString const& text);

}  // namespace voba::finanzaemter
