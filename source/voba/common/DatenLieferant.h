// The data supplier of a tax case: the party that delivers the data, with
// its postal address and contact details. A tax case keeps one in its header
// and hands it out by value; the texts are kept exactly as given. The object
// owns its six texts; it checks and logs nothing.
#pragma once

#include "voba/common/VobaString.h"

class DatenLieferant {
public:
    DatenLieferant() = default;
    // E-mail address and telephone number stay empty; set them afterwards.
    DatenLieferant(voba::VobaString const& name, voba::VobaString const& strasse, voba::VobaString const& plz,
                   voba::VobaString const& ort)
        : name(name), strasse(strasse), plz(plz), ort(ort) {}
    DatenLieferant(DatenLieferant const& other) = default;
    DatenLieferant& operator=(DatenLieferant const& other) = default;
    virtual ~DatenLieferant();

    voba::VobaString name;
    voba::VobaString strasse;  // street and house number
    voba::VobaString plz;
    voba::VobaString ort;
    voba::VobaString email;
    voba::VobaString telefon;
};
