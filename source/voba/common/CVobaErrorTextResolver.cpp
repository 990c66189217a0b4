#include "voba/common/CVobaErrorTextResolver.h"

#include "voba/common/Latin9.h"
#include "voba/common/ReturnCode.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"

#include <cstring>
#include <iterator>

using namespace voba::literals;

namespace {

constexpr char const* KATEGORIE = "voba.common.CVobaErrorTextResolver";
constexpr char const* ENDE_KLARTEXTFEHLERMELDUNG = "VobaErrorTextResolver_EndeKlartextfehlermeldung";

struct Fehlerdefinition {
    std::int32_t komponente;
    std::int32_t kode;
    char const* text;
};

constexpr Fehlerdefinition _fehlerdefinition[] = {
#include "voba/common/Fehlerdefinition.inc"
};
// 65 texts and the end row.
static_assert(std::size(_fehlerdefinition) == 66);

log4cxx::Log4cxx* logger() { return Logger::getInstance(KATEGORIE); }

}  // namespace

namespace voba::common {

voba::VobaString klartextFehlermeldung;

char const* CVobaErrorTextResolver::resolveVobaErrorText(voba_fehler_t const& fehler) {
    LogSpur const spur(logger(), "VobaErrorTextResolver::resolveVobaErrorText");
    klartextFehlermeldung = "Sorry, kein Fehlertext für diesen Fehlercode vorhanden."_latin9;
    // The end row is known by its text alone.
    for (Fehlerdefinition const& zeile : _fehlerdefinition) {
        if (std::strcmp(zeile.text, ENDE_KLARTEXTFEHLERMELDUNG) == 0) break;
        if (zeile.komponente == fehler.komponente && zeile.kode == fehler.kode) {
            klartextFehlermeldung = "Fehler: Komponente/Kode: [" + int2String(fehler.komponente) + "|" +
                                    int2String(fehler.kode) + "], Text: " + zeile.text;
            logZeile(logger(), LogLevel::Debug, [] { return "Klartextfehler gefunden: " + klartextFehlermeldung; });
            break;
        }
    }
    return klartextFehlermeldung.c_str();
}

char const* CVobaErrorTextResolver::getErrorText() {
    LogSpur const spur(logger(), "VobaErrorTextResolver::getErrorText");
    return klartextFehlermeldung.c_str();
}

void CVobaErrorTextResolver::setErrorText(char const* text) {
    LogSpur const spur(logger(), "VobaErrorTextResolver::setErrorText");
    klartextFehlermeldung = text != nullptr ? text : "";
}

}  // namespace voba::common
