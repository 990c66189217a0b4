#include "voba/service/impl/VobaMasterDatenServiceImpl.h"

#include "voba/common/Latin9.h"
#include "voba/print/VobaPrintXMLService.h"
#include "voba/service/VobaFinanzamtsDatenService.h"
#include "voba/service/VobaServiceFactory.h"
#include "voba/service/VobaUfaVzDatenService.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/LogSpur.h"

#include <memory>

using voba::VobaString;
using namespace voba::literals;

namespace voba::service::impl {

namespace {

constexpr char const* kategorie = "voba::service::impl::VobaMasterDatenServiceImpl";
constexpr char const* klasse = "VobaMasterDatenServiceImpl()";

// The extension kind whose support of a pair this service reports.
constexpr tag_erweiterung_typ unterstuetzungsTyp = ERWEITERUNG_FELDINFO;

// The field information of the pair for one call; deleted when the call ends.
using FeldInfo = std::unique_ptr<VobaUfaVzDatenService>;

FeldInfo holeFeldInfo(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) {
    return FeldInfo(getUfaVzDatenService(unterfallart, zeitraum));
}

}  // namespace

VobaMasterDatenServiceImpl::VobaMasterDatenServiceImpl() : logger(Logger::getInstance(kategorie)) {
    LogSpur const spur(logger, klasse, SpurArt::Konstruktor);
    erweiterungsManager = VobaErweiterungsManager::getInstanz();
}

VobaMasterDatenServiceImpl::~VobaMasterDatenServiceImpl() {
    LogSpur const spur(logger, klasse, SpurArt::Destruktor);
    erweiterungsManager = nullptr;
}

void VobaMasterDatenServiceImpl::warne(VobaString const& text) const {
    logZeile(logger, LogLevel::Warn, text);
}

bool VobaMasterDatenServiceImpl::istUnterfallartUndJahrUnterstuetzt(Unterfallart const& unterfallart,
                                                                    Veranlagungszeitraum const& zeitraum) {
    bool const unterstuetzt =
        erweiterungsManager != nullptr &&
        erweiterungsManager->istUnterfallartUndJahrUnterstuetzt(unterstuetzungsTyp, unterfallart, zeitraum);
    return getFinanzamtsDatenService() != nullptr && unterstuetzt;
}

bool VobaMasterDatenServiceImpl::existiertFinanzamt(std::int32_t const& nummer) {
    VobaFinanzamtsDatenService* finanzaemter = getFinanzamtsDatenService();
    return finanzaemter != nullptr && finanzaemter->existiertFinanzamt(nummer);
}

bool VobaMasterDatenServiceImpl::getFinanzamt(std::int32_t const& nummer, voba::common::Finanzamt& finanzamt,
                                              Unterfallart const&, Veranlagungszeitraum const&) {
    VobaFinanzamtsDatenService* finanzaemter = getFinanzamtsDatenService();
    return finanzaemter != nullptr && finanzaemter->getFinanzamt(nummer, finanzamt);
}

std::list<voba::common::Finanzamt> VobaMasterDatenServiceImpl::getFinanzamtList(Unterfallart const&,
                                                                                Veranlagungszeitraum const&) {
    VobaFinanzamtsDatenService* finanzaemter = getFinanzamtsDatenService();
    if (finanzaemter == nullptr) return {};
    return finanzaemter->getFinanzaemter(VobaFinanzamtsDatenService::KEIN_FILTER);
}

bool VobaMasterDatenServiceImpl::getFormat(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                           VobaString const& feldkennung, FeldFormat& format) {
    FeldInfo const feldInfo = holeFeldInfo(unterfallart, zeitraum);
    if (feldInfo != nullptr) return feldInfo->getFormat(feldkennung, format);
    warne("getFormat(): Service für angeforderte Daten nicht verfügbar!"_latin9);
    return false;
}

bool VobaMasterDatenServiceImpl::getFormularZuFeldkennung(Unterfallart const& unterfallart,
                                                          Veranlagungszeitraum const& zeitraum,
                                                          VobaString const& feldkennung,
                                                          voba::common::Formular& formular) {
    FeldInfo const feldInfo = holeFeldInfo(unterfallart, zeitraum);
    if (feldInfo != nullptr) return feldInfo->getFormularZuFeldkennung(feldkennung, formular);
    warne("getFormularZuFeldkennung():Erweiterung für angeforderte Daten nicht verfügbar!"_latin9);
    return false;
}

std::list<voba::common::Formular> VobaMasterDatenServiceImpl::getFormularReihenfolge(
    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) {
    FeldInfo const feldInfo = holeFeldInfo(unterfallart, zeitraum);
    if (feldInfo != nullptr) return feldInfo->getFormularReihenfolge();
    warne("getFormularReihenfolge(): Erweiterung für angeforderte Daten nicht verfügbar!"_latin9);
    return {};
}

bool VobaMasterDatenServiceImpl::existertFeldkennung(VobaString const& feldkennung, Unterfallart const& unterfallart,
                                                     Veranlagungszeitraum const& zeitraum) {
    FeldInfo const feldInfo = holeFeldInfo(unterfallart, zeitraum);
    if (feldInfo != nullptr) return feldInfo->existertFeldkennung(feldkennung);
    warne("existiertFeldkennung(): Erweiterung für angeforderte Daten nicht verfügbar!"_latin9);
    return false;
}

bool VobaMasterDatenServiceImpl::getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                             VobaString& text) {
    VobaPrintXMLService* vorlagen = getPrintXMLService();
    if (vorlagen != nullptr) return vorlagen->getPrintXML(unterfallart, zeitraum, text);
    logZeile(logger, LogLevel::Error, "getPrintXML(): PrintXMLService nicht gefunden!");
    return false;
}

bool VobaMasterDatenServiceImpl::getKennzahlMetaInformationen(Unterfallart const& unterfallart,
                                                              Veranlagungszeitraum const& zeitraum,
                                                              VobaString const& feldkennung,
                                                              std::uint32_t const& lfdNrVordruck,
                                                              std::uint32_t const& mzi,
                                                              voba::data::KennzahlMetaInformation& info) {
    FeldSchluessel const schluessel(0, feldkennung, lfdNrVordruck, mzi);
    return getKennzahlMetaInformationen(unterfallart, zeitraum, schluessel, info);
}

bool VobaMasterDatenServiceImpl::getKennzahlMetaInformationen(Unterfallart const& unterfallart,
                                                              Veranlagungszeitraum const& zeitraum,
                                                              FeldSchluessel const& schluessel,
                                                              voba::data::KennzahlMetaInformation& info) {
    FeldInfo const feldInfo = holeFeldInfo(unterfallart, zeitraum);
    if (feldInfo != nullptr) return feldInfo->getKennzahlMetaInformationen(schluessel, info);
    warne("getKennzahlMetaInformationen(): Erweiterung für angeforderte Daten nicht verfügbar!"_latin9);
    return false;
}

}  // namespace voba::service::impl
