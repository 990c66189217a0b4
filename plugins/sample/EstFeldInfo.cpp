#include "EstFeldInfo.h"

#include "EstPlugin.h"
#include "voba/common/Latin9.h"
#include "voba/data/KennzahlMetaInformation.h"

#include <array>
#include <cstdint>

using namespace voba::literals;

namespace voba::plugin::est {

namespace {

struct Vordruck {
    char const* name;
    std::int16_t reihenfolge;
    std::uint32_t maxLfdNrVordruck;
    std::uint32_t maxUSB;
};

// The forms in their order.
constexpr std::array vordrucke = {
    Vordruck{"ESt1A", 1, 1, 0},
    Vordruck{"N", 2, 1, 2},
    Vordruck{"Kinder", 3, 20, 0},
    Vordruck{"Spenden", 4, 99, 0},
};

struct Feld {
    char const* feldkennung;
    char format;
    std::size_t vordruck;  // index in `vordrucke`
    std::int32_t maxLaenge;
    std::uint32_t maxMZI;
    bool hatFuehrende0;
    char const* kennzahl;
    char const* sachbereich;
};

// The fields the plug-in knows.
constexpr std::array felder = {
    Feld{"0100101", 'A', 0, 25, 1, false, "", "Steuerpflichtige Person"},
    Feld{"0100201", 'X', 0, 1, 1, false, "", "Zusammenveranlagung"},
    Feld{"0100401", 'D', 0, 10, 1, false, "", "Steuerpflichtige Person"},
    Feld{"0100601", 'N', 0, 5, 1, true, "", "Anschrift"},
    Feld{"0200201", 'S', 1, 12, 1, false, "110", "Einkünfte aus nichtselbständiger Arbeit"_latin9},
    Feld{"0500101", 'A', 2, 15, 1, false, "", "Angaben zu Kindern"},
    Feld{"0500401", 'K', 2, 2, 3, false, "", "Angaben zu Kindern"},
    Feld{"0500601", 'U', 2, 8, 1, false, "", "Angaben zu Kindern"},
    Feld{"0600101", 'A', 3, 40, 9999, false, "", "Spenden und Mitgliedsbeiträge"_latin9},
    Feld{"0600102", 'U', 3, 8, 9999, false, "", "Spenden und Mitgliedsbeiträge"_latin9},
};

Feld const* findeFeld(voba::VobaString const& feldkennung) {
    for (auto const& feld : felder) {
        if (feldkennung == feld.feldkennung) return &feld;
    }
    return nullptr;
}

voba::common::Formular formularAus(Vordruck const& vordruck) {
    return voba::common::Formular(Veranlagungszeitraum(jahr, "YYYY"), voba::unterfallarten::EST, vordruck.name,
                                  vordruck.reihenfolge, vordruck.maxLfdNrVordruck, vordruck.maxUSB);
}

}  // namespace

EstFeldInfo::~EstFeldInfo() = default;

bool EstFeldInfo::getFormat(Unterfallart const&, Veranlagungszeitraum const&, voba::VobaString const& feldkennung,
                            FeldFormat& format) {
    Feld const* feld = findeFeld(feldkennung);
    if (feld == nullptr) return false;
    format = FeldFormat(feld->format);
    return true;
}

bool EstFeldInfo::getKennzahlMetaInformationen(Unterfallart const&, Veranlagungszeitraum const& zeitraum,
                                               FeldSchluessel const& schluessel,
                                               voba::data::KennzahlMetaInformation& info) {
    Feld const* feld = findeFeld(schluessel.Feldkennung);
    if (feld == nullptr) return false;
    info.setVeranlagungszeitraum(zeitraum);
    info.setFeldName(feld->feldkennung);
    info.setLfdNrVordruck(schluessel.lfdNrVordruck);
    info.setZeilenindex(schluessel.mzi);
    info.setVordruckName(vordrucke[feld->vordruck].name);
    info.setFormat(FeldFormat(feld->format));
    info.setMaxLaenge(feld->maxLaenge);
    info.setMaxMZI(feld->maxMZI);
    info.setHatFuehrende0(feld->hatFuehrende0);
    info.setEingefKZ(voba::data::voba_eingef_kennzahl_t{});
    info.setKennzahl(feld->kennzahl);
    info.setSachbereich(feld->sachbereich);
    info.setUntersachbereich("");
    info.setSonderDruck("");
    return true;
}

bool EstFeldInfo::existertFeldkennung(Unterfallart const&, Veranlagungszeitraum const&,
                                      voba::VobaString const& feldkennung) {
    return findeFeld(feldkennung) != nullptr;
}

std::list<voba::common::Formular> EstFeldInfo::getFormularReihenfolge(Unterfallart const&,
                                                                      Veranlagungszeitraum const&) {
    std::list<voba::common::Formular> reihenfolge;
    for (auto const& vordruck : vordrucke) reihenfolge.push_back(formularAus(vordruck));
    return reihenfolge;
}

bool EstFeldInfo::getFormularZuFeldkennung(Unterfallart const&, Veranlagungszeitraum const&,
                                           voba::VobaString const& feldkennung, voba::common::Formular& formular) {
    Feld const* feld = findeFeld(feldkennung);
    if (feld == nullptr) return false;
    formular = formularAus(vordrucke[feld->vordruck]);
    return true;
}

}  // namespace voba::plugin::est
