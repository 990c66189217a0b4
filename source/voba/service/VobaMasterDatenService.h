// The master data service, service 1 of the service factory: one front for
// the reference data that a validation plug-in needs (tax offices, field
// formats and forms, field metadata, print templates, support of a kind of
// case and period). Plug-ins built apart from the library call it through
// its virtual slots, so the order and the signatures of the operations are
// part of the plug-in interface. The factory's registry owns the one object;
// callers never delete it.
#pragma once

#include "voba/common/FeldFormat.h"
#include "voba/common/FeldSchluessel.h"
#include "voba/common/Finanzamt.h"
#include "voba/common/Formular.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "vobautil/Service.h"

#include <cstdint>
#include <list>

namespace voba::data {
class KennzahlMetaInformation;
}

namespace voba::service {

class VobaMasterDatenService : public Service {
public:
    ~VobaMasterDatenService() override;

    virtual bool istUnterfallartUndJahrUnterstuetzt(Unterfallart const& unterfallart,
                                                    Veranlagungszeitraum const& zeitraum) = 0;
    virtual bool existiertFinanzamt(std::int32_t const& nummer) = 0;
    // The kind of case and the period play no part.
    virtual bool getFinanzamt(std::int32_t const& nummer, voba::common::Finanzamt& finanzamt,
                              Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) = 0;
    virtual std::list<voba::common::Finanzamt> getFinanzamtList(Unterfallart const& unterfallart,
                                                                Veranlagungszeitraum const& zeitraum) = 0;
    virtual bool getFormat(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                           voba::VobaString const& feldkennung, FeldFormat& format) = 0;
    virtual bool getFormularZuFeldkennung(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                          voba::VobaString const& feldkennung, voba::common::Formular& formular) = 0;
    virtual std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const& unterfallart,
                                                                     Veranlagungszeitraum const& zeitraum) = 0;
    virtual bool existertFeldkennung(voba::VobaString const& feldkennung, Unterfallart const& unterfallart,
                                     Veranlagungszeitraum const& zeitraum) = 0;
    virtual bool getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                             voba::VobaString& text) = 0;
    // The metadata of the field id on USB number 0.
    virtual bool getKennzahlMetaInformationen(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                              voba::VobaString const& feldkennung, std::uint32_t const& lfdNrVordruck,
                                              std::uint32_t const& mzi, voba::data::KennzahlMetaInformation& info) = 0;
    virtual bool getKennzahlMetaInformationen(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                              FeldSchluessel const& schluessel,
                                              voba::data::KennzahlMetaInformation& info) = 0;
};

}  // namespace voba::service
