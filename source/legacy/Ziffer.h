// The decimal digits of the tax numbers and ids: only '0' to '9' count,
// whatever the locale says.
#pragma once

namespace vobabasis {

constexpr bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

}  // namespace vobabasis
