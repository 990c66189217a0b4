// The print template service over the directory "printxml" below the home
// directory (utility service 0). The template of a pair is the file named
// by the period's year, "_", the kind's name and ".xml"; the directory is
// listed anew at every request, so templates added later are found. The
// records of the templates are not read: getVorlagenInformation lists none.
#pragma once

#include "voba/print/VobaPrintXMLService.h"

namespace log4cxx {
class Log4cxx;
}

class VobaPrintXMLServiceImpl : public VobaPrintXMLService {
public:
    VobaPrintXMLServiceImpl();
    ~VobaPrintXMLServiceImpl() override;

    std::list<voba::print::DruckVorlagenInformation> getVorlagenInformation(
        Unterfallart const* unterfallart, Veranlagungszeitraum const* zeitraum) const override;

    bool getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                     voba::VobaString& text) override;

private:
    log4cxx::Log4cxx* logger;
};
