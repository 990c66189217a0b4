// The shared constants as another source unit holds them.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/VobaString.h"

namespace andere_einheit {

Unterfallart const& ustva();
voba::VobaString const& returnCode();

}  // namespace andere_einheit
