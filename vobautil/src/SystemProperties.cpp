#include "vobautil/SystemProperties.h"

#include <cstdlib>
#include <filesystem>

using voba::VobaString;

namespace {

VobaString environment(char const* name) {
    char const* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? VobaString(value) : VobaString();
}

}  // namespace

VobaString getSystemPropertyVobaHome() {
    VobaString home = environment("VOBA_HOME");
    if (!home.empty()) return home;
    std::error_code error;
    auto const current = std::filesystem::current_path(error);
    return error ? VobaString(".") : VobaString(current.string());
}

VobaString getSystemPropertyLogHome() {
    VobaString logHome = environment("VOBA_LOG_HOME");
    return logHome.empty() ? getSystemPropertyVobaHome() : logHome;
}

VobaString getSystemPropertyTempHome() {
    VobaString temp = environment("TMPDIR");
    return temp.empty() ? VobaString("/tmp") : temp;
}
