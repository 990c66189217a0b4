// The field information of one kind of case and period. It borrows the
// field information service of the pair's plug-in extension for its whole
// life and gives it back when it is deleted; each field question goes to
// that service with the object's kind and period. Tax-office and print
// template questions go to the service factory's services.
//
// Every `create` (and `getUfaVzDatenService`) makes a new object, which the
// caller owns and deletes; nothing caches it. Objects cannot be copied.
#pragma once

#include "voba/common/FeldFormat.h"
#include "voba/common/FeldSchluessel.h"
#include "voba/common/Finanzamt.h"
#include "voba/common/Formular.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "voba/service/FeldInfoDatenService.h"
#include "vobaplugin/GeliehenerService.h"
#include "vobaplugin/VobaServiceErweiterung.h"

#include <cstdint>
#include <list>

namespace log4cxx {
class Log4cxx;
}

namespace voba::data {
class KennzahlMetaInformation;
}

namespace voba::service {

class VobaUfaVzDatenService {
public:
    // A new object for the pair, or null (with a warning) when no plug-in
    // extension serves it. The caller owns the object.
    static VobaUfaVzDatenService* create(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum);

    // Borrows the extension's service. With a null extension, or when the
    // extension lends no field information service, the field questions
    // answer false or an empty list.
    VobaUfaVzDatenService(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                          VobaFeldInfoDatenServiceErweiterung* erweiterung);
    VobaUfaVzDatenService(VobaUfaVzDatenService const&) = delete;
    VobaUfaVzDatenService& operator=(VobaUfaVzDatenService const&) = delete;
    // Gives the borrowed service back to the extension.
    virtual ~VobaUfaVzDatenService();

    // Tax offices, whatever the pair.
    virtual bool existiertFinanzamt(std::int32_t const& nummer);
    virtual bool getFinanzamt(std::int32_t const& nummer, voba::common::Finanzamt& finanzamt);

    // The plug-in's answers for the pair, passed on unchanged.
    virtual bool getFormat(voba::VobaString const& feldkennung, FeldFormat& format);
    virtual bool getFormularZuFeldkennung(voba::VobaString const& feldkennung, voba::common::Formular& formular);
    virtual std::list<voba::common::Formular> getFormularReihenfolge();
    virtual bool existertFeldkennung(voba::VobaString const& feldkennung);

    // The pair's print template; `printXml` untouched when there is none.
    virtual bool getPrintXML(voba::VobaString& printXml);

    // The metadata of the field of the key made from the four parts.
    virtual bool getKennzahlMetaInformationen(voba::VobaString const& feldkennung, std::uint32_t const& usb,
                                              std::uint32_t const& lfdNrVordruck, std::uint32_t const& mzi,
                                              voba::data::KennzahlMetaInformation& info);
    virtual bool getKennzahlMetaInformationen(FeldSchluessel const& schluessel,
                                              voba::data::KennzahlMetaInformation& info);

    // The logger that traces the field questions; may be null.
    log4cxx::Log4cxx* getLogger() const { return logger; }

private:
    log4cxx::Log4cxx* logger;
    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
    // The extension's service, with the extension it goes back to.
    GeliehenerService<FeldInfoDatenService> feldInfoService;
    // The same service seen as field information once, not at every question;
    // null when none was lent or it is none.
    FeldInfoDatenService* const feldInfo;
};

// What VobaUfaVzDatenService::create returns for the pair.
VobaUfaVzDatenService* getUfaVzDatenService(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum);

}  // namespace voba::service
