// A version of four numbers, written "1.2.3.4": the product version of the
// client and the versions of its components and print templates. A value
// type; copies are independent values.
#pragma once

#include "voba/common/VobaString.h"

#include <array>
#include <cstdint>

class VobaVersion {
public:
    // 0.0.0.0.
    VobaVersion();
    // The parts of a text "a.b.c.d" (splitVersionInfo); a missing part or one
    // that is no number counts as 0, a negative one as 0.
    explicit VobaVersion(voba::VobaString const& text);
    VobaVersion(VobaVersion const& other);
    VobaVersion& operator=(VobaVersion const& other);
    virtual ~VobaVersion();

    // The product version of the installed client, as a new object that the
    // caller deletes.
    static VobaVersion* getProduktVersion();

    // The number at index 0 to 3, the most significant first; 0 for any other index.
    std::int32_t getTeil(int index) const;

    // The four parts joined by '.'.
    voba::VobaString toString() const;

    bool operator==(VobaVersion const& other) const { return teile == other.teile; }
    bool operator<(VobaVersion const& other) const { return teile < other.teile; }

private:
    std::array<std::int32_t, 4> teile {};
};

// The version of a shared library file. A bare name is looked up in the home
// directory (getSystemPropertyVobaHome). Linux libraries carry their version
// in the name of the file that their links lead to ("libx.so.1.2.3"); that
// version, as VobaVersion writes it, becomes both the product and the file
// version. False, with the two texts unchanged, when the file is missing or
// its name carries no version.
bool getSharedLibVersionInfo(voba::VobaString const& datei, voba::VobaString& produktVersion,
                             voba::VobaString& dateiVersion);
