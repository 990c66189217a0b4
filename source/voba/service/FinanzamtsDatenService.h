// The tax-office data service that a tax-office data extension of the
// plug-in library lends, and that the library's built-in service implements:
// the same operations, in the same order, as VobaFinanzamtsDatenService. A
// lent service belongs to its extension and is given back to it, never
// deleted; lists and values are returned by value and belong to the caller.
#pragma once

#include "voba/common/Bundesland.h"
#include "voba/common/Finanzamt.h"
#include "vobautil/Service.h"

#include <cstdint>
#include <list>

namespace voba::service {

class FinanzamtsDatenService : public Service {
public:
    // Selects offices of a list; 0 takes every office. Any value may be passed.
    enum voba_finanzamt_filter_t : int { KEIN_FILTER = 0 };

    ~FinanzamtsDatenService() override;

    virtual bool existiertFinanzamt(std::int32_t const& bufaNr) = 0;
    // Fills `finanzamt` with the office of the number; true when there is one.
    virtual bool getFinanzamt(std::int32_t const& bufaNr, voba::common::Finanzamt& finanzamt) = 0;
    virtual std::list<voba::common::Finanzamt> getFinanzamter(voba::common::Bundesland const& bundesland,
                                                              voba_finanzamt_filter_t filter) = 0;
    virtual std::list<voba::common::Finanzamt> getFinanzaemter(voba_finanzamt_filter_t filter) = 0;
    // Fills `bundesland` with the state of the number; true when there is one.
    virtual bool getBundesland(int nummer, voba::common::Bundesland& bundesland) = 0;
};

}  // namespace voba::service
