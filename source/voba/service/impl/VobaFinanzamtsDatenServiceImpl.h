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
#include "voba/service/impl/VobaFinanzamtsDatenServiceWeiterleitung.h"
#include "vobaplugin/GeliehenerService.h"
#include "vobaplugin/VobaServiceErweiterung.h"

#include <optional>

namespace log4cxx {
class Log4cxx;
}

namespace voba::service::impl {

class VobaFinanzamtsDatenServiceImpl : public VobaFinanzamtsDatenServiceWeiterleitung {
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

private:
    log4cxx::Log4cxx* logger = nullptr;
    VobaFADatenServiceErweiterung* erweiterung;
    // The lending of `erweiterung`, made in the constructor; its service is `ziel`.
    std::optional<GeliehenerService<voba::service::FinanzamtsDatenService>> leihe;
};

}  // namespace voba::service::impl
