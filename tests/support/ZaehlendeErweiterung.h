// Test extensions registered in-process: an extension of any kind that
// lends a given service (or null) and counts what it lends and gets back,
// and the offer of an extension with the extension manager for the
// lifetime of a scope. The test owns both; the extension must outlive the offer.
#pragma once

#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaServiceErweiterung.h"

#include <cstdint>
#include <vector>

namespace voba::test {

template <class Basis>
class ZaehlendeErweiterung : public Basis {
public:
    explicit ZaehlendeErweiterung(Service* service = nullptr) : service(service) {}

    Service* holeService() override {
        ++geliehen;
        return service;
    }
    void release(Service* zurueck) override { zurueckGegeben.push_back(zurueck); }

    Service* service;
    int geliehen = 0;
    std::vector<Service*> zurueckGegeben;
};

class Angebot {
public:
    Angebot(VobaServiceErweiterung* erweiterung, Unterfallart const& unterfallart, std::int32_t jahrVon,
            std::int32_t jahrBis)
        : erweiterung(erweiterung) {
        VobaErweiterungsManager::getInstanz()->registriere(erweiterung, unterfallart, jahrVon, jahrBis);
    }
    Angebot(Angebot const&) = delete;
    Angebot& operator=(Angebot const&) = delete;
    ~Angebot() { VobaErweiterungsManager::getInstanz()->entferne(erweiterung); }

private:
    VobaServiceErweiterung* erweiterung;
};

}  // namespace voba::test
