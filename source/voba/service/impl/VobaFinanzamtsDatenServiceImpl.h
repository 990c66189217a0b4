// A tax-office data service that forwards every operation to the service
// that the plug-in library's tax-office data extension lends. The library
// itself never makes one (its factory hands out the built-in service);
// callers outside it may. Whoever calls `create` or the constructor owns the
// object. The extension and its lent service stay the plug-in library's: the
// service is borrowed once, when the object is made, and given back to the
// same extension exactly once, when the object is destroyed (also when the
// extension lent none, and also when the construction fails after the
// lending). The object cannot be copied.
#pragma once

#include "voba/service/FinanzamtsDatenService.h"
#include "voba/service/VobaFinanzamtsDatenService.h"
#include "vobaplugin/GeliehenerService.h"
#include "vobaplugin/VobaServiceErweiterung.h"

#include <optional>

namespace log4cxx {
class Log4cxx;
}

namespace voba::service::impl {

class VobaFinanzamtsDatenServiceImpl : public voba::service::VobaFinanzamtsDatenService {
public:
    // A service over the extension that the plug-in library offers, or null
    // when there is no extension manager or no tax-office data extension.
    static VobaFinanzamtsDatenServiceImpl* create();

    // Borrows the extension's service. When the extension lends none (or
    // none of the tax-office data type), or when `erweiterung` is null, the
    // object is not ready: `initialisiert` is false and every operation
    // answers false or an empty list.
    explicit VobaFinanzamtsDatenServiceImpl(VobaFADatenServiceErweiterung* erweiterung);
    VobaFinanzamtsDatenServiceImpl(VobaFinanzamtsDatenServiceImpl const&) = delete;
    VobaFinanzamtsDatenServiceImpl& operator=(VobaFinanzamtsDatenServiceImpl const&) = delete;
    ~VobaFinanzamtsDatenServiceImpl() override;

    // While the object is not ready these answer false or an empty list and
    // leave their arguments untouched.
    bool existiertFinanzamt(std::int32_t const& bufaNr) override;
    bool getFinanzamt(std::int32_t const& bufaNr, voba::common::Finanzamt& finanzamt) override;
    std::list<voba::common::Finanzamt> getFinanzamter(voba::common::Bundesland const& bundesland,
                                                      voba_finanzamt_filter_t filter) override;
    std::list<voba::common::Finanzamt> getFinanzaemter(voba_finanzamt_filter_t filter) override;
    bool getBundesland(int nummer, voba::common::Bundesland& bundesland) override;

private:
    bool bereit() const { return initialisiert && finanzamtsDatenService != nullptr; }

    log4cxx::Log4cxx* logger = nullptr;
    VobaFADatenServiceErweiterung* erweiterung;
    std::optional<GeliehenerService<voba::service::FinanzamtsDatenService>> leihe;
    voba::service::FinanzamtsDatenService* finanzamtsDatenService = nullptr;
};

}  // namespace voba::service::impl
