// One German tax office as a plain value: its four-digit number, whether the
// value holds an office at all (`leer` is false for an office), and the 30
// texts of its record in the built-in tax-office table. The constructors look
// nothing up: a value made from a number alone has empty texts. Callers read
// and write the fields directly; the value owns its texts.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

namespace voba::common {

class Finanzamt {
public:
    // An empty value: `leer` true, number 0, all texts empty.
    Finanzamt();
    // An office of the number that the text spells (string2Int, so a number
    // outside the 32-bit range is clipped to its limits); all texts empty.
    explicit Finanzamt(voba::VobaString const& bufaNr);
    // An office of the number; all texts empty.
    explicit Finanzamt(std::int32_t const& bufaNr);
    Finanzamt(Finanzamt const&) = default;
    Finanzamt& operator=(Finanzamt const&) = default;
    virtual ~Finanzamt();

    // Does nothing; always 1.
    int loadFinanzamt();

    std::int32_t bufaNr = 0;
    bool leer = true;

    voba::VobaString name;
    voba::VobaString namenszusatz;
    voba::VobaString strasse;
    voba::VobaString plz;
    voba::VobaString ort;
    voba::VobaString telefon;
    voba::VobaString telefax;
    voba::VobaString grosskundenPlz;
    voba::VobaString postfachPlz;
    voba::VobaString postfach;
    voba::VobaString blz1;
    voba::VobaString kontonummer1;
    voba::VobaString bankname1;
    voba::VobaString iban1;
    voba::VobaString bic1;
    voba::VobaString kontoBufaNr1;
    voba::VobaString blz2;
    voba::VobaString kontonummer2;
    voba::VobaString bankname2;
    voba::VobaString iban2;
    voba::VobaString bic2;
    voba::VobaString kontoBufaNr2;
    voba::VobaString oeffnungszeiten;
    voba::VobaString email;
    voba::VobaString email2;
    voba::VobaString internet;
    voba::VobaString internet2;
    voba::VobaString bemerkung;
    voba::VobaString bezugBufaNr;
    voba::VobaString hinweisAussenstellen;
};

}  // namespace voba::common
