// The forwarding that the factory's tax-office data service and the
// plug-in-backed one share: every operation goes to the service `ziel` with
// its arguments unchanged, the filter as the same number. While the object
// is not ready (`initialisiert` false or no `ziel`) the operations answer
// false or an empty list, leave their arguments untouched and call nothing.
// The derived class sets `ziel` and owns or borrows what it points at.
#pragma once

#include "voba/service/FinanzamtsDatenService.h"
#include "voba/service/VobaFinanzamtsDatenService.h"

namespace voba::service::impl {

class VobaFinanzamtsDatenServiceWeiterleitung : public voba::service::VobaFinanzamtsDatenService {
public:
    bool existiertFinanzamt(std::int32_t const& bufaNr) override;
    bool getFinanzamt(std::int32_t const& bufaNr, voba::common::Finanzamt& finanzamt) override;
    std::list<voba::common::Finanzamt> getFinanzamter(voba::common::Bundesland const& bundesland,
                                                      voba_finanzamt_filter_t filter) override;
    std::list<voba::common::Finanzamt> getFinanzaemter(voba_finanzamt_filter_t filter) override;
    bool getBundesland(int nummer, voba::common::Bundesland& bundesland) override;

protected:
    voba::service::FinanzamtsDatenService* ziel = nullptr;

private:
    bool bereit() const { return initialisiert && ziel != nullptr; }
};

}  // namespace voba::service::impl
