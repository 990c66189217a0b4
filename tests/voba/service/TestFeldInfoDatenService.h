// A field information service for tests: answers as told and notes the
// arguments of the last call.
#pragma once

#include "voba/data/KennzahlMetaInformation.h"
#include "voba/service/FeldInfoDatenService.h"

#include <stdexcept>

namespace voba::test {

class TestFeldInfoDatenService : public voba::service::FeldInfoDatenService {
public:
    bool getFormat(Unterfallart const& art, Veranlagungszeitraum const& zeitraum, voba::VobaString const& feldkennung,
                   FeldFormat& format) override {
        merke(art, zeitraum, feldkennung);
        if (antwort) format = FeldFormat(formatBuchstabe);
        return antwort;
    }
    bool getKennzahlMetaInformationen(Unterfallart const& art, Veranlagungszeitraum const& zeitraum,
                                      FeldSchluessel const& schluessel,
                                      voba::data::KennzahlMetaInformation& info) override {
        merke(art, zeitraum, schluessel.Feldkennung);
        letzterSchluessel = schluessel;
        if (antwort) info.setMaxLaenge(maxLaenge);
        return antwort;
    }
    bool existertFeldkennung(Unterfallart const& art, Veranlagungszeitraum const& zeitraum,
                             voba::VobaString const& feldkennung) override {
        merke(art, zeitraum, feldkennung);
        return antwort;
    }
    std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const& art,
                                                             Veranlagungszeitraum const& zeitraum) override {
        merke(art, zeitraum, "");
        return reihenfolge;
    }
    bool getFormularZuFeldkennung(Unterfallart const& art, Veranlagungszeitraum const& zeitraum,
                                  voba::VobaString const& feldkennung, voba::common::Formular& formular) override {
        merke(art, zeitraum, feldkennung);
        if (antwort && !reihenfolge.empty()) formular = reihenfolge.front();
        return antwort;
    }

    bool antwort = true;
    bool werfen = false;
    char formatBuchstabe = 'N';
    std::int32_t maxLaenge = 42;
    std::list<voba::common::Formular> reihenfolge;

    int aufrufe = 0;
    voba::VobaString art;
    std::int32_t jahr = 0;
    voba::VobaString feldkennung;
    FeldSchluessel letzterSchluessel;

private:
    void merke(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum, voba::VobaString const& kennung) {
        ++aufrufe;
        art = unterfallart.getName();
        jahr = zeitraum.getJahr();
        feldkennung = kennung;
        if (werfen) throw std::runtime_error("plug-in failed");
    }
};

}  // namespace voba::test
