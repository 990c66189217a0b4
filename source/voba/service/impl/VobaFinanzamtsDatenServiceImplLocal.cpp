#include "voba/service/impl/VobaFinanzamtsDatenServiceImplLocal.h"

#include "vobautil/Logger.h"

namespace voba::service::impl {

namespace {

constexpr char const* kategorie = "voba.service.VobaFinanzamtsDatenServiceImplLocal";
constexpr char const* klassenName = "VobaFinanzamtsDatenServiceImplLocal";

}  // namespace

VobaFinanzamtsDatenServiceImplLocal* VobaFinanzamtsDatenServiceImplLocal::create() {
    return new VobaFinanzamtsDatenServiceImplLocal();
}

VobaFinanzamtsDatenServiceImplLocal::VobaFinanzamtsDatenServiceImplLocal() : logger(Logger::getInstance(kategorie)) {
    initialisiert = true;
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginConstruct(klassenName);
    finanzamtsDatenService = std::make_unique<voba::VobaDataFinanzamtsDatenServiceErweiterungImpl>();
    ziel = finanzamtsDatenService.get();
    if (logger != nullptr && logger->isDebugEnabled()) logger->endConstruct(klassenName);
}

VobaFinanzamtsDatenServiceImplLocal::~VobaFinanzamtsDatenServiceImplLocal() = default;

}  // namespace voba::service::impl
