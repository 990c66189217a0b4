// The tax-office data service that the service factory creates: it owns one
// built-in service over the library's tax-office table and forwards every
// operation to it, so it always answers from the built-in table. The
// factory's registry owns this object.
#pragma once

#include "voba/service/VobaDataFinanzamtsDatenServiceErweiterungImpl.h"
#include "voba/service/impl/VobaFinanzamtsDatenServiceWeiterleitung.h"

#include <memory>

namespace log4cxx {
class Log4cxx;
}

namespace voba::service::impl {

class VobaFinanzamtsDatenServiceImplLocal : public VobaFinanzamtsDatenServiceWeiterleitung {
public:
    // A new service; the caller owns it.
    static VobaFinanzamtsDatenServiceImplLocal* create();

    VobaFinanzamtsDatenServiceImplLocal();
    VobaFinanzamtsDatenServiceImplLocal(VobaFinanzamtsDatenServiceImplLocal const&) = delete;
    VobaFinanzamtsDatenServiceImplLocal& operator=(VobaFinanzamtsDatenServiceImplLocal const&) = delete;
    ~VobaFinanzamtsDatenServiceImplLocal() override;

private:
    log4cxx::Log4cxx* logger;
    std::unique_ptr<voba::VobaDataFinanzamtsDatenServiceErweiterungImpl> finanzamtsDatenService;
};

}  // namespace voba::service::impl
