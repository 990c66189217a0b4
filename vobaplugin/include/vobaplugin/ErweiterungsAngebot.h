// One offer of a service extension for a kind of case and the years from
// jahrVon to jahrBis, both included; kept by plug-ins and by the extension
// manager. The offer does not own the extension.
#pragma once

#include "vobaplugin/VobaServiceErweiterung.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"

#include <cstdint>

struct ErweiterungsAngebot {
    VobaServiceErweiterung* erweiterung;
    Unterfallart unterfallart;
    std::int32_t jahrVon;
    std::int32_t jahrBis;

    // Whether the offer serves the pair; never for an undefined period.
    bool bedient(Unterfallart const& art, Veranlagungszeitraum const& zeitraum) const {
        return !zeitraum.isUndefiniert() && unterfallart.compare(art) == 0 && zeitraum.getJahr() >= jahrVon &&
               zeitraum.getJahr() <= jahrBis;
    }
};
