#include "legacy/SteuerIdPruefung.h"

#include "voba/common/Latin9.h"

#include <array>
#include <cstring>
#include <string_view>

namespace {

using voba::literals::operator""_latin9;
using namespace vobabasis;

constexpr std::size_t ID_LAENGE = 11;
constexpr std::size_t NUMMER_LAENGE = 10;
// Plain texts are read up to one character past their longest valid form.
constexpr std::size_t ID_LAENGE_GRENZE = ID_LAENGE + 1;
constexpr std::size_t MERKER_LAENGE_GRENZE = 10;

// The markers of test cases, with which an id may begin with 0.
constexpr std::string_view TEST_MERKER_1 = "700000001";
constexpr std::string_view TEST_MERKER_4 = "700000004";

char const* const MELDUNG_UNBEKANNT = "Unbekannter Fehler";
char const* const MELDUNGEN[] = {
    "",
    "SteuerId nicht im numerischen Format.",
    "Ungueltige Laenge der SteuerId.",
    "Pruefziffer nicht korrekt.",
    "Erste Ziffer der SteuerId muss grösser als 3 sein."_latin9,
    "Keine Ziffer doppelt vorhanden.",
    "Mehr als eine Ziffer doppelt vorhanden.",
    "Eine Ziffer mehr als 2mal vorhanden.",
};

constexpr bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

int pruefziffer(std::string_view ziffern) {
    int produkt = 10;
    for (char const zeichen : ziffern) {
        int const ziffer = istZiffer(zeichen) ? zeichen - '0' : 0;
        int summe = (ziffer + produkt) % 10;
        if (summe == 0) summe = 10;
        produkt = (2 * summe) % 11;
    }
    int const ergebnis = 11 - produkt;
    return ergebnis == 10 ? 0 : ergebnis;
}

int pruefe(std::string_view id, std::string_view testMerker, int* ergebnisZiffer) {
    if (id.size() != ID_LAENGE) return STEUERID_FALSCHE_LAENGE;
    for (char const zeichen : id) {
        if (!istZiffer(zeichen)) return STEUERID_NICHT_NUMERISCH;
    }
    if (id[0] == '0' && testMerker != TEST_MERKER_1 && testMerker != TEST_MERKER_4) return STEUERID_ERSTE_ZIFFER;

    // Scanning from the left, the first repetition that breaks the rule
    // decides: a second repeated digit, a digit for the fourth time, or a
    // digit for the third time right after its first two.
    std::array<int, 10> anzahl{};
    bool wiederholt = false;
    for (std::size_t pos = 0; pos < NUMMER_LAENGE; ++pos) {
        int& zaehler = anzahl[static_cast<std::size_t>(id[pos] - '0')];
        if (zaehler == 3) return STEUERID_ZIFFER_ZU_OFT;
        if (zaehler == 2 && id[pos - 1] == id[pos] && id[pos - 2] == id[pos]) return STEUERID_ZIFFER_ZU_OFT;
        if (zaehler == 1) {
            if (wiederholt) return STEUERID_MEHRERE_ZIFFERN_DOPPELT;
            wiederholt = true;
        }
        ++zaehler;
    }
    if (!wiederholt) return STEUERID_KEINE_ZIFFER_DOPPELT;

    int const berechnet = pruefziffer(id.substr(0, NUMMER_LAENGE));
    if (ergebnisZiffer != nullptr) *ergebnisZiffer = berechnet;
    return berechnet == id[NUMMER_LAENGE] - '0' ? STEUERID_GUELTIG : STEUERID_FALSCHE_PRUEFZIFFER;
}

}  // namespace

namespace vobabasis {

int checkSteuerID(voba::VobaString const& id, voba::VobaString const& testMerker, int* pruefziffer) {
    return pruefe(id, testMerker, pruefziffer);
}

int checkSteuerID(voba::VobaString const& id, int* pruefziffer) { return pruefe(id, {}, pruefziffer); }

int calcPruefzifferSteuerID(voba::VobaString const& ziffern) { return pruefziffer(ziffern); }

voba::VobaString formatSteuerId(voba::VobaString const& id) { return id; }

char const* steuerIdMeldung(int ergebnis) {
    if (ergebnis < STEUERID_NICHT_NUMERISCH || ergebnis > STEUERID_ZIFFER_ZU_OFT) return MELDUNG_UNBEKANNT;
    return MELDUNGEN[ergebnis];
}

}  // namespace vobabasis

short Pruefe_SteuerId_TestMerker_n(char const* id, char const* testMerker, char* ausgabe, std::size_t groesse) {
    if (id == nullptr || ausgabe == nullptr) return STEUERID_ABGEWIESEN;
    std::string_view const idText(id, strnlen(id, ID_LAENGE_GRENZE));
    std::string_view const merker =
        testMerker == nullptr ? std::string_view() : std::string_view(testMerker, strnlen(testMerker, MERKER_LAENGE_GRENZE));

    int pruefziffer = 0;
    int const ergebnis = pruefe(idText, merker, &pruefziffer);
    char ziffer[2] = {static_cast<char>('0' + pruefziffer), '\0'};
    char const* const text = ergebnis == vobabasis::STEUERID_GUELTIG ? ziffer : vobabasis::steuerIdMeldung(ergebnis);
    std::size_t const laenge = std::strlen(text);
    if (laenge >= groesse) return STEUERID_ABGEWIESEN;
    std::memcpy(ausgabe, text, laenge + 1);
    return static_cast<short>(ergebnis);
}

short Pruefe_SteuerId_n(char const* id, char* ausgabe, std::size_t groesse) {
    return Pruefe_SteuerId_TestMerker_n(id, "", ausgabe, groesse);
}

short Pruefe_SteuerId_TestMerker(char const* id, char const* testMerker, char* ausgabe) {
    return Pruefe_SteuerId_TestMerker_n(id, testMerker, ausgabe, STEUERID_PUFFER_GROESSE);
}

short Pruefe_SteuerId(char const* id, char* ausgabe) { return Pruefe_SteuerId_TestMerker(id, "", ausgabe); }
