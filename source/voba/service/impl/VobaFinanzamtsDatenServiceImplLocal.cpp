#include "voba/service/impl/VobaFinanzamtsDatenServiceImplLocal.h"

#include "vobautil/Logger.h"

using voba::common::Finanzamt;

namespace voba::service::impl {

namespace {

constexpr char const* kategorie = "voba.service.VobaFinanzamtsDatenServiceImplLocal";
constexpr char const* klassenName = "VobaFinanzamtsDatenServiceImplLocal";

using Filter = voba::service::FinanzamtsDatenService::voba_finanzamt_filter_t;

}  // namespace

VobaFinanzamtsDatenServiceImplLocal* VobaFinanzamtsDatenServiceImplLocal::create() {
    return new VobaFinanzamtsDatenServiceImplLocal();
}

VobaFinanzamtsDatenServiceImplLocal::VobaFinanzamtsDatenServiceImplLocal() : logger(Logger::getInstance(kategorie)) {
    initialisiert = true;
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginConstruct(klassenName);
    finanzamtsDatenService = std::make_unique<voba::VobaDataFinanzamtsDatenServiceErweiterungImpl>();
    if (logger != nullptr && logger->isDebugEnabled()) logger->endConstruct(klassenName);
}

VobaFinanzamtsDatenServiceImplLocal::~VobaFinanzamtsDatenServiceImplLocal() = default;

bool VobaFinanzamtsDatenServiceImplLocal::existiertFinanzamt(std::int32_t const& bufaNr) {
    if (!bereit()) return false;
    return finanzamtsDatenService->existiertFinanzamt(bufaNr);
}

bool VobaFinanzamtsDatenServiceImplLocal::getFinanzamt(std::int32_t const& bufaNr, Finanzamt& finanzamt) {
    if (!bereit()) return false;
    return finanzamtsDatenService->getFinanzamt(bufaNr, finanzamt);
}

std::list<Finanzamt> VobaFinanzamtsDatenServiceImplLocal::getFinanzamter(voba::common::Bundesland const& bundesland,
                                                                        voba_finanzamt_filter_t filter) {
    if (!bereit()) return {};
    return finanzamtsDatenService->getFinanzamter(bundesland, static_cast<Filter>(filter));
}

std::list<Finanzamt> VobaFinanzamtsDatenServiceImplLocal::getFinanzaemter(voba_finanzamt_filter_t filter) {
    if (!bereit()) return {};
    return finanzamtsDatenService->getFinanzaemter(static_cast<Filter>(filter));
}

bool VobaFinanzamtsDatenServiceImplLocal::getBundesland(int nummer, voba::common::Bundesland& bundesland) {
    if (!bereit()) return false;
    return finanzamtsDatenService->getBundesland(nummer, bundesland);
}

}  // namespace voba::service::impl
