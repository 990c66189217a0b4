// What a plug-in offers for one kind of case and year, registered in-process
// for the check tests while the object lives: field information and a
// validation extension whose service records its calls and returns a code
// the test sets. The test fills the extension's conditions and dependencies.
#pragma once

#include "PruefFeldInfo.h"
#include "voba/chk/PruefErgebnis.h"
#include "voba/chk/ValidierungsService.h"

#include <functional>
#include <vector>

namespace voba::test {

class TestValidierung : public voba::service::ValidierungsService {
public:
    struct Aufruf {
        Unterfallart unterfallart;
        Veranlagungszeitraum zeitraum;
        voba::service::VobaMasterDatenService* masterDaten;
        voba::service::VobaMasterValidierungsService* masterValidierung;
    };

    int validate(voba::data::VobaSteuerFallBase&, Unterfallart const& unterfallart,
                 Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis,
                 voba::service::VobaMasterDatenService* masterDaten,
                 voba::service::VobaMasterValidierungsService* masterValidierung) override {
        aufrufe.push_back({unterfallart, zeitraum, masterDaten, masterValidierung});
        if (aktion) aktion(ergebnis);
        return code;
    }

    int code = 0;
    // Runs inside validate, before the code is returned (it may throw).
    std::function<void(PruefErgebnis&)> aktion;
    std::vector<Aufruf> aufrufe;
};

class PruefPaar {
public:
    PruefPaar(Unterfallart const& art, std::int32_t jahr)
        : feldInfo(art, jahr), angebot(&erweiterung, art, jahr, jahr) {}
    PruefPaar(PruefPaar const&) = delete;
    PruefPaar& operator=(PruefPaar const&) = delete;

    PruefFeldInfoAngebot feldInfo;
    TestValidierung validierung;
    ZaehlendeErweiterung<VobaValidierungsServiceErweiterung> erweiterung{&validierung};

private:
    Angebot angebot;
};

}  // namespace voba::test
