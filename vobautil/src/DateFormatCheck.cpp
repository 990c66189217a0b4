#include "vobautil/DateFormatCheck.h"

#include "Kalender.h"

#include <optional>
#include <string_view>
#include <tuple>

using voba::VobaString;
using Codes = std::vector<std::int32_t>;

namespace {

constexpr std::int32_t kleinstesJahr = 1900;
constexpr std::int32_t groesstesJahr = 2099;

// A text of the layout `muster`: 'n' a digit, any other character itself.
// 0 fits, 1 another length or separator, 2 a letter where a digit belongs.
int layout(std::string_view wert, std::string_view muster) {
    if (wert.size() != muster.size()) return 1;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] != 'n' && wert[i] != muster[i]) return 1;
    }
    for (std::size_t i = 0; i < muster.size(); ++i) {
        if (muster[i] == 'n' && (wert[i] < '0' || wert[i] > '9')) return 2;
    }
    return 0;
}

std::int32_t zahl(VobaString const& wert, std::size_t von, std::size_t anzahl) {
    std::int32_t ergebnis = 0;
    for (std::size_t i = von; i < von + anzahl; ++i) ergebnis = ergebnis * 10 + (wert[i] - '0');
    return ergebnis;
}

bool monatGueltig(std::int32_t monat) { return monat >= 1 && monat <= 12; }

// Whether the day exists in the month; without a year 29 February does.
bool tagGueltig(std::int32_t tag, std::int32_t monat, std::optional<std::int32_t> jahr) {
    return vobautil::detail::istKalendertag(jahr.value_or(2000), monat, tag);
}

// The year at the start of a period's text, when there is one.
std::optional<std::int32_t> jahrDesZeitraums(VobaString const& zeitraumText) {
    if (layout(std::string_view(zeitraumText).substr(0, 4), "nnnn") != 0) return std::nullopt;
    return zahl(zeitraumText, 0, 4);
}

// "TT.MM.JJJJ" with the codes of D, and 8 for a year out of range when asked.
Codes datum(VobaString const& wert, bool jahrPruefen) {
    switch (layout(wert, "nn.nn.nnnn")) {
        case 1: return {4};
        case 2: return {5};
        default: break;
    }
    std::int32_t const tag = zahl(wert, 0, 2);
    std::int32_t const monat = zahl(wert, 3, 2);
    std::int32_t const jahr = zahl(wert, 6, 4);
    Codes codes;
    if (!monatGueltig(monat)) {
        codes.push_back(7);
    } else if (!tagGueltig(tag, monat, jahr)) {
        codes.push_back(6);
    }
    if (jahrPruefen && (jahr < kleinstesJahr || jahr > groesstesJahr)) codes.push_back(8);
    return codes;
}

// Day and month of one end of a range, with its two codes.
void ende(std::int32_t tag, std::int32_t monat, std::optional<std::int32_t> jahr, std::int32_t tagCode,
          std::int32_t monatCode, Codes& codes) {
    if (!monatGueltig(monat)) {
        codes.push_back(monatCode);
    } else if (!tagGueltig(tag, monat, jahr)) {
        codes.push_back(tagCode);
    }
}

Codes zeitspanne(VobaString const& wert, std::optional<std::int32_t> zeitraumJahr) {
    switch (layout(wert, "nn.nn.nnnn-nn.nn.nnnn")) {
        case 1: return {14};
        case 2: return {15};
        default: break;
    }
    std::int32_t const tag1 = zahl(wert, 0, 2), monat1 = zahl(wert, 3, 2), jahr1 = zahl(wert, 6, 4);
    std::int32_t const tag2 = zahl(wert, 11, 2), monat2 = zahl(wert, 14, 2), jahr2 = zahl(wert, 17, 4);
    Codes codes;
    ende(tag1, monat1, jahr1, 16, 17, codes);
    ende(tag2, monat2, jahr2, 18, 19, codes);
    if (jahr1 < kleinstesJahr || jahr1 > groesstesJahr) codes.push_back(28);
    if (jahr2 < kleinstesJahr || jahr2 > groesstesJahr) codes.push_back(29);
    if (codes.empty() && std::tie(jahr1, monat1, tag1) > std::tie(jahr2, monat2, tag2)) codes.push_back(24);
    if (jahr1 != jahr2) codes.push_back(100);
    if (zeitraumJahr.has_value()) {
        if (jahr1 != *zeitraumJahr) codes.push_back(26);
        if (jahr2 != *zeitraumJahr) codes.push_back(27);
    }
    return codes;
}

Codes tagDesJahres(VobaString const& wert, std::optional<std::int32_t> jahr) {
    switch (layout(wert, "nn.nn.")) {
        case 1: return {4};
        case 2: return {5};
        default: break;
    }
    std::int32_t const tag = zahl(wert, 0, 2);
    std::int32_t const monat = zahl(wert, 3, 2);
    if (!monatGueltig(monat)) return {7};
    if (!tagGueltig(tag, monat, std::nullopt)) return {6};
    if (jahr.has_value() && !tagGueltig(tag, monat, jahr)) return {9};
    return {};
}

}  // namespace

Codes checkDateFormatB(VobaString const& wert) { return zeitspanne(wert, std::nullopt); }

Codes checkDateFormatB(VobaString const& wert, VobaString const& zeitraumText) {
    return zeitspanne(wert, jahrDesZeitraums(zeitraumText));
}

Codes checkDateFormatD(VobaString const& wert) { return datum(wert, false); }

Codes checkDateFormatE(VobaString const& wert) { return datum(wert, true); }

Codes checkDateFormatL(VobaString const& wert) {
    switch (layout(wert, "nn.nnnn")) {
        case 1: return {1};
        case 2: return {2};
        default: break;
    }
    return monatGueltig(zahl(wert, 0, 2)) ? Codes {} : Codes {3};
}

Codes checkDateFormatT(VobaString const& wert) { return tagDesJahres(wert, std::nullopt); }

Codes checkDateFormatT(VobaString const& wert, VobaString const& zeitraumText) {
    return tagDesJahres(wert, jahrDesZeitraums(zeitraumText));
}

Codes checkDateFormatW(VobaString const& wert, std::int32_t jahr) {
    if (layout(wert, "nnnn") != 0) return {5};
    std::int32_t const wertJahr = zahl(wert, 0, 4);
    if (wertJahr < kleinstesJahr) return {15};
    if (wertJahr > jahr) return {25};
    return {};
}

Codes checkDateFormatZ(VobaString const& wert) {
    switch (layout(wert, "nn.nn.-nn.nn.")) {
        case 1: return {14};
        case 2: return {15};
        default: break;
    }
    std::int32_t const tag1 = zahl(wert, 0, 2), monat1 = zahl(wert, 3, 2);
    std::int32_t const tag2 = zahl(wert, 7, 2), monat2 = zahl(wert, 10, 2);
    Codes codes;
    ende(tag1, monat1, std::nullopt, 16, 17, codes);
    ende(tag2, monat2, std::nullopt, 18, 19, codes);
    if (codes.empty() && std::tie(monat1, tag1) > std::tie(monat2, tag2)) codes.push_back(24);
    return codes;
}

std::int32_t checkDateFormatK(VobaString const& wert) {
    if (layout(wert, "n") != 0 && layout(wert, "nn") != 0) return 4;
    return monatGueltig(zahl(wert, 0, wert.size())) ? 0 : 3;
}
