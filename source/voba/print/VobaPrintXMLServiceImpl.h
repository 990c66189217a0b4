// The print template service over the directory "printxml" below the base
// directory of utility service 0. The template of a kind of case and year
// is the file named by the year, "_", the kind's name and ".xml".
//
// When made, the service reads the record of every template of the
// directory (year and kind from the file name, the declared versions from
// the file's first 1024 bytes) and keeps the records unchanged from then on.
// getPrintXML lists the directory anew at every request, so templates added
// later are found; the kind and year a caller gives are only compared with
// the listed names and never become part of a path. Only regular files are
// read: a named pipe in a template's place is skipped without waiting on it.
#pragma once

#include "voba/print/VobaPrintXMLService.h"

#include <list>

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
    std::list<voba::print::DruckVorlagenInformation> vorlagen;
};
