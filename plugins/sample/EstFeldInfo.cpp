#include "EstFeldInfo.h"

#include "EstPlugin.h"
#include "voba/common/Latin9.h"
#include "voba/data/KennzahlMetaInformation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <string>
#include <vector>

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

constexpr std::size_t laengeFeldkennung = 7;
static_assert(std::all_of(felder.begin(), felder.end(), [](Feld const& feld) {
    return std::char_traits<char>::length(feld.feldkennung) == laengeFeldkennung;
}));

// An id of seven characters with its closing NUL as one number of eight bytes.
std::uint64_t alsZahl(char const* feldkennung) {
    std::uint64_t zahl;
    std::memcpy(&zahl, feldkennung, sizeof zahl);
    return zahl;
}

// Every id the plug-in knows has seven characters, so a search compares one
// number of eight bytes (the id and its NUL) with the known ids' numbers.
// They lie in a table of 32 slots, each at the slot its number's hash gives
// or the next free one after it.
constexpr std::size_t anzahlPlaetze = 32;
static_assert(felder.size() < anzahlPlaetze);

std::size_t platzVon(std::uint64_t zahl) {
    return static_cast<std::size_t>((zahl * 0x9E3779B97F4A7C15ULL) >> 59);
}

Feld const* findeFeld(voba::VobaString const& feldkennung) {
    struct Platz {
        std::uint64_t zahl;
        Feld const* feld;
    };
    static std::array<Platz, anzahlPlaetze> const plaetze = [] {
        std::array<Platz, anzahlPlaetze> tabelle{};
        for (Feld const& feld : felder) {
            std::uint64_t const zahl = alsZahl(feld.feldkennung);
            std::size_t platz = platzVon(zahl);
            while (tabelle[platz].feld != nullptr) platz = (platz + 1) % anzahlPlaetze;
            tabelle[platz] = {zahl, &feld};
        }
        return tabelle;
    }();
    if (feldkennung.size() != laengeFeldkennung) return nullptr;
    std::uint64_t const gesucht = alsZahl(feldkennung.c_str());
    for (std::size_t platz = platzVon(gesucht); plaetze[platz].feld != nullptr; platz = (platz + 1) % anzahlPlaetze) {
        if (plaetze[platz].zahl == gesucht) return plaetze[platz].feld;
    }
    return nullptr;
}

// The descriptors of the forms, in the order of `vordrucke`, made once.
std::vector<voba::common::Formular> const& formulare() {
    static std::vector<voba::common::Formular> const alle = [] {
        std::vector<voba::common::Formular> descriptoren;
        for (auto const& vordruck : vordrucke) {
            descriptoren.emplace_back(Veranlagungszeitraum(jahr, "YYYY"), voba::unterfallarten::EST, vordruck.name,
                                      vordruck.reihenfolge, vordruck.maxLfdNrVordruck, vordruck.maxUSB);
        }
        return descriptoren;
    }();
    return alle;
}

// The metadata of each field as far as they do not depend on the key, in
// the order of `felder`, made once: the validation asks for them per value.
std::vector<voba::data::KennzahlMetaInformation> const& metadaten() {
    static std::vector<voba::data::KennzahlMetaInformation> const alle = [] {
        std::vector<voba::data::KennzahlMetaInformation> vorlagen(felder.size());
        for (std::size_t i = 0; i < felder.size(); ++i) {
            Feld const& feld = felder[i];
            voba::data::KennzahlMetaInformation& info = vorlagen[i];
            info.setFeldName(feld.feldkennung);
            info.setVordruckName(vordrucke[feld.vordruck].name);
            info.setFormat(FeldFormat(feld.format));
            info.setMaxLaenge(feld.maxLaenge);
            info.setMaxMZI(feld.maxMZI);
            info.setHatFuehrende0(feld.hatFuehrende0);
            info.setEingefKZ(voba::data::voba_eingef_kennzahl_t{});
            info.setKennzahl(feld.kennzahl);
            info.setSachbereich(feld.sachbereich);
            info.setUntersachbereich("");
            info.setSonderDruck("");
        }
        return vorlagen;
    }();
    return alle;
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
    info = metadaten()[static_cast<std::size_t>(feld - felder.data())];
    info.setVeranlagungszeitraum(zeitraum);
    info.setLfdNrVordruck(schluessel.lfdNrVordruck);
    info.setZeilenindex(schluessel.mzi);
    return true;
}

bool EstFeldInfo::existertFeldkennung(Unterfallart const&, Veranlagungszeitraum const&,
                                      voba::VobaString const& feldkennung) {
    return findeFeld(feldkennung) != nullptr;
}

std::list<voba::common::Formular> EstFeldInfo::getFormularReihenfolge(Unterfallart const&,
                                                                      Veranlagungszeitraum const&) {
    return {formulare().begin(), formulare().end()};
}

bool EstFeldInfo::getFormularZuFeldkennung(Unterfallart const&, Veranlagungszeitraum const&,
                                           voba::VobaString const& feldkennung, voba::common::Formular& formular) {
    Feld const* feld = findeFeld(feldkennung);
    if (feld == nullptr) return false;
    formular = formulare()[feld->vordruck];
    return true;
}

}  // namespace voba::plugin::est
