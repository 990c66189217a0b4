#include "legacy/SteuerIdPruefung.h"

#include "legacy/Ziffer.h"
#include "voba/common/Latin9.h"

#include <array>
#include <cstdint>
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

constexpr std::string_view MELDUNG_UNBEKANNT = "Unbekannter Fehler";
constexpr std::string_view MELDUNGEN[] = {
    "",
    "SteuerId nicht im numerischen Format.",
    "Ungueltige Laenge der SteuerId.",
    "Pruefziffer nicht korrekt.",
    "Erste Ziffer der SteuerId muss grösser als 3 sein."_latin9,
    "Keine Ziffer doppelt vorhanden.",
    "Mehr als eine Ziffer doppelt vorhanden.",
    "Eine Ziffer mehr als 2mal vorhanden.",
};

// One step of ISO/IEC 7064 MOD 11,10: the product (1 to 10, 10 at the start)
// after the digit, as a table.
constexpr auto SCHRITT = [] {
    std::array<std::array<std::uint8_t, 10>, 11> tabelle{};
    for (int produkt = 1; produkt <= 10; ++produkt) {
        for (int ziffer = 0; ziffer < 10; ++ziffer) {
            int summe = (ziffer + produkt) % 10;
            if (summe == 0) summe = 10;
            tabelle[static_cast<std::size_t>(produkt)][static_cast<std::size_t>(ziffer)] =
                static_cast<std::uint8_t>((2 * summe) % 11);
        }
    }
    return tabelle;
}();

// Two steps at once, for a pair of digits 00 to 99, so the chain of
// dependent look-ups over an id is half as long. Entry 100 * produkt + paar
// holds 100 times the next product, ready to be added to the next pair.
constexpr auto DOPPELSCHRITT = [] {
    std::array<std::uint16_t, 1100> tabelle{};
    for (std::size_t produkt = 1; produkt <= 10; ++produkt) {
        for (std::size_t paar = 0; paar < 100; ++paar) {
            tabelle[100 * produkt + paar] =
                static_cast<std::uint16_t>(100 * SCHRITT[SCHRITT[produkt][paar / 10]][paar % 10]);
        }
    }
    return tabelle;
}();

int alsPruefziffer(std::size_t produkt) {
    int const ergebnis = 11 - static_cast<int>(produkt);
    return ergebnis == 10 ? 0 : ergebnis;
}

int pruefziffer(std::string_view ziffern) {
    std::size_t produkt = 10;
    for (char const zeichen : ziffern) {
        int const ziffer = istZiffer(zeichen) ? zeichen - '0' : 0;
        produkt = SCHRITT[produkt][static_cast<std::size_t>(ziffer)];
    }
    return alsPruefziffer(produkt);
}

// The same over the first ten characters of an id, all of them digits.
int pruefzifferDerNummer(std::string_view id) {
    std::size_t zeile = 100 * 10;
    for (std::size_t pos = 0; pos < NUMMER_LAENGE; pos += 2) {
        zeile = DOPPELSCHRITT[zeile + static_cast<std::size_t>((id[pos] - '0') * 10 + (id[pos + 1] - '0'))];
    }
    return alsPruefziffer(zeile / 100);
}

// Whether the first ten digits follow the rule on repeated digits, decided
// without a branch per digit: exactly one digit seen twice, none four times,
// none three times in a row.
bool wiederholungenGueltig(std::string_view id) {
    unsigned einmal = 0;
    unsigned zweimal = 0;
    unsigned dreimal = 0;
    unsigned viermal = 0;
    unsigned dreiInFolge = 0;
    for (std::size_t pos = 0; pos < NUMMER_LAENGE; ++pos) {
        unsigned const bit = 1U << (id[pos] - '0');
        viermal |= dreimal & bit;
        dreimal |= zweimal & bit;
        zweimal |= einmal & bit;
        einmal |= bit;
        if (pos >= 2) {
            dreiInFolge |= static_cast<unsigned>(id[pos] == id[pos - 1]) & static_cast<unsigned>(id[pos] == id[pos - 2]);
        }
    }
    bool const genauEinerDoppelt = zweimal != 0 && (zweimal & (zweimal - 1)) == 0;
    return genauEinerDoppelt && viermal == 0 && dreiInFolge == 0;
}

// The finding on repeated digits, scanning from the left: the first
// repetition that breaks the rule decides (a second repeated digit, a digit
// for the fourth time, or one for the third time right after its first two).
int wiederholungsBefund(std::string_view id) {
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
    return wiederholt ? STEUERID_GUELTIG : STEUERID_KEINE_ZIFFER_DOPPELT;
}

int pruefe(std::string_view id, std::string_view testMerker, int* ergebnisZiffer) {
    if (id.size() != ID_LAENGE) return STEUERID_FALSCHE_LAENGE;
    bool nurZiffern = true;
    for (char const zeichen : id) nurZiffern &= istZiffer(zeichen);
    if (!nurZiffern) return STEUERID_NICHT_NUMERISCH;
    if (id[0] == '0' && testMerker != TEST_MERKER_1 && testMerker != TEST_MERKER_4) return STEUERID_ERSTE_ZIFFER;

    if (!wiederholungenGueltig(id)) return wiederholungsBefund(id);

    int const berechnet = pruefzifferDerNummer(id);
    if (ergebnisZiffer != nullptr) *ergebnisZiffer = berechnet;
    return berechnet == id[NUMMER_LAENGE] - '0' ? STEUERID_GUELTIG : STEUERID_FALSCHE_PRUEFZIFFER;
}

std::string_view meldung(int ergebnis) {
    if (ergebnis < STEUERID_NICHT_NUMERISCH || ergebnis > STEUERID_ZIFFER_ZU_OFT) return MELDUNG_UNBEKANNT;
    return MELDUNGEN[ergebnis];
}

// The plain check: the id and the marker read with their bounds, the check
// digit or the message written when it fits.
short pruefeInPuffer(char const* id, char const* testMerker, char* ausgabe, std::size_t groesse) {
    if (id == nullptr || ausgabe == nullptr) return STEUERID_ABGEWIESEN;
    std::string_view const idText(id, strnlen(id, ID_LAENGE_GRENZE));
    std::string_view const merker =
        testMerker == nullptr ? std::string_view() : std::string_view(testMerker, strnlen(testMerker, MERKER_LAENGE_GRENZE));

    int pruefziffer = 0;
    int const ergebnis = pruefe(idText, merker, &pruefziffer);
    if (ergebnis == STEUERID_GUELTIG) {
        if (groesse < 2) return STEUERID_ABGEWIESEN;
        ausgabe[0] = static_cast<char>('0' + pruefziffer);
        ausgabe[1] = '\0';
        return static_cast<short>(STEUERID_GUELTIG);
    }
    std::string_view const text = meldung(ergebnis);
    if (text.size() >= groesse) return STEUERID_ABGEWIESEN;
    std::memcpy(ausgabe, text.data(), text.size() + 1);
    return static_cast<short>(ergebnis);
}

}  // namespace

namespace vobabasis {

int checkSteuerID(voba::VobaString const& id, voba::VobaString const& testMerker, int* pruefziffer) {
    return pruefe(id, testMerker, pruefziffer);
}

int checkSteuerID(voba::VobaString const& id, int* pruefziffer) { return pruefe(id, {}, pruefziffer); }

int calcPruefzifferSteuerID(voba::VobaString const& ziffern) { return pruefziffer(ziffern); }

voba::VobaString formatSteuerId(voba::VobaString const& id) { return id; }

char const* steuerIdMeldung(int ergebnis) { return meldung(ergebnis).data(); }

}  // namespace vobabasis

short Pruefe_SteuerId_TestMerker_n(char const* id, char const* testMerker, char* ausgabe, std::size_t groesse) {
    return pruefeInPuffer(id, testMerker, ausgabe, groesse);
}

short Pruefe_SteuerId_n(char const* id, char* ausgabe, std::size_t groesse) { return pruefeInPuffer(id, "", ausgabe, groesse); }

short Pruefe_SteuerId_TestMerker(char const* id, char const* testMerker, char* ausgabe) {
    return pruefeInPuffer(id, testMerker, ausgabe, STEUERID_PUFFER_GROESSE);
}

short Pruefe_SteuerId(char const* id, char* ausgabe) { return pruefeInPuffer(id, "", ausgabe, STEUERID_PUFFER_GROESSE); }
