// The tax id checks: the first line is an id as a person types it, the
// second a test marker, the third the size of the caller's buffer. The
// result of the library's check is the one an independent reading of the
// rules gives; the check digit is ISO/IEC 7064 MOD 11,10; the plain forms
// agree with the library's check, write their text with its NUL into the
// buffer and nothing else, or refuse and write nothing.
#include "FuzzHilfe.h"

#include "legacy/SteuerIdPruefung.h"

#include <array>
#include <string>

using voba::VobaString;
using voba::fuzz::Puffer;
using voba::fuzz::pruefe;

namespace {

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

int mod11x10(std::string_view ziffern) {
    int produkt = 10;
    for (char const zeichen : ziffern) {
        int summe = ((istZiffer(zeichen) ? zeichen - '0' : 0) + produkt) % 10;
        if (summe == 0) summe = 10;
        produkt = (summe * 2) % 11;
    }
    int const ziffer = 11 - produkt;
    return ziffer == 10 ? 0 : ziffer;
}

// The rules on an id read straight from their wording.
bool istGueltig(std::string_view id, std::string_view merker) {
    if (id.size() != 11) return false;
    for (char const zeichen : id) {
        if (!istZiffer(zeichen)) return false;
    }
    if (id[0] == '0' && merker != "700000001" && merker != "700000004") return false;
    std::array<int, 10> anzahl {};
    for (std::size_t i = 0; i < 10; ++i) ++anzahl[static_cast<std::size_t>(id[i] - '0')];
    int mehrfach = 0;
    for (std::size_t ziffer = 0; ziffer < 10; ++ziffer) {
        if (anzahl[ziffer] > 3) return false;
        if (anzahl[ziffer] >= 2) ++mehrfach;
    }
    if (mehrfach != 1) return false;
    for (std::size_t i = 2; i < 10; ++i) {
        if (id[i] == id[i - 1] && id[i] == id[i - 2]) return false;
    }
    return mod11x10(id.substr(0, 10)) == id[10] - '0';
}

void pruefeCheck(VobaString const& id, VobaString const& merker, bool mitMerker) {
    int ziffer = -1;
    int const ergebnis =
        mitMerker ? vobabasis::checkSteuerID(id, merker, &ziffer) : vobabasis::checkSteuerID(id, &ziffer);
    pruefe(ergebnis >= 0 && ergebnis <= 7, "the check answers 0 to 7");
    pruefe((ergebnis == 0) == istGueltig(id, mitMerker ? std::string_view(merker) : std::string_view()),
           "the check accepts exactly the ids that follow the rules");
    if (ergebnis == vobabasis::STEUERID_GUELTIG || ergebnis == vobabasis::STEUERID_FALSCHE_PRUEFZIFFER) {
        pruefe(ziffer == mod11x10(id.substr(0, 10)), "the check digit handed out is the computed one");
        pruefe((ziffer == id[10] - '0') == (ergebnis == 0), "a wrong check digit is the finding 3");
    } else {
        pruefe(ziffer == -1, "an earlier finding leaves the check digit alone");
    }
    pruefe(vobabasis::checkSteuerID(id, merker, nullptr) == vobabasis::checkSteuerID(id, merker, &ziffer),
           "the check digit's pointer changes no result");
}

// `id` and `merker` as NUL-terminated texts (null for a null marker).
void pruefePlain(char const* id, char const* merker, std::size_t groesse) {
    int const erwartet = vobabasis::checkSteuerID(id, merker == nullptr ? "" : merker, nullptr);
    int ziffer = 0;
    vobabasis::checkSteuerID(id, merker == nullptr ? "" : merker, &ziffer);
    std::string const text = erwartet == 0 ? std::string(1, static_cast<char>('0' + ziffer))
                                           : std::string(vobabasis::steuerIdMeldung(erwartet));

    Puffer puffer(groesse);
    short const ergebnis = merker == nullptr ? Pruefe_SteuerId_n(id, puffer.data(), groesse)
                                             : Pruefe_SteuerId_TestMerker_n(id, merker, puffer.data(), groesse);
    if (ergebnis == STEUERID_ABGEWIESEN) {
        pruefe(text.size() >= groesse, "only a text that does not fit is refused");
        pruefe(puffer.unberuehrt(), "a refused check writes nothing");
        return;
    }
    pruefe(ergebnis == erwartet, "the sized check answers as the library's check");
    pruefe(puffer.text() == text && puffer.hatNul(), "the sized check writes the check digit or the message");
    pruefe(puffer.unberuehrtAb(text.size() + 1) && puffer.waechterHeil(), "the sized check writes its text only");

    Puffer gross(STEUERID_PUFFER_GROESSE);
    short const alt = merker == nullptr ? Pruefe_SteuerId(id, gross.data())
                                        : Pruefe_SteuerId_TestMerker(id, merker, gross.data());
    pruefe(alt == erwartet && gross.text() == text, "the legacy check answers as the sized one");
    pruefe(gross.unberuehrtAb(text.size() + 1) && gross.waechterHeil(), "the legacy check stays in its buffer");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 3);
    VobaString const& id = zeilen[0];
    VobaString const merker = zeilen.size() > 1 ? zeilen[1] : VobaString();
    std::size_t const puffer =
        zeilen.size() > 2 ? voba::fuzz::zahl<std::size_t>(zeilen[2]).value_or(id.size()) % 128 : id.size();

    pruefeCheck(id, merker, false);
    pruefeCheck(id, merker, true);
    int const ziffer = vobabasis::calcPruefzifferSteuerID(id);
    pruefe(ziffer == mod11x10(id), "the check digit of a text is MOD 11,10 with other characters as 0");
    pruefe(vobabasis::formatSteuerId(id) == id, "an id is printed unchanged");

    pruefePlain(id.c_str(), nullptr, puffer);
    pruefePlain(id.c_str(), merker.c_str(), puffer);
    return 0;
}
