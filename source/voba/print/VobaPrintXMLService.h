// The print template service, service 2 of the service factory: hands out
// the print description (an XML file of the template directory) of a kind
// of case and year. The factory's registry owns the one object; callers
// never delete it.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "voba/print/DruckVorlagenInformation.h"
#include "vobautil/Service.h"

#include <list>

class VobaPrintXMLService : public Service {
public:
    ~VobaPrintXMLService() override;

    // Copies of the records of the templates for the kind of case and the
    // period; a null pointer matches any. The list belongs to the caller.
    virtual std::list<voba::print::DruckVorlagenInformation> getVorlagenInformation(
        Unterfallart const* unterfallart, Veranlagungszeitraum const* zeitraum) const = 0;

    // True with the whole content of the pair's template in `text`; false
    // when there is none or it cannot be read, `text` then untouched.
    virtual bool getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                             voba::VobaString& text) = 0;
};
