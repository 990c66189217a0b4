#include "voba/service/impl/VobaFinanzamtsDatenServiceImpl.h"

#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/LogSpur.h"

namespace voba::service::impl {

namespace {

constexpr char const* kategorie = "voba.service.VobaFinanzamtsDatenServiceImpl";
constexpr char const* kategorieCreate = "voba.service.VobaFinanzamtsDatenServiceImpl::create";
constexpr char const* klassenName = "VobaFinanzamtsDatenServiceImpl";
constexpr char const* keineErweiterung = "FinanzamtsDatenService konnte nicht gefunden werden.";
constexpr char const* keinService = "Service konnte nicht von Erweiterung geladen werden.";

}  // namespace

VobaFinanzamtsDatenServiceImpl* VobaFinanzamtsDatenServiceImpl::create() {
    log4cxx::Log4cxx* log = Logger::getInstance(kategorieCreate);
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    if (manager == nullptr) return nullptr;
    VobaFADatenServiceErweiterung* erweiterung = manager->findeFADatenServiceErweiterung();
    if (erweiterung == nullptr) {
        logZeile(log, LogLevel::Warn, keineErweiterung);
        return nullptr;
    }
    return new VobaFinanzamtsDatenServiceImpl(erweiterung);
}

VobaFinanzamtsDatenServiceImpl::VobaFinanzamtsDatenServiceImpl(VobaFADatenServiceErweiterung* erweiterung)
    : erweiterung(erweiterung) {
    initialisiert = true;
    logger = Logger::getInstance(kategorie);
    LogSpur const spur(logger, klassenName, SpurArt::Konstruktor);
    leihe.emplace(this->erweiterung);
    ziel = leihe->get();
    if (ziel == nullptr) {
        logZeile(logger, LogLevel::Warn, keinService);
        initialisiert = false;
    }
}

VobaFinanzamtsDatenServiceImpl::~VobaFinanzamtsDatenServiceImpl() = default;

}  // namespace voba::service::impl
