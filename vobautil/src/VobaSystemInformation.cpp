#include "vobautil/VobaSystemInformation.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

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
    fakten.status = 1;
    fakten.osType = OS_LINUX;
    fakten.productName = osRelease("NAME");
    if (fakten.productName.empty()) fakten.productName = system.sysname;
    fakten.version = osRelease("VERSION_ID");
    fakten.productSuffix = osRelease("VERSION_CODENAME");
    fakten.kernelVersion = system.release;
    fakten.build = system.version;
    fakten.architecture = system.machine;
    long const cpus = sysconf(_SC_NPROCESSORS_ONLN);
    fakten.processors = static_cast<std::uint16_t>(cpus < 0 ? 0 : (cpus > 65535 ? 65535 : cpus));
    std::int64_t const einheit = speicher.mem_unit;
    fakten.totalPhysical = static_cast<std::int64_t>(speicher.totalram) * einheit;
    fakten.freePhysical = static_cast<std::int64_t>(speicher.freeram) * einheit;
    fakten.totalPageFile = static_cast<std::int64_t>(speicher.totalswap) * einheit;
    fakten.freePageFile = static_cast<std::int64_t>(speicher.freeswap) * einheit;
}

VobaSystemInformation::VobaSystemInformation(Fakten fakten) : fakten(std::move(fakten)) {}

VobaSystemInformation::~VobaSystemInformation() = default;

VobaString VobaSystemInformation::getOsTypeAsString() const {
    return fakten.osType == OS_LINUX ? VobaString("Linux") : VobaString("unbekannt");
}
