// The field information service that a plug-in's field-information
// extension (VobaFeldInfoDatenServiceErweiterung) lends: formats, forms,
// form order, field existence and field metadata of the kinds of case and
// periods that the plug-in serves. Plug-ins implement it; every operation
// takes the kind of case and the period first. The library borrows it and
// gives it back to the extension; it never deletes it.
#pragma once

#include "voba/common/FeldFormat.h"
#include "voba/common/FeldSchluessel.h"
#include "voba/common/Formular.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "vobautil/Service.h"

#include <list>

namespace voba::data {
class KennzahlMetaInformation;
}

namespace voba::service {

class FeldInfoDatenService : public Service {
public:
    ~FeldInfoDatenService() override;

    // True when `format` was filled in for the field id.
    virtual bool getFormat(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                           voba::VobaString const& feldkennung, FeldFormat& format) = 0;
    // True when `info` was filled in for the field of the key.
    virtual bool getKennzahlMetaInformationen(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                              FeldSchluessel const& schluessel,
                                              voba::data::KennzahlMetaInformation& info) = 0;
    virtual bool existertFeldkennung(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                     voba::VobaString const& feldkennung) = 0;
    // The forms of the pair in their order.
    virtual std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const& unterfallart,
                                                                     Veranlagungszeitraum const& zeitraum) = 0;
    // True when `formular` was filled in with the form that holds the field.
    virtual bool getFormularZuFeldkennung(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                          voba::VobaString const& feldkennung, voba::common::Formular& formular) = 0;
};

}  // namespace voba::service
