// The lines that the master validation service and its formal check write
// for the user's log: each goes out through vobaLog under the name of the
// service, with level 99. The logger belongs to the utility library and may
// be null, which writes nothing.
#pragma once

#include "voba/common/VobaString.h"
#include "vobautil/Logger.h"

namespace voba::service::impl {

inline constexpr short benutzerLogLevel = 99;
inline constexpr int benutzerLogNummer = 99;

inline void benutzerLog(log4cxx::Log4cxx* logger, voba::VobaString const& text, int nummer = benutzerLogNummer) {
    if (logger != nullptr) logger->vobaLog("VobaMasterValidierungsService", benutzerLogLevel, text, nummer);
}

}  // namespace voba::service::impl
