#include "voba/service/impl/VobaFinanzamtsDatenServiceImplLocal.h"

#include "vobautil/LogSpur.h"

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
    LogSpur const spur(logger, klassenName, SpurArt::Konstruktor);
    finanzamtsDatenService = std::make_unique<voba::VobaDataFinanzamtsDatenServiceErweiterungImpl>();
    ziel = finanzamtsDatenService.get();
}

VobaFinanzamtsDatenServiceImplLocal::~VobaFinanzamtsDatenServiceImplLocal() = default;

}  // namespace voba::service::impl
