// The assessment period read from a text and from a number against a
// pattern: the pattern of the input's first line and every pattern the
// library's callers use. Reading never raises from a constructor, a defined
// period is one its pattern reads exactly, and parsing alone raises only
// InvalidFormatException and fills the same fields.
#include "FuzzHilfe.h"

#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaException.h"
#include "vobautil/StringUtil.h"

#include <cstring>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

constexpr char const* muster[] = {"YYYY", "YY", "YYYYMM", "YYYYZZ", "YYMMTT", "YYYYMMTT", "YYYYTT", "MM", ""};

bool gleicheFelder(Veranlagungszeitraum const& a, Veranlagungszeitraum const& b) {
    return a.getZeitraumArt() == b.getZeitraumArt() && a.getJahr() == b.getJahr() && a.getZeitraum() == b.getZeitraum() &&
           a.getTag() == b.getTag() && a.getQuartal() == b.getQuartal();
}

// Whether the text has the pattern's length, a digit under each letter
// 'T', 'Y', 'M' or 'Z', and fields that fit in 32 bits.
bool istLesbar(VobaString const& text, char const* form) {
    if (text.size() != std::strlen(form)) return false;
    std::int64_t tag = 0;
    std::int64_t jahr = 0;
    std::int64_t zeitraum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        std::int64_t* feld = form[i] == 'T' ? &tag : form[i] == 'Y' ? &jahr : &zeitraum;
        if (std::strchr("TYMZ", form[i]) == nullptr || form[i] == '\0') return false;
        *feld = *feld * 10 + (text[i] - '0');
        if (*feld > 0x7FFFFFFF) return false;
    }
    return true;
}

Veranlagungszeitraum ausText(VobaString const& text, char const* form) {
    try {
        Veranlagungszeitraum zeitraum(text, form);
        pruefe(zeitraum.getZeitraumText() == text, "a period keeps the text it was built from");
        pruefe(zeitraum.isUndefiniert() != istLesbar(text, form), "a period is defined exactly when its pattern reads it");
        if (!zeitraum.isUndefiniert()) {
            pruefe(zeitraum.getZeitraumArt() >= Veranlagungszeitraum::JAHR &&
                       zeitraum.getZeitraumArt() <= Veranlagungszeitraum::QUARTAL,
                   "a defined period has a kind");
            pruefe(zeitraum.getJahr() >= 1000, "a defined period's year is completed");
            if (zeitraum.getZeitraumArt() == Veranlagungszeitraum::QUARTAL) {
                pruefe(zeitraum.getQuartal() == zeitraum.getZeitraum(), "a quarter is its own quarter code");
            }
            if (zeitraum.getZeitraumArt() == Veranlagungszeitraum::JAHR) {
                pruefe(zeitraum.getQuartal() == -1, "a whole year has no quarter code");
            }
        }
        Veranlagungszeitraum const kopie(zeitraum);
        Veranlagungszeitraum zugewiesen;
        zugewiesen = zeitraum;
        pruefe(gleicheFelder(kopie, zeitraum) && gleicheFelder(zugewiesen, zeitraum), "copies keep every field");
        pruefe(zeitraum.compare(kopie) == 0 && kopie == zeitraum, "a period equals its copy");

        Veranlagungszeitraum geparst;
        bool ausnahme = false;
        try {
            geparst.parseZeitraumString(text, form);
        } catch (voba::exception::InvalidFormatException const& fehler) {
            pruefe(fehler.getFehlerCode() == -4, "reading faults carry the code -4");
            ausnahme = true;
        }
        pruefe(ausnahme == zeitraum.isUndefiniert(), "parsing raises exactly for an unreadable text");
        pruefe(geparst.isUndefiniert(), "parsing leaves the undefined flag alone");
        if (!ausnahme) pruefe(gleicheFelder(geparst, zeitraum), "parsing fills the fields as the constructor does");
        return zeitraum;
    } catch (voba::exception::InvalidFormatException const&) {
        pruefe(false, "building a period from a text never raises");
    }
    return Veranlagungszeitraum();
}

void ausZahl(int wert, char const* form) {
    Veranlagungszeitraum const zeitraum(wert, form);
    pruefe(zeitraum.getZeitraumText() == int2String(wert), "a period of a number keeps the number's text");
    VobaString const gefuellt = formatNumeric(int2String(wert), static_cast<int>(std::strlen(form)));
    Veranlagungszeitraum const ausGefuelltem(gefuellt, form);
    pruefe(zeitraum.isUndefiniert() == ausGefuelltem.isUndefiniert(), "a number reads as its filled text");
    if (!zeitraum.isUndefiniert()) pruefe(gleicheFelder(zeitraum, ausGefuelltem), "a number reads as its filled text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 3);
    VobaString const eigenesMuster = zeilen[0];
    VobaString const text = zeilen.size() > 1 ? zeilen[1] : VobaString();
    VobaString const zweiter = zeilen.size() > 2 ? zeilen[2] : VobaString();

    std::vector<char const*> formen(std::begin(muster), std::end(muster));
    formen.push_back(eigenesMuster.c_str());
    std::optional<int> const wert = voba::fuzz::zahl<int>(text);
    for (char const* form : formen) {
        Veranlagungszeitraum const a = ausText(text, form);
        Veranlagungszeitraum const b = ausText(zweiter, form);
        pruefe(a.compare(b) == -b.compare(a), "comparing is antisymmetric");
        pruefe((a < b) == (a.compare(b) < 0) && (a == b) == (a.compare(b) == 0), "operators follow compare");
        if (wert) ausZahl(*wert, form);
    }
    return 0;
}
