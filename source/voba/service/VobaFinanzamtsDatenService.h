// The tax-office data service that the service factory hands out: whether a
// tax-office number names an office, the office of a number, lists of
// offices and the federal state of a number. The factory's registry owns the
// service; lists and values are returned by value and belong to the caller.
#pragma once

#include "voba/common/Bundesland.h"
#include "voba/common/Finanzamt.h"
#include "vobautil/Service.h"

#include <cstdint>
#include <list>

namespace voba::service {

class VobaFinanzamtsDatenService : public Service {
public:
    // Selects offices of a list; 0 takes every office. Any value may be passed.
    enum voba_finanzamt_filter_t : int { KEIN_FILTER = 0 };

    ~VobaFinanzamtsDatenService() override;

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
