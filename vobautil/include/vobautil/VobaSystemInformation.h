// Facts on the machine for the system check: operating system, platform and
// memory, gathered once when the object is made, or taken as a caller
// gathered them (the facts of another machine). Memory figures are bytes.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

class VobaSystemInformation {
public:
    // Operating-system type codes: 0 unknown, 1 Linux.
    static constexpr std::int32_t OS_UNBEKANNT = 0;
    static constexpr std::int32_t OS_LINUX = 1;

    // The facts as the object holds them.
    struct Fakten {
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

    // The facts of this machine.
    VobaSystemInformation();
    explicit VobaSystemInformation(Fakten fakten);
    VobaSystemInformation(VobaSystemInformation const&) = delete;
    VobaSystemInformation& operator=(VobaSystemInformation const&) = delete;
    virtual ~VobaSystemInformation();

    // 1 when the facts were gathered, else 0 and every fact empty or 0.
    std::int32_t getStatus() const { return fakten.status; }
    std::int32_t getOsType() const { return fakten.osType; }
    // "Linux", or "unbekannt" for an unknown type.
    voba::VobaString getOsTypeAsString() const;
    // The distribution's name and version ("/etc/os-release"), else the system's name.
    voba::VobaString const& getProductName() const { return fakten.productName; }
    voba::VobaString const& getProductSuffix() const { return fakten.productSuffix; }
    voba::VobaString const& getVersion() const { return fakten.version; }
    // The kernel release and the kernel's build text.
    voba::VobaString const& getKernelVersion() const { return fakten.kernelVersion; }
    voba::VobaString const& getBuild() const { return fakten.build; }
    // Always empty on Linux.
    voba::VobaString const& getServicePack() const { return fakten.servicePack; }
    voba::VobaString const& getArchitecture() const { return fakten.architecture; }
    std::uint16_t getNumberOfProcessors() const { return fakten.processors; }
    std::int64_t getTotalPhysicalMemory() const { return fakten.totalPhysical; }
    std::int64_t getFreePhysicalMemory() const { return fakten.freePhysical; }
    // The swap space stands for the page file.
    std::int64_t getTotalPageFile() const { return fakten.totalPageFile; }
    std::int64_t getFreePageFile() const { return fakten.freePageFile; }

private:
    Fakten fakten;
};
