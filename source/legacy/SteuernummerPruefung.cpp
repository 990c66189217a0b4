#include "legacy/SteuernummerPruefung.h"

#include "legacy/BufaNrPruefung.h"
#include "legacy/Ziffer.h"
#include "voba/common/Latin9.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

using voba::literals::operator""_latin9;
using vobabasis::SteuernummerBefund;

constexpr std::size_t STEUERNUMMER_LAENGE = 13;

char const* const NICHT_13_STELLEN = " Steuernummer ist nicht 13 Stellen lang !";
char const* const NICHT_NUR_ZIFFERN = "Noch nicht ermittelt. Steuernummer enthaelt nicht nur Ziffern !";
char const* const FUENFTE_STELLE = "Noch nicht ermittelt.  5. Stelle der Steuernummer ist nicht 0 !";
char const* const NOCH_NICHT_ERMITTELT = "Noch nicht ermittelt.";
char const* const UNGUELTIGE_BUFA = "Noch nicht ermittelt.  Ungueltige Bundesfinanzamtsnummer !";
char const* const BEZIRK_0 = "Noch nicht ermittelt.  Ungueltiger Bezirk 0 !";
char const* const BAYERN_9999 = "Steuernummer mit Aufbau 9xxx099999999 ist in Bayern ungültig."_latin9;
char const* const BEZIRK_UNTER_100 = "Noch nicht ermittelt.  Ungueltiger Bezirk (Bezirk < 100) !";
char const* const MEHRSTELLIG = "Nicht berechenbar.  Ungueltige Steuernummer fuehrt zu mehrstelliger Pruefziffer.";
char const* const KEINE_UMSTELLUNG = "Keine Steuernummerumstellung bei Finanzamt mit dieser BUFA-Nr.";

char const* const ZIFFERN[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Twelve weights for the working digits and the method code: the first
// character the method, for method 3 the third how the sum becomes a digit.
struct Multis {
    std::int32_t gewicht[12];
    char code[4];
};

constexpr Multis Multis_SCHLESWIG_H{{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}, "201"};
constexpr Multis Multis_RHEINLAND_PFALZ{{0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}, "101"};
constexpr Multis Multis_NIEDERSACHSEN{{0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}, "321"};
constexpr Multis Multis_HESSEN{{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}, "201"};
constexpr Multis Multis_HAMBURG{{0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, "321"};
constexpr Multis Multis_BREMEN{{0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, "321"};
constexpr Multis Multis_BERLIN_B{{0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}, "321"};
constexpr Multis Multis_BERLIN_A{{0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}, "321"};
constexpr Multis Multis_BADEN_W{{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}, "201"};
constexpr Multis Multis_NRW{{0, 3, 2, 1, 7, 6, 5, 4, 0, 3, 2, 1}, "322"};
constexpr Multis Multis_MECKLEN_THUERING{{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, "321"};
constexpr Multis Multis_BRANDEN_SACHSEN{{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, "321"};
constexpr Multis Multis_BAYERN_N{{0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, "321"};
constexpr Multis Multis_BAYERN_A{{0, 0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1}, "201"};
// The factors of method 2.
constexpr std::int32_t MULTIS_V2[12] = {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};

// The Bavarian offices whose numbers were converted: they accept the check
// digit of Multis_BAYERN_N beside the one of their own table.
constexpr std::array<int, 13> UMGESTELLTE_AEMTER = {9143, 9144, 9145, 9146, 9147, 9148, 9163,
                                                     9217, 9220, 9244, 9247, 9249, 9252};

using vobabasis::istZiffer;
constexpr int ziffer(char zeichen) { return zeichen - '0'; }

bool alleGleich(std::string_view text, std::size_t von, std::size_t bis, char zeichen) {
    for (std::size_t pos = von; pos <= bis; ++pos) {
        if (text[pos] != zeichen) return false;
    }
    return true;
}

bool zwischen(int wert, int von, int bis) { return wert >= von && wert <= bis; }

// Berlin weighs the office part only for the districts of its newer offices.
Multis const& berlinerTabelle(int finanzamt, int bezirk) {
    int const amt = finanzamt % 100;
    bool const tabelleB = ((zwischen(amt, 13, 17) || amt == 40) && zwischen(bezirk, 201, 693)) ||
                          (amt == 19 && zwischen(bezirk, 201, 639)) ||
                          (amt == 19 && (bezirk == 680 || bezirk == 684)) ||
                          (zwischen(amt, 20, 25) && zwischen(bezirk, 201, 693)) ||
                          (finanzamt == 1116 && (zwischen(bezirk, 1, 29) || zwischen(bezirk, 875, 899)));
    if (tabelleB) return Multis_BERLIN_B;
    return amt == 18 || (amt > 30 && amt != 40) ? Multis_BERLIN_B : Multis_BERLIN_A;
}

Multis const& bayerischeTabelle(int finanzamt, int bezirk) {
    if (zwischen(finanzamt, 9143, 9148) || finanzamt == 9244) return Multis_BAYERN_A;
    bool const teilweise = finanzamt == 9163 || finanzamt == 9217 || finanzamt == 9220 || finanzamt == 9247 ||
                           finanzamt == 9249 || finanzamt == 9252;
    if (teilweise && (zwischen(bezirk, 1, 299) || zwischen(bezirk, 800, 999))) return Multis_BAYERN_A;
    return Multis_BAYERN_N;
}

// The table of the Land, or null for a Land without a procedure.
Multis const* tabelleDesLandes(int land, int finanzamt, int bezirk) {
    switch (land) {
        case 10: return &Multis_BAYERN_N;
        case 11: return &berlinerTabelle(finanzamt, bezirk);
        case 21: return &Multis_SCHLESWIG_H;
        case 22: return &Multis_HAMBURG;
        case 23: return &Multis_NIEDERSACHSEN;
        case 24: return &Multis_BREMEN;
        case 26: return &Multis_HESSEN;
        case 27: return &Multis_RHEINLAND_PFALZ;
        case 28: return &Multis_BADEN_W;
        case 30:
        case 31:
        case 32: return &Multis_BRANDEN_SACHSEN;
        case 40:
        case 41: return &Multis_MECKLEN_THUERING;
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56: return &Multis_NRW;
        case 91:
        case 92: return &bayerischeTabelle(finanzamt, bezirk);
        default: return nullptr;
    }
}

bool istNordrheinWestfalen(int land) { return zwischen(land, 51, 56); }

// The twelve digits that the tables weigh: the office without its first
// digit, then the district and distinguishing number, with a 0 in place of
// the unified form's d5 (in Nordrhein-Westfalen after the four-digit district).
std::array<int, 12> arbeitsZiffern(std::string_view stnr, bool nordrheinWestfalen) {
    std::array<int, 12> w{};
    for (std::size_t i = 1; i <= 3; ++i) w[i] = ziffer(stnr[i]);
    if (nordrheinWestfalen) {
        for (std::size_t i = 4; i <= 7; ++i) w[i] = ziffer(stnr[i + 1]);
        for (std::size_t i = 9; i <= 11; ++i) w[i] = ziffer(stnr[i]);
    } else {
        for (std::size_t i = 5; i <= 11; ++i) w[i] = ziffer(stnr[i]);
    }
    return w;
}

int bisZumZehner(int summe) { return summe == 0 ? 10 : (10 - summe % 10) % 10; }

int quersummeEinstellig(int wert) { return wert == 0 ? 0 : 1 + (wert - 1) % 9; }

// The check digit by the table's method; 10 or 11 when it has two places.
int berechnePruefziffer(std::array<int, 12> const& w, Multis const& tabelle) {
    int summe = 0;
    switch (tabelle.code[0]) {
        case '1':
            for (std::size_t i = 2; i < 12; ++i) {
                int const produkt = w[i] * tabelle.gewicht[i];
                summe += produkt > 9 ? produkt % 10 + 1 : produkt;
            }
            return bisZumZehner(summe);
        case '2':
            for (std::size_t i = 2; i < 12; ++i) {
                if (tabelle.gewicht[i] == 0) continue;
                summe += quersummeEinstellig((w[i] + tabelle.gewicht[i]) % 10 * MULTIS_V2[i]);
            }
            return bisZumZehner(summe);
        case '3':
            for (std::size_t i = 1; i < 12; ++i) summe += w[i] * tabelle.gewicht[i];
            if (tabelle.code[2] == '1') return summe == 0 ? 11 : (11 - summe % 11) % 11;
            if (tabelle.code[2] == '2') return summe % 11;
            return 0;
        default: return 0;
    }
}

char const* alsText(int pruefziffer) { return pruefziffer <= 9 ? ZIFFERN[pruefziffer] : MEHRSTELLIG; }

short beende(SteuernummerBefund& befund, char const* meldung) {
    befund.erstePruefziffer = meldung;
    befund.zweitePruefziffer = meldung;
    return STEUERNUMMER_UNGUELTIG;
}

}  // namespace

namespace vobabasis {

short pruefeSteuernummer(std::string_view stnr, SteuernummerBefund& befund) {
    if (stnr.size() != STEUERNUMMER_LAENGE) return beende(befund, NICHT_13_STELLEN);
    if (!std::all_of(stnr.begin(), stnr.end(), istZiffer)) return beende(befund, NICHT_NUR_ZIFFERN);
    if (stnr[4] != '0') return beende(befund, FUENFTE_STELLE);

    int const finanzamt = ziffer(stnr[0]) * 1000 + ziffer(stnr[1]) * 100 + ziffer(stnr[2]) * 10 + ziffer(stnr[3]);
    int const land = finanzamt / 100;
    int const bezirk = ziffer(stnr[5]) * 100 + ziffer(stnr[6]) * 10 + ziffer(stnr[7]);
    bool const nordrheinWestfalen = stnr[0] == '5';

    if (!istBekanntesFinanzamt(finanzamt, false)) return beende(befund, UNGUELTIGE_BUFA);
    if (alleGleich(stnr, 5, nordrheinWestfalen ? 8 : 7, '0')) return beende(befund, BEZIRK_0);
    if (stnr[0] == '9' && alleGleich(stnr, 5, 12, '9')) return beende(befund, BAYERN_9999);
    bool const dreistelligerBezirk =
        land == 10 || land == 30 || land == 31 || land == 32 || land == 40 || land == 41 || land == 91 || land == 92;
    if (dreistelligerBezirk && stnr[5] == '0') return beende(befund, BEZIRK_UNTER_100);

    Multis const* tabelle = tabelleDesLandes(land, finanzamt, bezirk);
    if (tabelle == nullptr) return beende(befund, NOCH_NICHT_ERMITTELT);

    std::array<int, 12> const w = arbeitsZiffern(stnr, istNordrheinWestfalen(land));
    int const letzte = ziffer(stnr[12]);
    int const erste = berechnePruefziffer(w, *tabelle);
    befund.erstePruefziffer = alsText(erste);
    bool gueltig = erste == letzte;

    bool const umgestellt =
        std::find(UMGESTELLTE_AEMTER.begin(), UMGESTELLTE_AEMTER.end(), finanzamt) != UMGESTELLTE_AEMTER.end();
    if (umgestellt) {
        int const zweite = berechnePruefziffer(w, Multis_BAYERN_N);
        befund.zweitePruefziffer = alsText(zweite);
        gueltig = gueltig || zweite == letzte;
    } else {
        befund.zweitePruefziffer = KEINE_UMSTELLUNG;
    }
    return gueltig ? STEUERNUMMER_GUELTIG : STEUERNUMMER_UNGUELTIG;
}

}  // namespace vobabasis

namespace {

std::string_view gelesen(char const* steuernummer) {
    return std::string_view(steuernummer, strnlen(steuernummer, STEUERNUMMER_LAENGE + 1));
}

}  // namespace

short Pruefe_Steuernummer_no_info(char const* steuernummer) {
    if (steuernummer == nullptr) return STEUERNUMMER_ABGEWIESEN;
    SteuernummerBefund befund{};
    return vobabasis::pruefeSteuernummer(gelesen(steuernummer), befund);
}

short Pruefe_Steuernummer_n(char const* steuernummer, char* erste, std::size_t ersteGroesse, char* zweite,
                            std::size_t zweiteGroesse) {
    if (steuernummer == nullptr || erste == nullptr || zweite == nullptr) return STEUERNUMMER_ABGEWIESEN;
    SteuernummerBefund befund{};
    short const ergebnis = vobabasis::pruefeSteuernummer(gelesen(steuernummer), befund);
    std::size_t const ersteLaenge = std::strlen(befund.erstePruefziffer);
    std::size_t const zweiteLaenge = std::strlen(befund.zweitePruefziffer);
    if (ersteLaenge >= ersteGroesse || zweiteLaenge >= zweiteGroesse) return STEUERNUMMER_ABGEWIESEN;
    std::memcpy(erste, befund.erstePruefziffer, ersteLaenge + 1);
    std::memcpy(zweite, befund.zweitePruefziffer, zweiteLaenge + 1);
    return ergebnis;
}

short Pruefe_Steuernummer(char const* steuernummer, char* erste, char* zweite) {
    return Pruefe_Steuernummer_n(steuernummer, erste, STEUERNUMMER_PUFFER_GROESSE, zweite, STEUERNUMMER_PUFFER_GROESSE);
}
