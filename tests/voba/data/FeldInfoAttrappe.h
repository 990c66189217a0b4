// Field information for store tests, registered in-process for a kind of
// case and year: per field id a format letter and the form that holds it
// (with or without USB numbers); unknown ids get no answer. Counts the
// questions it is asked.
#pragma once

#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Formular.h"
#include "voba/service/FeldInfoDatenService.h"

#include <map>
#include <memory>

namespace voba::test {

class FeldInfoAttrappe : public voba::service::FeldInfoDatenService {
public:
    struct Feld {
        char format;
        char const* vordruck;  // null: the form is not known
        bool usb;
    };

    bool getFormat(Unterfallart const&, Veranlagungszeitraum const&, voba::VobaString const& feldkennung,
                   FeldFormat& format) override {
        ++formatFragen;
        auto const feld = felder.find(feldkennung);
        if (feld == felder.end()) return false;
        format = FeldFormat(feld->second.format);
        return true;
    }
    bool getKennzahlMetaInformationen(Unterfallart const&, Veranlagungszeitraum const&, FeldSchluessel const&,
                                      voba::data::KennzahlMetaInformation&) override {
        return false;
    }
    bool existertFeldkennung(Unterfallart const&, Veranlagungszeitraum const&,
                             voba::VobaString const& feldkennung) override {
        return felder.count(feldkennung) != 0;
    }
    std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const&, Veranlagungszeitraum const&) override {
        return {};
    }
    bool getFormularZuFeldkennung(Unterfallart const& art, Veranlagungszeitraum const& zeitraum,
                                  voba::VobaString const& feldkennung, voba::common::Formular& formular) override {
        ++formularFragen;
        auto const feld = felder.find(feldkennung);
        if (feld == felder.end() || feld->second.vordruck == nullptr) return false;
        formular = voba::common::Formular(zeitraum, art, feld->second.vordruck, 1, 99, feld->second.usb ? 5 : 0);
        return true;
    }

    std::map<voba::VobaString, Feld> felder;
    int formatFragen = 0;
    int formularFragen = 0;
};

// The field information offered for a kind of case and year while it lives.
class FeldInfoAngebot {
public:
    FeldInfoAngebot(Unterfallart const& art, std::int32_t jahr)
        : angebot(&erweiterung, art, jahr, jahr) {}

    FeldInfoAttrappe feldInfo;

private:
    ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> erweiterung{&feldInfo};
    Angebot angebot;
};

}  // namespace voba::test
