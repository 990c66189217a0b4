/*
 * Builds tax-office values from a number or its text; neither constructor checks that the office
 * exists, yet both clear `leer`.
 */
#include "voba/common/Finanzamt.h"

#include "vobautil/StringUtil.h"

namespace voba::common {

Finanzamt::Finanzamt() = default;

Finanzamt::Finanzamt(voba::VobaString const& bufaNr) : bufaNr(string2Int(bufaNr)), leer(false) {}

Finanzamt::Finanzamt(std::int32_t const& bufaNr) : bufaNr(bufaNr), leer(false) {}

Finanzamt::~Finanzamt() = default;

int Finanzamt::loadFinanzamt() { return 1; }

}  // namespace voba::common
