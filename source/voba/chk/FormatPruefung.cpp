#include "voba/chk/FormatPruefung.h"

#include "vobautil/DateFormatCheck.h"
#include "vobautil/FormatCheck.h"

#include <array>
#include <optional>

using voba::VobaString;

namespace {

bool istX(VobaString const& wert) { return wert == "X"; }

// The letters whose test answers true or false, with the finding of false.
struct WahrheitsPruefung {
    char format;
    bool (*test)(VobaString const&);
    std::int32_t befund;
};

constexpr std::array wahrheitsPruefungen = {
    WahrheitsPruefung{'X', istX, 9995},           WahrheitsPruefung{'J', isFormatJ, 9993},
    WahrheitsPruefung{'Y', isFormatY, 9994},      WahrheitsPruefung{'N', isFormatN, 9996},
    WahrheitsPruefung{'P', isFormatP, 9997},      WahrheitsPruefung{'U', isFormatU, 9998},
    WahrheitsPruefung{'%', isFormatPROZENT, 9999}, WahrheitsPruefung{'F', isFormatF, 10000},
    WahrheitsPruefung{'O', isFormatO, 10001},     WahrheitsPruefung{'V', isFormatV, 10002},
    WahrheitsPruefung{'G', isFormatG, 10003},     WahrheitsPruefung{'M', isFormatM, 10004},
    WahrheitsPruefung{'R', isFormatR, 10005},     WahrheitsPruefung{'S', isFormatS, 10006},
    WahrheitsPruefung{'A', isFormatA, 10300},     WahrheitsPruefung{'I', isFormatI, 10350},
};

// The place of each letter's test in `wahrheitsPruefungen`, -1 for a letter without one.
constexpr auto wahrheitsPruefungNr = [] {
    std::array<std::int8_t, 256> nummern{};
    nummern.fill(-1);
    for (std::size_t i = 0; i < wahrheitsPruefungen.size(); ++i) {
        nummern[static_cast<unsigned char>(wahrheitsPruefungen[i].format)] = static_cast<std::int8_t>(i);
    }
    return nummern;
}();

// A code of a date check and its finding; 0 is no finding.
struct Zuordnung {
    std::int32_t code;
    std::int32_t befund;
};

// The finding of a code, or `sonst` for a code the table does not hold.
template <std::size_t N>
std::int32_t befundVon(std::array<Zuordnung, N> const& tabelle, std::int32_t code, std::int32_t sonst) {
    for (auto const& zuordnung : tabelle) {
        if (zuordnung.code == code) return zuordnung.befund;
    }
    return sonst;
}

constexpr std::array<Zuordnung, 6> codesT = {{{4, 9974}, {5, 9979}, {6, 9978}, {7, 9977}, {8, 9976}, {9, 9975}}};
constexpr std::array<Zuordnung, 6> codesD = {{{4, 9974}, {5, 9973}, {6, 9978}, {7, 9977}, {8, 9976}, {9, 9975}}};
constexpr std::array<Zuordnung, 6> codesE = {{{4, 9939}, {5, 9934}, {6, 9938}, {7, 9937}, {8, 9936}, {9, 9935}}};
constexpr std::array<Zuordnung, 13> codesB = {{{14, 9961},
                                                {15, 9960},
                                                {16, 9965},
                                                {17, 9964},
                                                {18, 9963},
                                                {19, 9962},
                                                {24, 9966},
                                                {25, 9960},
                                                {26, 9970},
                                                {27, 9969},
                                                {28, 9968},
                                                {29, 9967},
                                                {100, 9971}}};
constexpr std::array<Zuordnung, 13> codesZ = {{{14, 9943},
                                                {15, 9941},
                                                {16, 9947},
                                                {17, 9946},
                                                {18, 9945},
                                                {19, 9944},
                                                {24, 9948},
                                                {25, 9942},
                                                {26, 9952},
                                                {27, 9951},
                                                {28, 9950},
                                                {29, 9949},
                                                {100, 9953}}};
constexpr std::array<Zuordnung, 2> codesL = {{{1, 9932}, {2, 9932}}};
constexpr std::array<Zuordnung, 4> codesW = {{{5, 10230}, {15, 10210}, {25, 10220}, {100, 10240}}};

// Fields whose dates may lack digits (letter D, code 5).
bool datumOhneZiffernErlaubt(VobaString const& feldkennung) {
    return feldkennung == "0700103" || feldkennung == "0403105";
}

// Fields whose date ranges are checked without the case's period and may
// span two years (letter B, code 100).
bool zeitraumOhneJahr(VobaString const& feldkennung) {
    return feldkennung == "0900101" || feldkennung == "4001601";
}

// Appends the findings of the codes; `erlaubt`, when given, is a code that
// gives no finding for this field.
template <std::size_t N>
void uebernimm(std::vector<std::int32_t> const& codes, std::array<Zuordnung, N> const& tabelle, std::int32_t sonst,
               std::vector<std::int32_t>& befunde, std::optional<std::int32_t> erlaubt = std::nullopt) {
    for (std::int32_t const code : codes) {
        std::int32_t const befund = code == erlaubt ? 0 : befundVon(tabelle, code, sonst);
        if (befund != 0) befunde.push_back(befund);
    }
}

}  // namespace

void pruefeFormat(char format, FormatPruefungsDaten const& daten, std::vector<std::int32_t>& befunde) {
    befunde.clear();
    if (std::int8_t const nummer = wahrheitsPruefungNr[static_cast<unsigned char>(format)]; nummer >= 0) {
        WahrheitsPruefung const& pruefung = wahrheitsPruefungen[static_cast<std::size_t>(nummer)];
        if (!pruefung.test(daten.wert)) befunde.push_back(pruefung.befund);
        return;
    }
    switch (format) {
        case 'K': {
            std::int32_t const code = checkDateFormatK(daten.wert);
            if (code != 0) befunde.push_back(code == 4 ? 9931 : 9930);
            return;
        }
        case 'T': uebernimm(checkDateFormatT(daten.wert), codesT, 9979, befunde); return;
        case 'D':
            uebernimm(checkDateFormatD(daten.wert), codesD, 9972, befunde,
                      datumOhneZiffernErlaubt(daten.feldkennung) ? std::optional<std::int32_t>(5) : std::nullopt);
            return;
        case 'E': uebernimm(checkDateFormatE(daten.wert), codesE, 9934, befunde); return;
        case 'Z': uebernimm(checkDateFormatZ(daten.wert), codesZ, 9940, befunde); return;
        case 'L': uebernimm(checkDateFormatL(daten.wert), codesL, 9933, befunde); return;
        case 'B':
            if (zeitraumOhneJahr(daten.feldkennung)) {
                uebernimm(checkDateFormatB(daten.wert), codesB, 9960, befunde, 100);
            } else {
                uebernimm(checkDateFormatB(daten.wert, daten.zeitraumTextDesFalls), codesB, 9960, befunde);
            }
            return;
        case 'W': uebernimm(checkDateFormatW(daten.wert, daten.jahr), codesW, 10200, befunde); return;
        default: return;
    }
}
