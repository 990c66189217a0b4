#include "voba/service/impl/VobaFinanzamtsDatenServiceImpl.h"

#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/Logger.h"

using voba::common::Finanzamt;

namespace voba::service::impl {

namespace {

constexpr char const* kategorie = "voba.service.VobaFinanzamtsDatenServiceImpl";
constexpr char const* kategorieCreate = "voba.service.VobaFinanzamtsDatenServiceImpl::create";
constexpr char const* klassenName = "VobaFinanzamtsDatenServiceImpl";
constexpr char const* keineErweiterung = "FinanzamtsDatenService konnte nicht gefunden werden.";
constexpr char const* keinService = "Service konnte nicht von Erweiterung geladen werden.";

using Filter = voba::service::FinanzamtsDatenService::voba_finanzamt_filter_t;

}  // namespace

VobaFinanzamtsDatenServiceImpl::Leihe::~Leihe() {
    if (erweiterung != nullptr) erweiterung->release(service);
}

Service* VobaFinanzamtsDatenServiceImpl::Leihe::leihe(VobaServiceErweiterung* von) {
    service = von->holeService();
    erweiterung = von;
    return service;
}

VobaFinanzamtsDatenServiceImpl* VobaFinanzamtsDatenServiceImpl::create() {
    log4cxx::Log4cxx* log = Logger::getInstance(kategorieCreate);
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    if (manager == nullptr) return nullptr;
    VobaFADatenServiceErweiterung* erweiterung = manager->findeFADatenServiceErweiterung();
    if (erweiterung == nullptr) {
        if (log != nullptr && log->isWarnEnabled()) log->warn(keineErweiterung);
        return nullptr;
    }
    return new VobaFinanzamtsDatenServiceImpl(erweiterung);
}

VobaFinanzamtsDatenServiceImpl::VobaFinanzamtsDatenServiceImpl(VobaFADatenServiceErweiterung* erweiterung)
    : erweiterung(erweiterung) {
    initialisiert = true;
    logger = Logger::getInstance(kategorie);
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginConstruct(klassenName);
    if (this->erweiterung != nullptr) {
        finanzamtsDatenService =
            dynamic_cast<voba::service::FinanzamtsDatenService*>(leihe.leihe(this->erweiterung));
    }
    if (finanzamtsDatenService == nullptr) {
        if (logger != nullptr && logger->isWarnEnabled()) logger->warn(keinService);
        initialisiert = false;
    }
    if (logger != nullptr && logger->isDebugEnabled()) logger->endConstruct(klassenName);
}

VobaFinanzamtsDatenServiceImpl::~VobaFinanzamtsDatenServiceImpl() = default;

bool VobaFinanzamtsDatenServiceImpl::existiertFinanzamt(std::int32_t const& bufaNr) {
    if (!bereit()) return false;
    return finanzamtsDatenService->existiertFinanzamt(bufaNr);
}

bool VobaFinanzamtsDatenServiceImpl::getFinanzamt(std::int32_t const& bufaNr, Finanzamt& finanzamt) {
    if (!bereit()) return false;
    return finanzamtsDatenService->getFinanzamt(bufaNr, finanzamt);
}

std::list<Finanzamt> VobaFinanzamtsDatenServiceImpl::getFinanzamter(voba::common::Bundesland const& bundesland,
                                                                   voba_finanzamt_filter_t filter) {
    if (!bereit()) return {};
    return finanzamtsDatenService->getFinanzamter(bundesland, static_cast<Filter>(filter));
}

std::list<Finanzamt> VobaFinanzamtsDatenServiceImpl::getFinanzaemter(voba_finanzamt_filter_t filter) {
    if (!bereit()) return {};
    return finanzamtsDatenService->getFinanzaemter(static_cast<Filter>(filter));
}

bool VobaFinanzamtsDatenServiceImpl::getBundesland(int nummer, voba::common::Bundesland& bundesland) {
    if (!bereit()) return false;
    return finanzamtsDatenService->getBundesland(nummer, bundesland);
}

}  // namespace voba::service::impl
