// Field information for the check tests, offered in-process for a kind of
// case and year while an offer lives: per field id its format letter, its
// form's limits and its metadata. Unknown ids get no answer. Ids can be
// made known to one question and unknown to the other, to reach each branch
// of the formal check.
#pragma once

#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Formular.h"
#include "voba/data/KennzahlMetaInformation.h"
#include "voba/service/FeldInfoDatenService.h"

#include <cstdint>
#include <map>

namespace voba::test {

class PruefFeldInfo : public voba::service::FeldInfoDatenService {
public:
    struct Feld {
        char format = 'A';
        std::uint32_t maxLfdNrVordruck = 99;
        std::uint32_t maxUSB = 0;
        std::int32_t maxLaenge = 0;
        std::uint32_t maxMZI = 99;
        std::int32_t eingefKZ = 0;
        bool hatFuehrende0 = false;
        bool hatMetadaten = true;  // false: getKennzahlMetaInformationen answers false
        bool existiert = true;     // false: existertFeldkennung answers false
        bool hatFormular = true;   // false: getFormularZuFeldkennung fills nothing
    };

    bool getFormat(Unterfallart const&, Veranlagungszeitraum const&, voba::VobaString const& feldkennung,
                   FeldFormat& format) override {
        Feld const* feld = finde(feldkennung);
        if (feld == nullptr) return false;
        format = FeldFormat(feld->format);
        return true;
    }
    bool getKennzahlMetaInformationen(Unterfallart const&, Veranlagungszeitraum const&,
                                      FeldSchluessel const& schluessel,
                                      voba::data::KennzahlMetaInformation& info) override {
        Feld const* feld = finde(schluessel.Feldkennung);
        if (feld == nullptr || !feld->hatMetadaten) return false;
        info.setFormat(FeldFormat(feld->format));
        info.setMaxLaenge(feld->maxLaenge);
        info.setMaxMZI(feld->maxMZI);
        info.setEingefKZ(static_cast<voba::data::voba_eingef_kennzahl_t>(feld->eingefKZ));
        info.setHatFuehrende0(feld->hatFuehrende0);
        return true;
    }
    bool existertFeldkennung(Unterfallart const&, Veranlagungszeitraum const&,
                             voba::VobaString const& feldkennung) override {
        Feld const* feld = finde(feldkennung);
        return feld != nullptr && feld->existiert;
    }
    std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const&, Veranlagungszeitraum const&) override {
        return {};
    }
    bool getFormularZuFeldkennung(Unterfallart const& art, Veranlagungszeitraum const& zeitraum,
                                  voba::VobaString const& feldkennung, voba::common::Formular& formular) override {
        Feld const* feld = finde(feldkennung);
        if (feld == nullptr || !feld->hatFormular) return false;
        formular = voba::common::Formular(zeitraum, art, "Test", 1, feld->maxLfdNrVordruck, feld->maxUSB);
        return true;
    }

    std::map<voba::VobaString, Feld> felder;

private:
    Feld const* finde(voba::VobaString const& feldkennung) const {
        auto const feld = felder.find(feldkennung);
        return feld == felder.end() ? nullptr : &feld->second;
    }
};

// The field information offered for a kind of case and year while it lives.
class PruefFeldInfoAngebot {
public:
    PruefFeldInfoAngebot(Unterfallart const& art, std::int32_t jahr) : angebot(&erweiterung, art, jahr, jahr) {}
    PruefFeldInfoAngebot(PruefFeldInfoAngebot const&) = delete;
    PruefFeldInfoAngebot& operator=(PruefFeldInfoAngebot const&) = delete;

    PruefFeldInfo feldInfo;
    ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> erweiterung{&feldInfo};

private:
    Angebot angebot;
};

}  // namespace voba::test
