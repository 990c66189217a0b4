#include "vobautil/DateFormat.h"

#include <ctime>
#include <optional>
#include <string_view>

using voba::VobaString;

namespace {

constexpr int ersterJahrgang = 1900;
constexpr int datumLaenge = 10;       // TT.MM.JJJJ
constexpr int spanneLaenge = 21;      // TT.MM.JJJJ-TT.MM.JJJJ
constexpr int monatLaenge = 7;        // MM.JJJJ
constexpr int versatzErstesDatum = 10;
constexpr int versatzZweitesDatum = 20;
constexpr int codeSpanneVerkehrt = 100;

bool isZiffer(char c) { return c >= '0' && c <= '9'; }

int zahl(std::string_view text) {
    int wert = 0;
    for (char c : text) wert = wert * 10 + (c - '0');
    return wert;
}

// Digits where the layout has '9', the character itself elsewhere.
bool passtZuMuster(std::string_view text, std::string_view muster) {
    if (text.size() != muster.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (muster[i] == '9' ? !isZiffer(text[i]) : text[i] != muster[i]) return false;
    }
    return true;
}

int tageImMonat(int monat, int jahr) {
    static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool const schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schaltjahr ? 29 : tage[monat - 1];
}

struct Datum {
    int tag;
    int monat;
    int jahr;

    int alsZahl() const { return (jahr * 100 + monat) * 100 + tag; }
};

std::optional<int> jahrDesZeitraums(VobaString const& zeitraumText) {
    std::string_view const text(zeitraumText);
    if (text.size() < 4 || !passtZuMuster(text.substr(0, 4), "9999")) return std::nullopt;
    return zahl(text.substr(0, 4));
}

int heute() {
    std::time_t const jetzt = std::time(nullptr);
    std::tm lokal {};
    localtime_r(&jetzt, &lokal);
    return ((lokal.tm_year + 1900) * 100 + lokal.tm_mon + 1) * 100 + lokal.tm_mday;
}

// Reads TT.MM.JJJJ and adds the codes 4 to 8 of what does not fit, each
// plus `versatz`; the date when the layout fits.
std::optional<Datum> lesenDatum(std::string_view text, int versatz, std::vector<int>& codes) {
    if (text.size() != datumLaenge) {
        codes.push_back(4 + versatz);
        return std::nullopt;
    }
    if (!passtZuMuster(text, "99.99.9999")) {
        codes.push_back(5 + versatz);
        return std::nullopt;
    }
    Datum const datum {zahl(text.substr(0, 2)), zahl(text.substr(3, 2)), zahl(text.substr(6, 4))};
    bool const monatGueltig = datum.monat >= 1 && datum.monat <= 12;
    int const letzterTag = monatGueltig ? tageImMonat(datum.monat, datum.jahr) : 31;
    if (datum.tag < 1 || datum.tag > letzterTag) codes.push_back(6 + versatz);
    if (!monatGueltig) codes.push_back(7 + versatz);
    if (datum.jahr < ersterJahrgang) codes.push_back(8 + versatz);
    return datum;
}

// The checks of a range; `jahr` is the year of the period, if any.
std::vector<int> pruefeSpanne(VobaString const& wert, std::optional<int> jahr) {
    std::vector<int> codes;
    std::string_view const text(wert);
    if (text.size() != spanneLaenge || text[datumLaenge] != '-') {
        codes.push_back(4);
        return codes;
    }
    std::optional<Datum> const von = lesenDatum(text.substr(0, datumLaenge), versatzErstesDatum, codes);
    if (von && jahr && von->jahr != *jahr) codes.push_back(9 + versatzErstesDatum);
    std::optional<Datum> const bis = lesenDatum(text.substr(datumLaenge + 1), versatzZweitesDatum, codes);
    if (bis && jahr && bis->jahr != *jahr) codes.push_back(9 + versatzZweitesDatum);
    if (von && bis && von->alsZahl() > bis->alsZahl()) codes.push_back(codeSpanneVerkehrt);
    return codes;
}

}  // namespace

std::vector<int> checkDateFormatT(VobaString const& wert, VobaString const& zeitraumText) {
    std::vector<int> codes;
    std::optional<Datum> const datum = lesenDatum(wert, 0, codes);
    std::optional<int> const jahr = jahrDesZeitraums(zeitraumText);
    if (datum && jahr && datum->jahr != *jahr) codes.push_back(9);
    return codes;
}

std::vector<int> checkDateFormatD(VobaString const& wert) {
    std::vector<int> codes;
    std::string_view const text(wert);
    if (text.size() != datumLaenge) {
        codes.push_back(4);
    } else if (!passtZuMuster(text, "99.99.9999")) {
        codes.push_back(5);
    } else if (Datum {zahl(text.substr(0, 2)), zahl(text.substr(3, 2)), zahl(text.substr(6, 4))}.alsZahl() > heute()) {
        codes.push_back(9);
    }
    return codes;
}

std::vector<int> checkDateFormatE(VobaString const& wert) {
    std::vector<int> codes;
    lesenDatum(wert, 0, codes);
    return codes;
}

std::vector<int> checkDateFormatL(VobaString const& wert) {
    std::string_view const text(wert);
    if (text.size() != monatLaenge) return {1};
    if (!passtZuMuster(text, "99.9999")) return {2};
    int const monat = zahl(text.substr(0, 2));
    if (monat < 1 || monat > 12 || zahl(text.substr(3, 4)) < ersterJahrgang) return {3};
    return {};
}

std::vector<int> checkDateFormatB(VobaString const& wert, VobaString const& zeitraumText) {
    return pruefeSpanne(wert, jahrDesZeitraums(zeitraumText));
}

std::vector<int> checkDateFormatZ(VobaString const& wert) { return pruefeSpanne(wert, std::nullopt); }
