// Clear texts of the result codes that the client's components report, from
// a table built into the library. The resolver keeps the last text it
// resolved or was given in one process-wide text; the pointers it hands out
// point into that text, stay the library's, and are valid until the next
// resolve or set.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

// A result: the number of the component that reported it and its code there.
struct voba_fehler_t {
    std::int32_t komponente;
    std::int32_t kode;
};

namespace voba::common {

// The last text resolved or set; empty until the first call.
extern voba::VobaString klartextFehlermeldung;

class CVobaErrorTextResolver {
public:
    // "Fehler: Komponente/Kode: [<komponente>|<kode>], Text: <text>" for a
    // pair of the table, else a fixed text that says there is none.
    static char const* resolveVobaErrorText(voba_fehler_t const& fehler);
    static char const* getErrorText();
    // Stores a copy of the text; a null text stores the empty text.
    static void setErrorText(char const* text);
};

}  // namespace voba::common
