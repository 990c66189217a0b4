// What the print template service knows of one template file: the kind of
// case and period it is meant for, the product and file versions it
// declares, its absolute directory and its bare file name. A plain value,
// filled by its constructor and only read afterwards; the service keeps
// records in its list and hands out copies, which belong to the caller.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"
#include "vobautil/VobaVersion.h"

namespace voba::print {

class DruckVorlagenInformation {
public:
    // The product version comes before the file version; `dateiName` is the
    // template's full file name, directory included.
    DruckVorlagenInformation(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                             VobaVersion const& produktVersion, VobaVersion const& dateiVersion,
                             voba::VobaString const& dateiName);
    virtual ~DruckVorlagenInformation();

    Unterfallart getUnterfallart() const { return unterfallart; }
    Veranlagungszeitraum getVeranlagungszeitraum() const { return veranlagungszeitraum; }
    VobaVersion getProduktVersion() const { return produktVersion; }
    VobaVersion getDateiVersion() const { return dateiVersion; }
    // The absolute directory of the template.
    voba::VobaString getPath() const { return pfad; }
    voba::VobaString getDateiname() const { return dateiname; }

private:
    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
    VobaVersion produktVersion;
    VobaVersion dateiVersion;
    voba::VobaString pfad;
    voba::VobaString dateiname;
};

}  // namespace voba::print
