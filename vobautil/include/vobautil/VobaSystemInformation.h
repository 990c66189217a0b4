// Facts on the machine for the system check: operating system, platform and
// memory, gathered once when the object is made. Memory figures are bytes.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

class VobaSystemInformation {
public:
    // Operating-system type codes: 0 unknown, 1 Linux.
    static constexpr std::int32_t OS_UNBEKANNT = 0;
    static constexpr std::int32_t OS_LINUX = 1;

    VobaSystemInformation();
    VobaSystemInformation(VobaSystemInformation const&) = delete;
    VobaSystemInformation& operator=(VobaSystemInformation const&) = delete;
    virtual ~VobaSystemInformation();

    // 1 when the facts were gathered, else 0 and every fact empty or 0.
    std::int32_t getStatus() const { return status; }
    std::int32_t getOsType() const { return osType; }
    // "Linux", or "unbekannt" for an unknown type.
    voba::VobaString getOsTypeAsString() const;
    // The distribution's name and version ("/etc/os-release"), else the system's name.
    voba::VobaString const& getProductName() const { return productName; }
    voba::VobaString const& getProductSuffix() const { return productSuffix; }
    voba::VobaString const& getVersion() const { return version; }
    // The kernel release and the kernel's build text.
    voba::VobaString const& getKernelVersion() const { return kernelVersion; }
    voba::VobaString const& getBuild() const { return build; }
    // Always empty on Linux.
    voba::VobaString const& getServicePack() const { return servicePack; }
    voba::VobaString const& getArchitecture() const { return architecture; }
    std::uint16_t getNumberOfProcessors() const { return processors; }
    std::int64_t getTotalPhysicalMemory() const { return totalPhysical; }
    std::int64_t getFreePhysicalMemory() const { return freePhysical; }
    // The swap space stands for the page file.
    std::int64_t getTotalPageFile() const { return totalPageFile; }
    std::int64_t getFreePageFile() const { return freePageFile; }

private:
    std::int32_t status = 0;
    std::int32_t osType = OS_UNBEKANNT;
    voba::VobaString productName;
    voba::VobaString productSuffix;
    voba::VobaString version;
    voba::VobaString kernelVersion;
    voba::VobaString build;
    voba::VobaString servicePack;
    voba::VobaString architecture;
    std::uint16_t processors = 0;
    std::int64_t totalPhysical = 0;
    std::int64_t freePhysical = 0;
    std::int64_t totalPageFile = 0;
    std::int64_t freePageFile = 0;
};
