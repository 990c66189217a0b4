// The print template service, service 2 of the service factory: hands out
// the print description (an XML file of the template directory) of a kind
// of case and year. The factory's registry owns the one object; callers
// never delete it.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "vobautil/Service.h"

class VobaPrintXMLService : public Service {
public:
    ~VobaPrintXMLService() override;

    // True with the whole content of the pair's template in `text`; false
    // when there is none or it cannot be read, `text` then untouched.
    virtual bool getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                             voba::VobaString& text) = 0;
};
