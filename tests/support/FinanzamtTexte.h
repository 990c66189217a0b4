// The 30 texts of a tax-office value in record order, and the text fields of
// the tax-office record with their widths, for tests that walk every field.
#pragma once

#include "voba/common/Finanzamt.h"
#include "voba/reference/t_finanzamt.h"

#include <array>
#include <cstddef>

namespace voba::test {

using FinanzamtText = voba::VobaString voba::common::Finanzamt::*;

struct RecordFeld {
    char const* name;
    std::size_t offset;
    std::size_t breite;
    FinanzamtText wert;  // the value's field that the record field fills
};

#define VOBA_FELD(feld) \
    RecordFeld { #feld, offsetof(t_finanzamt, feld), sizeof(t_finanzamt::feld), &voba::common::Finanzamt::feld }
inline std::array<RecordFeld, 30> const recordTextFelder = {
    VOBA_FELD(name),         VOBA_FELD(namenszusatz),   VOBA_FELD(strasse),      VOBA_FELD(plz),
    VOBA_FELD(ort),          VOBA_FELD(telefon),        VOBA_FELD(telefax),      VOBA_FELD(grosskundenPlz),
    VOBA_FELD(postfachPlz),  VOBA_FELD(postfach),       VOBA_FELD(blz1),         VOBA_FELD(kontonummer1),
    VOBA_FELD(bankname1),    VOBA_FELD(iban1),          VOBA_FELD(bic1),         VOBA_FELD(kontoBufaNr1),
    VOBA_FELD(blz2),         VOBA_FELD(kontonummer2),   VOBA_FELD(bankname2),    VOBA_FELD(iban2),
    VOBA_FELD(bic2),         VOBA_FELD(kontoBufaNr2),   VOBA_FELD(oeffnungszeiten), VOBA_FELD(email),
    VOBA_FELD(email2),       VOBA_FELD(internet),       VOBA_FELD(internet2),    VOBA_FELD(bemerkung),
    VOBA_FELD(bezugBufaNr),  VOBA_FELD(hinweisAussenstellen),
};
#undef VOBA_FELD

inline char const* feldText(t_finanzamt const& record, RecordFeld const& feld) {
    return reinterpret_cast<char const*>(&record) + feld.offset;
}

inline bool alleTexteLeer(voba::common::Finanzamt const& finanzamt) {
    for (RecordFeld const& feld : recordTextFelder) {
        if (!(finanzamt.*feld.wert).empty()) return false;
    }
    return true;
}

}  // namespace voba::test
