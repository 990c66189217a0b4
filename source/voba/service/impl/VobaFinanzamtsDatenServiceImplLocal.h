// The tax-office data service that the service factory creates: it owns one
// built-in service over the library's tax-office table and forwards every
// operation to it, so it always answers from the built-in table. The
// factory's registry owns this object.
#pragma once

#include "voba/service/VobaDataFinanzamtsDatenServiceErweiterungImpl.h"
#include "voba/service/VobaFinanzamtsDatenService.h"

#include <memory>

namespace log4cxx {
class Log4cxx;
}

namespace voba::service::impl {

class VobaFinanzamtsDatenServiceImplLocal : public voba::service::VobaFinanzamtsDatenService {
public:
    // A new service; the caller owns it.
    static VobaFinanzamtsDatenServiceImplLocal* create();

    VobaFinanzamtsDatenServiceImplLocal();
    VobaFinanzamtsDatenServiceImplLocal(VobaFinanzamtsDatenServiceImplLocal const&) = delete;
    VobaFinanzamtsDatenServiceImplLocal& operator=(VobaFinanzamtsDatenServiceImplLocal const&) = delete;
    ~VobaFinanzamtsDatenServiceImplLocal() override;

    // While `initialisiert` is false these answer false or an empty list and
    // leave their arguments untouched.
    bool existiertFinanzamt(std::int32_t const& bufaNr) override;
    bool getFinanzamt(std::int32_t const& bufaNr, voba::common::Finanzamt& finanzamt) override;
    std::list<voba::common::Finanzamt> getFinanzamter(voba::common::Bundesland const& bundesland,
                                                      voba_finanzamt_filter_t filter) override;
    std::list<voba::common::Finanzamt> getFinanzaemter(voba_finanzamt_filter_t filter) override;
    bool getBundesland(int nummer, voba::common::Bundesland& bundesland) override;

private:
    bool bereit() const { return initialisiert && finanzamtsDatenService != nullptr; }

    log4cxx::Log4cxx* logger;
    std::unique_ptr<voba::VobaDataFinanzamtsDatenServiceErweiterungImpl> finanzamtsDatenService;
};

}  // namespace voba::service::impl
