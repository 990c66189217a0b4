#include "voba/service/VobaUfaVzDatenService.h"

#include "voba/common/Latin9.h"
#include "voba/print/VobaPrintXMLService.h"
#include "voba/service/VobaFinanzamtsDatenService.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/LogSpur.h"

using voba::VobaString;
using namespace voba::literals;

namespace voba::service {

namespace {

constexpr char const* kategorie = "voba.data.VobaUfaVzDatenService";
constexpr char const* kategorieCreate = "voba.service.VobaUfaVzDatenService::create";
constexpr char const* klasse = "VobaUfaVzDatenService";

// The logger of the objects, after the trace that opens a construction.
log4cxx::Log4cxx* beginneKonstruktion() {
    log4cxx::Log4cxx* logger = Logger::getInstance(kategorie);
    logSpurBeginn(logger, SpurArt::Konstruktor, klasse);
    return logger;
}

}  // namespace

VobaUfaVzDatenService* VobaUfaVzDatenService::create(Unterfallart const& unterfallart,
                                                     Veranlagungszeitraum const& zeitraum) {
    log4cxx::Log4cxx* logger = Logger::getInstance(kategorieCreate);
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    VobaFeldInfoDatenServiceErweiterung* erweiterung =
        manager != nullptr ? manager->findeFeldInfoDatenServiceErweiterung(unterfallart, zeitraum) : nullptr;
    if (erweiterung != nullptr) return new VobaUfaVzDatenService(unterfallart, zeitraum, erweiterung);
    logZeile(logger, LogLevel::Warn, [&] {
        return VobaString("FeldInfoServiceErweiterung für "_latin9) + unterfallart.getName() + ", " +
               zeitraum.getZeitraumText() + " konnte nicht gefunden werden.";
    });
    return nullptr;
}

VobaUfaVzDatenService::VobaUfaVzDatenService(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                             VobaFeldInfoDatenServiceErweiterung* erweiterung)
    : logger(beginneKonstruktion()),
      unterfallart(unterfallart),
      veranlagungszeitraum(zeitraum),
      feldInfoService(erweiterung),
      feldInfo(feldInfoService.get()) {
    logSpurEnde(logger, SpurArt::Konstruktor, klasse);
}

VobaUfaVzDatenService::~VobaUfaVzDatenService() {
    LogSpur const spur(logger, klasse, SpurArt::Destruktor);
    feldInfoService.zurueckgeben();
}

bool VobaUfaVzDatenService::existiertFinanzamt(std::int32_t const& nummer) {
    VobaFinanzamtsDatenService* finanzaemter = getFinanzamtsDatenService();
    return finanzaemter != nullptr && finanzaemter->existiertFinanzamt(nummer);
}

bool VobaUfaVzDatenService::getFinanzamt(std::int32_t const& nummer, voba::common::Finanzamt& finanzamt) {
    VobaFinanzamtsDatenService* finanzaemter = getFinanzamtsDatenService();
    return finanzaemter != nullptr && finanzaemter->getFinanzamt(nummer, finanzamt);
}

bool VobaUfaVzDatenService::getFormat(VobaString const& feldkennung, FeldFormat& format) {
    LogSpur const spur(logger, "getFormat");
    return feldInfo != nullptr && feldInfo->getFormat(unterfallart, veranlagungszeitraum, feldkennung, format);
}

bool VobaUfaVzDatenService::getFormularZuFeldkennung(VobaString const& feldkennung,
                                                     voba::common::Formular& formular) {
    LogSpur const spur(logger, "getFormularZuFeldkennung");
    return feldInfo != nullptr &&
           feldInfo->getFormularZuFeldkennung(unterfallart, veranlagungszeitraum, feldkennung, formular);
}

std::list<voba::common::Formular> VobaUfaVzDatenService::getFormularReihenfolge() {
    LogSpur const spur(logger, "getFormularReihenfolge");
    if (feldInfo == nullptr) return {};
    return feldInfo->getFormularReihenfolge(unterfallart, veranlagungszeitraum);
}

bool VobaUfaVzDatenService::existertFeldkennung(VobaString const& feldkennung) {
    LogSpur const spur(logger, "existertFeldkennung");
    return feldInfo != nullptr && feldInfo->existertFeldkennung(unterfallart, veranlagungszeitraum, feldkennung);
}

bool VobaUfaVzDatenService::getPrintXML(VobaString& printXml) {
    VobaPrintXMLService* vorlagen = getPrintXMLService();
    return vorlagen != nullptr && vorlagen->getPrintXML(unterfallart, veranlagungszeitraum, printXml);
}

bool VobaUfaVzDatenService::getKennzahlMetaInformationen(VobaString const& feldkennung, std::uint32_t const& usb,
                                                         std::uint32_t const& lfdNrVordruck, std::uint32_t const& mzi,
                                                         voba::data::KennzahlMetaInformation& info) {
    LogSpur const spur(logger, "getKennzahlMetaInformationen");
    FeldSchluessel const schluessel(usb, feldkennung, lfdNrVordruck, mzi);
    return getKennzahlMetaInformationen(schluessel, info);
}

bool VobaUfaVzDatenService::getKennzahlMetaInformationen(FeldSchluessel const& schluessel,
                                                         voba::data::KennzahlMetaInformation& info) {
    LogSpur const spur(logger, "getKennzahlMetaInformationen");
    return feldInfo != nullptr &&
           feldInfo->getKennzahlMetaInformationen(unterfallart, veranlagungszeitraum, schluessel, info);
}

VobaUfaVzDatenService* getUfaVzDatenService(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) {
    return VobaUfaVzDatenService::create(unterfallart, zeitraum);
}

}  // namespace voba::service
