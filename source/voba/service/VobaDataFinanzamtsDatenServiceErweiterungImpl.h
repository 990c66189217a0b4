// The tax-office data service over the built-in tax-office table: it answers
// from the offices compiled into the library. Its lists hold every office of
// the table whatever the state and filter; it knows no federal state.
#pragma once

#include "voba/reference/FinanzamtTabelle.h"
#include "voba/service/FinanzamtsDatenService.h"

namespace voba {

class VobaDataFinanzamtsDatenServiceErweiterungImpl : public voba::service::FinanzamtsDatenService {
public:
    VobaDataFinanzamtsDatenServiceErweiterungImpl();
    ~VobaDataFinanzamtsDatenServiceErweiterungImpl() override;

    bool existiertFinanzamt(std::int32_t const& bufaNr) override;
    // Overwrites `finanzamt` also when no office has the number, with an
    // empty value (`leer` true); true exactly when an office was found.
    bool getFinanzamt(std::int32_t const& bufaNr, voba::common::Finanzamt& finanzamt) override;
    std::list<voba::common::Finanzamt> getFinanzamter(voba::common::Bundesland const& bundesland,
                                                      voba_finanzamt_filter_t filter) override;
    std::list<voba::common::Finanzamt> getFinanzaemter(voba_finanzamt_filter_t filter) override;
    // Always false; `bundesland` stays unchanged.
    bool getBundesland(int nummer, voba::common::Bundesland& bundesland) override;

private:
    FinanzamtTabelle tabelle;
};

}  // namespace voba
