// The text that log lines put before a result code; each including source
// unit builds its own copy.
#pragma once

#include "voba/common/VobaString.h"

namespace log4cxx {

static voba::VobaString const CONST_RETURN_CODE("\tReturncode = ");

}  // namespace log4cxx
