// The tax number and tax-office number checks: the first line is a unified
// tax number or an office number as callers pass it, the next two the sizes
// of the caller's two buffers, the fourth a kind code, the fifth a number
// for `destination`. A valid number has 13 digits, a 0 at d5 and a known
// office, and its last digit is a check digit the check hands out in one of
// its two texts (a converted Bavarian office may be valid through its second
// digit alone, when the first has two places); of the ten last digits
// exactly those handed out are valid, but for a Bavarian number that would
// end in eight nines, which no check digit makes valid. The plain forms
// agree, write their texts and NULs only, or refuse and write nothing.
#include "FuzzHilfe.h"

#include "legacy/BufaNrPruefung.h"
#include "legacy/SteuernummerPruefung.h"

#include <algorithm>
#include <cstring>
#include <string>

using voba::VobaString;
using voba::fuzz::Puffer;
using voba::fuzz::pruefe;

namespace {

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

// Whether one of the two texts is the check digit `ziffer`; either may be
// the message of a digit with two places instead.
bool istAusgegeben(vobabasis::SteuernummerBefund const& befund, char ziffer) {
    auto const istDieZiffer = [ziffer](char const* text) { return text[0] == ziffer && text[1] == '\0'; };
    return istDieZiffer(befund.erstePruefziffer) || istDieZiffer(befund.zweitePruefziffer);
}

// "9xxx099999999": refused in Bavaria whatever its check digit.
bool istBayerischeNeunerNummer(std::string const& stnr) {
    return stnr[0] == '9' && std::all_of(stnr.begin() + 5, stnr.end(), [](char zeichen) { return zeichen == '9'; });
}

void pruefeGueltige(std::string const& stnr, vobabasis::SteuernummerBefund const& befund) {
    pruefe(stnr.size() == 13 && std::all_of(stnr.begin(), stnr.end(), istZiffer) && stnr[4] == '0',
           "a valid tax number has 13 digits and a 0 at d5");
    pruefe(Pruefe_BUFA_Nr(stnr.c_str()) == BUFA_BEKANNT, "a valid tax number names a known office");
    pruefe(istAusgegeben(befund, stnr[12]), "the last digit of a valid tax number is a check digit handed out");
    for (char letzte = '0'; letzte <= '9'; ++letzte) {
        std::string anders = stnr;
        anders[12] = letzte;
        bool const erwartet = istAusgegeben(befund, letzte) && !istBayerischeNeunerNummer(anders);
        vobabasis::SteuernummerBefund neu {};
        pruefe((vobabasis::pruefeSteuernummer(anders, neu) == STEUERNUMMER_GUELTIG) == erwartet,
               "of the ten last digits exactly the check digits are valid");
    }
}

void pruefePuffer(Puffer const& puffer, char const* text) {
    std::size_t const laenge = std::strlen(text);
    pruefe(puffer.text() == text && puffer.hatNul(), "the check writes its text");
    pruefe(puffer.unberuehrtAb(laenge + 1) && puffer.waechterHeil(), "the check writes its text and NUL only");
}

void pruefeSteuernummer(VobaString const& text, std::size_t ersteGroesse, std::size_t zweiteGroesse) {
    vobabasis::SteuernummerBefund befund {};
    short const ergebnis = vobabasis::pruefeSteuernummer(text, befund);
    pruefe(ergebnis == STEUERNUMMER_GUELTIG || ergebnis == STEUERNUMMER_UNGUELTIG, "the check answers 0 or 5");
    pruefe(befund.erstePruefziffer != nullptr && befund.zweitePruefziffer != nullptr, "the check names both texts");
    if (ergebnis == STEUERNUMMER_GUELTIG) pruefeGueltige(text, befund);

    // The plain forms read the text up to its NUL.
    char const* const plain = text.c_str();
    vobabasis::SteuernummerBefund plainBefund {};
    short const erwartet = vobabasis::pruefeSteuernummer(std::string_view(plain), plainBefund);
    pruefe(Pruefe_Steuernummer_no_info(plain) == erwartet, "the check without texts answers as the check");

    Puffer erste(ersteGroesse);
    Puffer zweite(zweiteGroesse);
    short const sized = Pruefe_Steuernummer_n(plain, erste.data(), ersteGroesse, zweite.data(), zweiteGroesse);
    if (sized == STEUERNUMMER_ABGEWIESEN) {
        pruefe(std::strlen(plainBefund.erstePruefziffer) >= ersteGroesse ||
                   std::strlen(plainBefund.zweitePruefziffer) >= zweiteGroesse,
               "only texts that do not fit are refused");
        pruefe(erste.unberuehrt() && zweite.unberuehrt(), "a refused check writes nothing");
    } else {
        pruefe(sized == erwartet, "the sized check answers as the check");
        pruefePuffer(erste, plainBefund.erstePruefziffer);
        pruefePuffer(zweite, plainBefund.zweitePruefziffer);
    }
    Puffer ersteAlt(STEUERNUMMER_PUFFER_GROESSE);
    Puffer zweiteAlt(STEUERNUMMER_PUFFER_GROESSE);
    pruefe(Pruefe_Steuernummer(plain, ersteAlt.data(), zweiteAlt.data()) == erwartet,
           "the legacy check answers as the check");
    pruefePuffer(ersteAlt, plainBefund.erstePruefziffer);
    pruefePuffer(zweiteAlt, plainBefund.zweitePruefziffer);
}

void pruefeBufaNr(char const* text, std::int16_t artKennung) {
    std::size_t const laenge = std::strlen(text);
    int const alle = Pruefe_BUFA_Nr(text);
    int const mitArt = Pruefe_BUFA_Nr_V2(text, artKennung);
    int const nurJ = Pruefe_BUFA_Nr_V2(text, 54);
    for (int const ergebnis : {alle, mitArt, nurJ}) {
        pruefe(ergebnis == BUFA_BEKANNT || ergebnis == BUFA_UNBEKANNT || ergebnis == BUFA_FALSCHE_LAENGE,
               "the office check answers 0, -1 or 1");
        pruefe((ergebnis == BUFA_FALSCHE_LAENGE) == (laenge != 4 && laenge != 13),
               "exactly texts of neither 4 nor 13 characters have the wrong length");
    }
    pruefe(alle == Pruefe_BUFA_Nr_V2(text, 10), "the office check uses kind code 10");
    pruefe(mitArt == (vobabasis::nurJEintraege(artKennung) ? nurJ : alle), "kind codes 54 to 64 alone differ");
    if (nurJ == BUFA_BEKANNT) pruefe(alle == BUFA_BEKANNT, "an office flagged J is a known office");
    pruefe(Pruefe_BUFA_Nr_V2(nullptr, artKennung) == BUFA_FALSCHE_LAENGE, "a null text has the wrong length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 5);
    auto const zahl = [&](std::size_t zeile, std::size_t standard) {
        return zeilen.size() > zeile ? voba::fuzz::zahl<std::size_t>(zeilen[zeile]).value_or(standard) % 128 : standard;
    };
    pruefeSteuernummer(zeilen[0], zahl(1, 2), zahl(2, 2));
    std::int16_t const art = zeilen.size() > 3 ? voba::fuzz::zahl<std::int16_t>(zeilen[3]).value_or(10) : 10;
    pruefeBufaNr(zeilen[0].c_str(), art);
    if (zeilen.size() > 4) {
        if (auto const nummer = voba::fuzz::zahl<int>(zeilen[4])) {
            pruefe(destination(*nummer) == (*nummer >= 5000 && *nummer <= 5999), "destination is 5000 to 5999");
        }
    }
    pruefe(Pruefe_Steuernummer_no_info(nullptr) == STEUERNUMMER_ABGEWIESEN, "a null tax number is refused");
    return 0;
}
