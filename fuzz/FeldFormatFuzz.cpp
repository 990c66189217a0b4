// The field formats' value checks and the date format checks of the utility
// library, for a value (first line) and the text of a period (second line),
// under every format letter. A check answers one of its documented results,
// a value a format admits is one of its kind, and the stricter letters admit
// no value that a looser one refuses.
#include "FuzzHilfe.h"

#include "voba/common/FeldFormat.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaNumber.h"
#include "vobautil/DateFormatCheck.h"
#include "vobautil/FormatCheck.h"
#include "vobautil/StringUtil.h"

#include <algorithm>
#include <initializer_list>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

bool nurCodes(std::vector<std::int32_t> const& codes, std::initializer_list<std::int32_t> erlaubt) {
    return std::all_of(codes.begin(), codes.end(), [&](std::int32_t code) {
        return std::find(erlaubt.begin(), erlaubt.end(), code) != erlaubt.end();
    });
}

bool istDatumTTMM(VobaString const& wert, std::size_t stelle) {
    auto ziffer = [&](std::size_t i) { return wert[stelle + i] >= '0' && wert[stelle + i] <= '9'; };
    return ziffer(0) && ziffer(1) && wert[stelle + 2] == '.' && ziffer(3) && ziffer(4) && wert[stelle + 5] == '.';
}

void pruefeDatumsformate(VobaString const& wert, VobaString const& zeitraumText, std::int32_t jahr) {
    auto const d = checkDateFormatD(wert);
    auto const e = checkDateFormatE(wert);
    pruefe(nurCodes(d, {4, 5, 6, 7}) && nurCodes(e, {4, 5, 6, 7, 8}), "D and E answer their codes");
    if (d.empty()) pruefe(wert.size() == 10 && istDatumTTMM(wert, 0), "a D date is TT.MM.JJJJ");
    if (e.empty()) pruefe(d.empty(), "an E date is a D date");

    auto const t = checkDateFormatT(wert);
    auto const tMitZeitraum = checkDateFormatT(wert, zeitraumText);
    pruefe(nurCodes(t, {4, 5, 6, 7}) && nurCodes(tMitZeitraum, {4, 5, 6, 7, 9}), "T answers its codes");
    if (t.empty()) pruefe(wert.size() == 6 && istDatumTTMM(wert, 0), "a T date is TT.MM.");
    if (tMitZeitraum.empty()) pruefe(t.empty(), "the period only adds to the T check");

    auto const l = checkDateFormatL(wert);
    pruefe(nurCodes(l, {1, 2, 3}), "L answers its codes");
    if (l.empty()) pruefe(wert.size() == 7 && wert[2] == '.', "an L date is MM.JJJJ");

    auto const z = checkDateFormatZ(wert);
    pruefe(nurCodes(z, {14, 15, 16, 17, 18, 19, 24}), "Z answers its codes");
    if (z.empty()) pruefe(wert.size() == 13 && istDatumTTMM(wert, 0) && wert[6] == '-' && istDatumTTMM(wert, 7), "a Z range is TT.MM.-TT.MM.");

    auto const b = checkDateFormatB(wert);
    auto const bMitZeitraum = checkDateFormatB(wert, zeitraumText);
    pruefe(nurCodes(b, {14, 15, 16, 17, 18, 19, 24, 28, 29, 100}) &&
               nurCodes(bMitZeitraum, {14, 15, 16, 17, 18, 19, 24, 26, 27, 28, 29, 100}),
           "B answers its codes");
    if (b.empty()) pruefe(wert.size() == 21 && wert[10] == '-', "a B range is TT.MM.JJJJ-TT.MM.JJJJ");
    if (bMitZeitraum.empty()) pruefe(b.empty(), "the period only adds to the B check");

    pruefe(nurCodes(checkDateFormatW(wert, jahr), {5, 15, 25}), "W answers its codes");
    std::int32_t const k = checkDateFormatK(wert);
    pruefe(k == 0 || k == 3 || k == 4, "K answers one of its codes");
    if (k == 0) pruefe(wert.size() == 1 || wert.size() == 2, "a K month has one or two digits");
}

void pruefeZahlformate(VobaString const& wert) {
    // Each pair: the first letter admits no value that the second refuses.
    std::pair<bool (*)(VobaString const&), bool (*)(VobaString const&)> const strenger[] = {
        {isFormatG, isFormatU}, {isFormatU, isFormatN}, {isFormatG, isFormatM}, {isFormatM, isFormatN},
        {isFormatN, isFormatP}, {isFormatO, isFormatP}, {isFormatR, isFormatPROZENT}, {isFormatPROZENT, isFormatP},
        {isFormatS, isFormatP}, {isFormatP, isFormatV}, {isFormatF, isFormatV}, {isFormatPROZENT, isFormatF},
        {isFormatJ, isFormatY}, {isFormatI, isFormatA},
    };
    for (auto const& [eng, weit] : strenger) pruefe(!eng(wert) || weit(wert), "a stricter letter admits less");
    bool const ohneSteuerzeichen = std::none_of(wert.begin(), wert.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
    });
    pruefe(isFormatA(wert) == (!wert.empty() && ohneSteuerzeichen), "A admits every text without control characters");
    if (isFormatV(wert) && wert.size() <= 18) {
        pruefe(VobaNumber(wert).getNenner() != 0, "a number value is a number");
        pruefe(!isVorneHintenBlank(wert) && !isPositivVorz(wert), "a number value has no blanks and no '+'");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 2);
    VobaString const& wert = zeilen[0];
    VobaString const zeitraumText = zeilen.size() > 1 ? zeilen[1] : VobaString("2009");
    Veranlagungszeitraum const zeitraum(zeitraumText, "YYYY");

    for (int zeichen = 0; zeichen < 256; ++zeichen) {
        char const letter = static_cast<char>(zeichen);
        FeldFormat const format(letter);
        pruefe(FeldFormat(VobaString(1, letter)).getFormatTyp() == format.getFormatTyp(), "a letter's text is the letter");
        int const ergebnis = format.pruefeFormat(wert, zeitraum);
        int const stellen = format.getAnzahlDecimalStellen();
        switch (format.getFormatTyp()) {
            case FeldFormat::ZAHL:
                pruefe(stellen == 0 || stellen == 2 || stellen == 4, "a number format keeps 0, 2 or 4 places");
                pruefe(isZahlFormat(letter), "the number letters of both libraries agree");
                if (ergebnis == FeldFormat::PASST) {
                    pruefe(isNumeric(wert) && format.isGueltigeZahl(VobaNumber(wert)), "a fitting number is admissible");
                }
                break;
            case FeldFormat::DATUM:
                pruefe(ergebnis != FeldFormat::UNZULAESSIGER_WERT, "a date fits or is of another kind");
                break;
            case FeldFormat::TEXT_C:
                pruefe(ergebnis == FeldFormat::PASST, "every value fits the format C");
                break;
            case FeldFormat::TEXT:
                pruefe(ergebnis != FeldFormat::PASST || wert.size() == 1, "a J, Y or X value is one character");
                break;
            default:
                pruefe(ergebnis == FeldFormat::FALSCHE_ART, "no value fits a letter that is no format");
                pruefe(!isZahlFormat(letter), "the number letters of both libraries agree");
        }
        if (format.getFormatTyp() != FeldFormat::ZAHL) pruefe(stellen == -1, "only numbers have places");
        pruefe(format.isStringFormat() ==
                   (format.getFormatTyp() == FeldFormat::TEXT || format.getFormatTyp() == FeldFormat::TEXT_C),
               "text formats are the categories 3 and 4");
    }
    pruefeDatumsformate(wert, zeitraumText, zeitraum.getJahr());
    pruefeZahlformate(wert);
    return 0;
}
