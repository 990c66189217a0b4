// Conversions between the library's ISO-8859-15 texts and the UTF-8 texts of
// log4cxx.
#pragma once

#include "voba/common/VobaString.h"

#include <string>

namespace vobautil::detail {

std::string latin9ToUtf8(voba::VobaString const& text);
// Characters outside ISO-8859-15 and every malformed byte (overlong forms
// included) become '?'.
voba::VobaString utf8ToLatin9(std::string const& text);

}  // namespace vobautil::detail
