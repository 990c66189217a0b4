#include "voba/chk/FeldSchluesselListe.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char BLANK = ' ';

bool istTrenner(char zeichen) { return zeichen == ';' || zeichen == ','; }

// The number written after a part's marker: decimal digits, blanks between
// them skipped, up to the first other character; unsigned 32-bit without an
// overflow check, like every key number.
std::uint32_t leseZahl(std::string_view text) {
    std::uint32_t zahl = 0;
    for (char const zeichen : text) {
        if (zeichen >= '0' && zeichen <= '9') {
            zahl = zahl * 10U + static_cast<std::uint32_t>(zeichen - '0');
        } else if (zeichen != BLANK) {
            break;
        }
    }
    return zahl;
}

// The number after the marker at `position`, or 0 when there is no marker.
std::uint32_t zahlNach(std::string_view stueck, std::size_t position) {
    return position == std::string_view::npos ? 0 : leseZahl(stueck.substr(position + 1));
}

}  // namespace

void FeldSchluesselListe__trim(char const*& erstes, char const*& letztes) {
    if (erstes == nullptr) return;
    char const* const erstesAmAnfang = erstes;
    char const* const letztesAmAnfang = letztes;
    while ((letztes == nullptr || erstes <= letztes) && *erstes == BLANK) ++erstes;
    if (letztes == nullptr) return;
    while (erstes <= letztes && *letztes == BLANK) --letztes;
    if (erstes == letztes + 1) {
        erstes = erstesAmAnfang;
        letztes = letztesAmAnfang;
    }
}

FeldSchluesselListe::FeldSchluesselListe(FeldSchluesselListe const& erste, FeldSchluesselListe const& zweite)
    : liste(erste.liste) {
    auto const ersteEnde = erste.liste.end();
    for (FeldSchluessel const& schluessel : zweite.liste) {
        if (std::find(erste.liste.begin(), ersteEnde, schluessel) == ersteEnde) liste.push_back(schluessel);
    }
}

FeldSchluesselListe::FeldSchluesselListe(FeldSchluessel const& schluessel) : liste{schluessel} {}

int FeldSchluesselListe::parseFeldSchluesselListe(char const* text) {
    if (text == nullptr) return 0;
    return parseBereich(text, text + std::strlen(text));
}

int FeldSchluesselListe::parseFeldSchluesselListe(voba::VobaString const& text) {
    return parseBereich(text.data(), text.data() + text.size());
}

int FeldSchluesselListe::parseBereich(char const* anfang, char const* ende) {
    if (anfang == ende) return 0;
    int angehaengt = 0;
    char const* stueck = anfang;
    while (true) {
        char const* const stueckEnde = std::find_if(stueck, ende, istTrenner);
        if (parseFeldSchluessel(stueck, stueckEnde)) ++angehaengt;
        if (stueckEnde == ende) return angehaengt;
        stueck = stueckEnde + 1;
    }
}

bool FeldSchluesselListe::parseFeldSchluessel(char const* anfang, char const* ende) {
    if (anfang == nullptr || ende == nullptr || ende <= anfang) return false;
    char const* erstes = anfang;
    char const* letztes = ende - 1;
    FeldSchluesselListe__trim(erstes, letztes);
    std::string_view const stueck(erstes, static_cast<std::size_t>(letztes - erstes) + 1);

    // The name ends before the first marker that belongs to it: the "@", a
    // "/" before any "@", and a "." before the name's end so far. The "/" is
    // looked for after the "@", the "." after the "/" (or anywhere when there
    // is no "/").
    std::size_t const usbMarke = stueck.find('@');
    std::size_t nameEnde = usbMarke == std::string_view::npos ? stueck.size() : usbMarke;
    std::size_t const vordruckMarke = stueck.find('/', usbMarke == std::string_view::npos ? 0 : usbMarke + 1);
    std::size_t zeilenSuche = 0;
    if (vordruckMarke != std::string_view::npos) {
        nameEnde = std::min(nameEnde, vordruckMarke);
        zeilenSuche = vordruckMarke + 1;
    }
    std::size_t const zeilenMarke = stueck.find('.', zeilenSuche);
    if (zeilenMarke != std::string_view::npos) nameEnde = std::min(nameEnde, zeilenMarke);
    if (nameEnde == 0) return false;

    char const* nameAnfang = erstes;
    char const* nameLetztes = erstes + nameEnde - 1;
    FeldSchluesselListe__trim(nameAnfang, nameLetztes);
    std::size_t const nameLaenge = std::min(static_cast<std::size_t>(nameLetztes - nameAnfang) + 1, MAX_FELDKENNUNG);

    liste.emplace_back(zahlNach(stueck, usbMarke), voba::VobaString(nameAnfang, nameLaenge),
                       zahlNach(stueck, vordruckMarke), zahlNach(stueck, zeilenMarke));
    return true;
}

voba::VobaString FeldSchluesselListe::toString() const {
    voba::VobaString text;
    for (FeldSchluessel const& schluessel : liste) {
        if (&schluessel != &liste.front()) text += ';';
        text += schluessel.Feldkennung;
        if (schluessel.lfdNrVordruck != 0) {
            text += '/';
            text += std::to_string(schluessel.lfdNrVordruck);
        }
        if (schluessel.mzi != 0) {
            text += '.';
            text += std::to_string(schluessel.mzi);
        }
    }
    return text;
}

std::ostream& operator<<(std::ostream& stream, FeldSchluesselListe const& liste) { return stream << liste.toString(); }
