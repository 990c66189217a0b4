// A store over registered test field information (sales tax 2009) with its
// put results open to the test.
#pragma once

#include "FeldInfoAttrappe.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/SteuerFallFeldWerteMem.h"

#include <gtest/gtest.h>

#include <memory>

namespace voba::test {

class OffenerSpeicher : public SteuerFallFeldWerteMem {
public:
    using SteuerFallFeldWerteMem::doPut;
    using SteuerFallFeldWerteMem::SteuerFallFeldWerteMem;
};

inline SteuerFallId ustIdentitaet(std::int32_t jahr = 2009) {
    return SteuerFallId{SteuerId{"123", "", ""}, voba::unterfallarten::UST, Veranlagungszeitraum(jahr, "YYYY")};
}

class SpeicherTest : public ::testing::Test {
protected:
    SpeicherTest() {
        info.feldInfo.felder = {
            {"T", {'X', "ESt1A", false}}, {"N", {'N', "ESt1A", false}}, {"P", {'P', "N", true}},
            {"G", {'G', "KAP", false}},   {"D", {'D', nullptr, false}}, {"U", {'X', "Unbekannt", false}},
            {"AK", {'G', "KAP", false}},
        };
        speicher = std::make_unique<OffenerSpeicher>(ustIdentitaet());
    }

    static FeldSchluessel key(char const* id, std::uint32_t usb = 0, std::uint32_t lfNr = 1, std::uint32_t zeile = 1) {
        return FeldSchluessel(usb, id, lfNr, zeile);
    }

    FeldInfoAngebot info{voba::unterfallarten::UST, 2009};
    std::unique_ptr<OffenerSpeicher> speicher;
};

}  // namespace voba::test
