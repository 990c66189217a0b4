// The one road of a line into the user's log: the logger's vobaLog with the
// library's level and number 99. Without a logger nothing is written; the
// user's log has no level of its own to test.
#pragma once

#include "voba/common/VobaString.h"
#include "vobautil/Logger.h"

namespace voba::common {

inline constexpr short VOBA_LOG_LEVEL = 99;
inline constexpr int VOBA_LOG_NUMMER = 99;

inline void vobaLogZeile(log4cxx::Log4cxx* logger, voba::VobaString const& text,
                         voba::VobaString const& text2 = voba::VobaString()) {
    if (logger != nullptr) logger->vobaLog(text, VOBA_LOG_LEVEL, text2, VOBA_LOG_NUMMER);
}

}  // namespace voba::common
