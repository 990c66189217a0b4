#include "voba/service/impl/VobaFinanzamtsDatenServiceWeiterleitung.h"

using voba::common::Finanzamt;

namespace voba::service::impl {

namespace {

using Filter = voba::service::FinanzamtsDatenService::voba_finanzamt_filter_t;

}  // namespace

bool VobaFinanzamtsDatenServiceWeiterleitung::existiertFinanzamt(std::int32_t const& bufaNr) {
    if (!bereit()) return false;
    return ziel->existiertFinanzamt(bufaNr);
}

bool VobaFinanzamtsDatenServiceWeiterleitung::getFinanzamt(std::int32_t const& bufaNr, Finanzamt& finanzamt) {
    if (!bereit()) return false;
    return ziel->getFinanzamt(bufaNr, finanzamt);
}

std::list<Finanzamt> VobaFinanzamtsDatenServiceWeiterleitung::getFinanzamter(
    voba::common::Bundesland const& bundesland, voba_finanzamt_filter_t filter) {
    if (!bereit()) return {};
    return ziel->getFinanzamter(bundesland, static_cast<Filter>(filter));
}

std::list<Finanzamt> VobaFinanzamtsDatenServiceWeiterleitung::getFinanzaemter(voba_finanzamt_filter_t filter) {
    if (!bereit()) return {};
    return ziel->getFinanzaemter(static_cast<Filter>(filter));
}

bool VobaFinanzamtsDatenServiceWeiterleitung::getBundesland(int nummer, voba::common::Bundesland& bundesland) {
    if (!bereit()) return false;
    return ziel->getBundesland(nummer, bundesland);
}

}  // namespace voba::service::impl
