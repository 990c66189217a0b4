#include "vobautil/VobaSystemInformation.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string>

using voba::VobaString;

namespace {

// The value of a "KEY=value" line of /etc/os-release, without quotes.
VobaString osRelease(std::string const& key) {
    std::ifstream in("/etc/os-release");
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (zeile.compare(0, key.size() + 1, key + "=") != 0) continue;
        std::string wert = zeile.substr(key.size() + 1);
        if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front()) {
            wert = wert.substr(1, wert.size() - 2);
        }
        return VobaString(wert);
    }
    return VobaString();
}

}  // namespace

VobaSystemInformation::VobaSystemInformation() {
    utsname system {};
    struct sysinfo speicher {};
    if (uname(&system) != 0 || sysinfo(&speicher) != 0) return;
    status = 1;
    osType = OS_LINUX;
    productName = osRelease("NAME");
    if (productName.empty()) productName = system.sysname;
    version = osRelease("VERSION_ID");
    productSuffix = osRelease("VERSION_CODENAME");
    kernelVersion = system.release;
    build = system.version;
    architecture = system.machine;
    long const cpus = sysconf(_SC_NPROCESSORS_ONLN);
    processors = static_cast<std::uint16_t>(cpus < 0 ? 0 : (cpus > 65535 ? 65535 : cpus));
    std::int64_t const einheit = speicher.mem_unit;
    totalPhysical = static_cast<std::int64_t>(speicher.totalram) * einheit;
    freePhysical = static_cast<std::int64_t>(speicher.freeram) * einheit;
    totalPageFile = static_cast<std::int64_t>(speicher.totalswap) * einheit;
    freePageFile = static_cast<std::int64_t>(speicher.freeswap) * einheit;
}

VobaSystemInformation::~VobaSystemInformation() = default;

VobaString VobaSystemInformation::getOsTypeAsString() const {
    return osType == OS_LINUX ? VobaString("Linux") : VobaString("unbekannt");
}
