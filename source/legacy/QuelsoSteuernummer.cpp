#include "legacy/QuelsoSteuernummer.h"

#include "legacy/BufaNrPruefung.h"
#include "legacy/SteuernummerPruefung.h"
#include "legacy/Ziffer.h"
#include "voba/common/Latin9.h"
#include "voba/common/VobaString.h"
#include "voba/reference/BufaNummer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace {

using voba::literals::operator""_latin9;

// Every accepted printed form has at most 13 characters; a longer text is
// read up to this bound and fails its Land's form all the same.
constexpr std::size_t STEUERNUMMER_GRENZE = 256;
// Land and office numbers are read as atoi reads them, up to this bound.
constexpr std::size_t NUMMER_GRENZE = 15;

char const* const NICHT_ANGEGEBEN =
    "Die Steuernummer wurde nicht angegeben, daher kann die QuelsoSteuernummer nicht gebildet werden!";
char const* const WEDER_LAND_NOCH_BUFA = "Weder Landesnummer noch Bundesfinanzamtsnummer angegeben, daher kann die "
                                         "QuelsoSteuernummer nicht gebildet werden!";
char const* const UNBEKANNTE_LANDESNUMMER =
    "Unbekannte Landesnummer, daher kann die QuelsoSteuernummer nicht gebildet werden!";
char const* const BUFA_FALSCH = "Bundesfinanzamtsnummer falsch bzw. nicht in QUELSO, daher kann die QuelsoSteuernummer "
                                "nicht gebildet werden!";
char const* const LAND_PASST_NICHT_ZUR_BUFA = "Landesnummer passt nicht zur angegebenen Bundesfinanzamtsnummer, daher "
                                              "kann die QuelsoSteuernummer nicht gebildet werden!";
char const* const LAND_PASST_NICHT_ZUR_STNR =
    "Die angegebene Landesnummer passt nicht zur angegebenen Steuernummer laut Bescheid.";
char const* const BUFA_PASST_NICHT_ZUR_STNR =
    "Die angegebene Bundesfinanzamtsnummer passt nicht zur angegebenen Steuernummer laut Bescheid.";
char const* const UNGUELTIG_ANFANG = "Im QuelsoSteuernummerformat ergibt sich die Steuernr: ";
char const* const UNGUELTIG_ENDE = ". Diese Steuernummer ist jedoch ungültig!"_latin9;

char const* const FORMAT_OST =
    "Falsches Format. Das Steuernummerformat in den Bundesländern Brandenburg, Mecklenburg-Vorpommern, Saarland, "_latin9
    "Sachsen, Sachsen-Anhalt und Thüringen ist FFF/BBB/UUUUP."_latin9;
char const* const FORMAT_BERLIN = "Falsches Format. Das Steuernummerformat in Berlin ist FF/BBB/UUUUP .";
char const* const FORMAT_BERLIN_BEZIRK = "Falsches Format. Das Steuernummerformat in Berlin ist FF/BBB/UUUUP . ";
char const* const BERLIN_BUFA_NOETIG = "Zur Bildung der Quelsosteuernummer wird die Angabe der "_latin9
                                       "Bundesfinanzamtsnummer benötigt, wenn das alte berliner Steuernummerformat "_latin9
                                       "BBB/UUUUP verwendet wird."_latin9;
char const* const FORMAT_BREMEN_SH = "Falsches Format. Das Steuernummerformat in den Bundesländern Bremen und "_latin9
                                     "Schleswig-Holstein ist FFF BBB UUUUP."_latin9;
char const* const FORMAT_HAMBURG_NDS = "Falsches Format. Das Steuernummerformat in den Bundesländern Hamburg und "_latin9
                                       "Niedersachsen ist FF/BBB/UUUUP."_latin9;
char const* const FORMAT_HESSEN = "Falsches Format. Das Steuernummerformat in Hessen ist 0FF BBB UUUUP.";
char const* const FORMAT_RHEINLAND_PFALZ = "Falsches Format. Das Steuernummerformat in Rheinland-Pfalz ist FF/BBB/UUUU/P.";
char const* const FORMAT_BADEN_W =
    "Falsches Format. Das Steuernummerformat in Baden-Württemberg ist FFBBB/UUUUP."_latin9;
char const* const FORMAT_NRW = "Falsches Format. Das Steuernummerformat in NRW ist FFF/BBBB/UUUP.";
char const* const FORMAT_BAYERN = "Falsches Format. Das Steuernummerformat in Bayern ist FFF/BBB/UUUUP bzw. BBB/UUUUP .";
char const* const BAYERN_BUFA_NOETIG = "Zur Bildung der QuelsoSteuernummer wird die Angabe der "_latin9
                                       "Bundesfinanzamtsnummer benötigt, wenn das bayerische Steuernummerformat "_latin9
                                       "BBB/UUUUP verwendet wird."_latin9;

constexpr int ANGENOMMENE_LAENDER[] = {10, 11, 21, 22, 23, 24, 26, 27, 28, 30, 31,
                                       32, 40, 41, 51, 52, 53, 54, 55, 56, 91, 92};

using vobabasis::istZiffer;

bool istTrenner(char zeichen) {
    return zeichen == ' ' || zeichen == '\\' || zeichen == '/' || zeichen == '-' || zeichen == '_';
}

// A caller's number text read up to the bound; null stays absent.
std::optional<std::string_view> gelesen(char const* text, std::size_t grenze) {
    if (text == nullptr) return std::nullopt;
    return std::string_view(text, strnlen(text, grenze));
}

bool angegeben(std::optional<std::string_view> const& text) { return text && !text->empty(); }

std::int32_t zahlWert(std::string_view text) {
    return voba::finanzaemter::leseBufaNr(voba::VobaString(text.data(), text.size())).value_or(0);
}

// The first `anzahl` characters, shorter when the text is.
std::string_view anfang(std::string_view text, std::size_t anzahl) { return text.substr(0, std::min(anzahl, text.size())); }

// The unified form being built: 13 characters and the NUL.
class Einheitlich {
public:
    void haenge(std::string_view teil) {
        for (char const zeichen : teil) {
            if (laenge < 13) text[laenge++] = zeichen;
        }
    }
    std::string_view wert() const { return std::string_view(text.data(), laenge); }

private:
    std::array<char, 14> text{};
    std::size_t laenge = 0;
};

// A fixed printed form: 'F', 'B', 'U' and 'P' a digit, '0' the digit 0 and
// 's' a separator. Its digits make the unified form after the prefix, with a
// 0 after the office digits.
bool passt(std::string_view stnr, std::string_view muster) {
    if (stnr.size() != muster.size()) return false;
    for (std::size_t pos = 0; pos < muster.size(); ++pos) {
        char const soll = muster[pos];
        bool const gut = soll == 's' ? istTrenner(stnr[pos]) : soll == '0' ? stnr[pos] == '0' : istZiffer(stnr[pos]);
        if (!gut) return false;
    }
    return true;
}

void bildeAusMuster(std::string_view stnr, std::string_view muster, std::string_view prefix, Einheitlich& ergebnis) {
    ergebnis.haenge(prefix);
    for (std::size_t pos = 0; pos < muster.size(); ++pos) {
        if (muster[pos] == 'F') ergebnis.haenge(stnr.substr(pos, 1));
    }
    ergebnis.haenge("0");
    for (std::size_t pos = 0; pos < muster.size(); ++pos) {
        if (muster[pos] == 'B' || muster[pos] == 'U' || muster[pos] == 'P') ergebnis.haenge(stnr.substr(pos, 1));
    }
}

// A group of the Berlin form padded on the left with '0' to its width, or
// nothing when its length is not among the accepted ones.
bool fuelleGruppe(std::string_view gruppe, std::size_t kuerzeste, std::size_t breite, Einheitlich& ergebnis) {
    if (gruppe.size() < kuerzeste || gruppe.size() > breite) return false;
    for (std::size_t fehlend = breite - gruppe.size(); fehlend > 0; --fehlend) ergebnis.haenge("0");
    ergebnis.haenge(gruppe);
    return true;
}

// The Berlin form: FF/BBB/UUUUP with shortened groups, or the older
// BBB/UUUUP together with the office number. Null on success, else the message.
char const* bildeBerlin(std::string_view stnr, std::string_view land, std::optional<std::string_view> const& bufa,
                        Einheitlich& ergebnis) {
    if (stnr.size() <= 3) return FORMAT_BERLIN;
    std::size_t const fremde = static_cast<std::size_t>(std::count_if(stnr.begin(), stnr.end(), [](char z) { return !istZiffer(z); }));
    if (fremde != 1 && fremde != 2) return FORMAT_BERLIN;
    if (fremde == 1 && !angegeben(bufa)) return BERLIN_BUFA_NOETIG;

    // The groups between runs of separators.
    std::array<std::string_view, 3> gruppen{};
    std::size_t anzahl = 0;
    for (std::size_t pos = 0; pos < stnr.size() && anzahl < gruppen.size();) {
        while (pos < stnr.size() && istTrenner(stnr[pos])) ++pos;
        std::size_t const beginn = pos;
        while (pos < stnr.size() && !istTrenner(stnr[pos])) ++pos;
        if (pos > beginn) gruppen[anzahl++] = stnr.substr(beginn, pos - beginn);
    }

    ergebnis.haenge(land);
    std::size_t naechste = 0;
    if (fremde == 2) {
        if (!fuelleGruppe(gruppen[0], 1, 2, ergebnis)) return FORMAT_BERLIN;
        naechste = 1;
    } else {
        ergebnis.haenge(bufa->substr(2, 2));
    }
    ergebnis.haenge("0");
    if (!fuelleGruppe(gruppen[naechste], 1, 3, ergebnis)) return FORMAT_BERLIN_BEZIRK;
    if (!fuelleGruppe(gruppen[naechste + 1], 2, 5, ergebnis)) return FORMAT_BERLIN;
    return nullptr;
}

// The unified form by the Land's printed form. Null on success, else the message.
char const* bilde(std::string_view stnr, std::string_view land, std::optional<std::string_view> const& bufa,
                  Einheitlich& ergebnis) {
    struct Form {
        char const* muster;
        std::size_t prefix;
    };
    auto festeForm = [&](std::initializer_list<Form> formen, char const* meldung) -> char const* {
        for (Form const& form : formen) {
            if (passt(stnr, form.muster)) {
                bildeAusMuster(stnr, form.muster, land.substr(0, form.prefix), ergebnis);
                return nullptr;
            }
        }
        return meldung;
    };

    switch (zahlWert(land)) {
        case 10:
        case 30:
        case 31:
        case 32:
        case 40:
        case 41: return festeForm({{"FFFsBBBsUUUUP", 1}}, FORMAT_OST);
        case 11: return bildeBerlin(stnr, land, bufa, ergebnis);
        case 21:
        case 24: return festeForm({{"FFsBBBsUUUUP", 2}}, FORMAT_BREMEN_SH);
        case 22:
        case 23: return festeForm({{"FFsBBBsUUUUP", 2}}, FORMAT_HAMBURG_NDS);
        case 26: return festeForm({{"0FFsBBBsUUUUP", 2}, {"FFsBBBsUUUUP", 2}}, FORMAT_HESSEN);
        case 27: return festeForm({{"FFsBBBsUUUUsP", 2}}, FORMAT_RHEINLAND_PFALZ);
        case 28: return festeForm({{"FFBBBsUUUUP", 2}}, FORMAT_BADEN_W);
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56: return festeForm({{"FFFsBBBBsUUUP", 1}}, FORMAT_NRW);
        case 91:
        case 92: {
            constexpr char const* KURZ = "BBBsUUUUP";
            if (passt(stnr, KURZ)) {
                if (!angegeben(bufa)) return BAYERN_BUFA_NOETIG;
                bildeAusMuster(stnr, KURZ, bufa->substr(0, 4), ergebnis);
                return nullptr;
            }
            return festeForm({{"FFFsBBBsUUUUP", 1}}, FORMAT_BAYERN);
        }
        default: return UNBEKANNTE_LANDESNUMMER;
    }
}

void schreibe(char* meldung, char const* text) { std::memcpy(meldung, text, std::strlen(text) + 1); }

}  // namespace

int Intern_MakeQuelsoStnr_n(char const* steuernummer, char const* landesnummer, char const* bufaNr, char* einheitlich,
                            std::size_t einheitlichGroesse, char* meldung, std::size_t meldungGroesse) {
    if (einheitlich == nullptr || einheitlichGroesse < QUELSO_STNR_GROESSE || meldung == nullptr ||
        meldungGroesse < QUELSO_MELDUNG_GROESSE) {
        return QUELSO_PUFFER_ZU_KLEIN;
    }
    auto scheitert = [&](char const* text) {
        schreibe(meldung, text);
        return QUELSO_FEHLER;
    };
    auto scheitertNachher = [&](char const* text) {
        einheitlich[0] = '\0';
        return scheitert(text);
    };

    std::optional<std::string_view> const stnr = gelesen(steuernummer, STEUERNUMMER_GRENZE);
    std::optional<std::string_view> const land = gelesen(landesnummer, NUMMER_GRENZE);
    std::optional<std::string_view> const bufa = gelesen(bufaNr, NUMMER_GRENZE);

    if (!stnr) return scheitert(NICHT_ANGEGEBEN);
    if (!angegeben(land) && !angegeben(bufa)) return scheitert(WEDER_LAND_NOCH_BUFA);
    if (angegeben(land) && std::find(std::begin(ANGENOMMENE_LAENDER), std::end(ANGENOMMENE_LAENDER), zahlWert(*land)) ==
                               std::end(ANGENOMMENE_LAENDER)) {
        return scheitert(UNBEKANNTE_LANDESNUMMER);
    }
    if (angegeben(bufa) && Pruefe_BUFA_Nr(bufaNr) != BUFA_BEKANNT) return scheitert(BUFA_FALSCH);
    if (angegeben(land) && angegeben(bufa) && anfang(*land, 2) != anfang(*bufa, 2)) {
        return scheitert(LAND_PASST_NICHT_ZUR_BUFA);
    }

    std::string_view const landText = anfang(angegeben(land) ? *land : *bufa, 2);
    Einheitlich gebildet;
    if (char const* fehler = bilde(*stnr, landText, bufa, gebildet)) return scheitert(fehler);
    std::string_view const wert = gebildet.wert();
    std::memcpy(einheitlich, wert.data(), wert.size());
    einheitlich[wert.size()] = '\0';

    if (angegeben(land) && anfang(wert, 2) != anfang(*land, 2)) return scheitertNachher(LAND_PASST_NICHT_ZUR_STNR);
    if (angegeben(bufa) && anfang(wert, 4) != anfang(*bufa, 4)) return scheitertNachher(BUFA_PASST_NICHT_ZUR_STNR);

    vobabasis::SteuernummerBefund befund{};
    if (vobabasis::pruefeSteuernummer(wert, befund) == STEUERNUMMER_GUELTIG) {
        meldung[0] = '\0';
        return QUELSO_GEBILDET;
    }
    char* ziel = meldung;
    for (std::string_view const teil : {std::string_view(UNGUELTIG_ANFANG), wert, std::string_view(UNGUELTIG_ENDE)}) {
        ziel = std::copy(teil.begin(), teil.end(), ziel);
    }
    *ziel = '\0';
    einheitlich[0] = '\0';
    return QUELSO_FEHLER;
}

int Intern_MakeQuelsoStnr(char const* steuernummer, char const* landesnummer, char const* bufaNr, char* einheitlich,
                          char* meldung) {
    if (meldung == nullptr || strnlen(meldung, QUELSO_MELDUNG_FUELLUNG) < QUELSO_MELDUNG_FUELLUNG) {
        return QUELSO_PUFFER_ZU_KLEIN;
    }
    return Intern_MakeQuelsoStnr_n(steuernummer, landesnummer, bufaNr, einheitlich, QUELSO_STNR_GROESSE, meldung,
                                   QUELSO_MELDUNG_FUELLUNG + 1);
}
