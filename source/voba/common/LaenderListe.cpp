/*
 * Turns the built-in country lines into entries and searches them for an alpha-2 code. The
 * constructor calls liesLaender, which cuts each line with felder and moves the pieces into a new
 * entry. Comment lines are stored like the others, so the search has to pass over them itself.
 */
#include "voba/common/LaenderListe.h"

#include "voba/common/Latin9.h"

#include <array>
#include <iterator>
#include <string_view>
#include <utility>

using namespace voba::literals;

namespace voba::common {

namespace {

constexpr std::size_t ANZAHL_ZEILEN = 266;

constexpr char const* laenderDaten[] = {
#include "voba/common/LaenderDaten.inc"
};
// Ties the constant to the data: adding or removing a line stops the build until ANZAHL_ZEILEN,
// which also sizes the reservation in liesLaender, is changed with it.
static_assert(std::size(laenderDaten) == ANZAHL_ZEILEN);

constexpr char TRENNER = ';';
constexpr char KOMMENTAR = '#';
// Stands in a row where a code is absent. An empty piece could not do so, since felder drops it
// and the later fields would move forward.
constexpr std::string_view KEIN_WERT = "_NULL_";
constexpr std::size_t ANZAHL_FELDER = 5;

// The first five pieces of the line between ';', as strtok cuts them: empty
// pieces are dropped; a missing piece is an empty text.
std::array<voba::VobaString, ANZAHL_FELDER> felder(std::string_view zeile) {
    std::array<voba::VobaString, ANZAHL_FELDER> stuecke;
    std::size_t gefunden = 0;
    std::size_t position = 0;
    while (gefunden < ANZAHL_FELDER && position < zeile.size()) {
        // Skipping separators one by one is what drops empty pieces: "a;;b" gives "a", "b" and
        // three empty texts.
        if (zeile[position] == TRENNER) {
            ++position;
            continue;
        }
        std::size_t ende = zeile.find(TRENNER, position);
        if (ende == std::string_view::npos) ende = zeile.size();
        std::string_view const stueck = zeile.substr(position, ende - position);
        stuecke[gefunden++] = voba::VobaString(stueck.data(), stueck.size());
        position = ende;
    }
    return stuecke;
}

}  // namespace

LaenderListe::LaenderListenEintrag::LaenderListenEintrag(voba::VobaString bezeichnung, voba::VobaString isoAlpha3,
                                                         voba::VobaString ofdLaenderschluessel,
                                                         voba::VobaString lohnLaenderkennzeichen,
                                                         voba::VobaString isoAlpha2)
    : bezeichnung(std::move(bezeichnung)),
      isoAlpha3(std::move(isoAlpha3)),
      ofdLaenderschluessel(std::move(ofdLaenderschluessel)),
      lohnLaenderkennzeichen(std::move(lohnLaenderkennzeichen)),
      isoAlpha2(std::move(isoAlpha2)) {}

bool LaenderListe::LaenderListenEintrag::istKommentar() const {
    return !bezeichnung.empty() && bezeichnung.front() == KOMMENTAR;
}

LaenderListe::LaenderListe() { liesLaender(); }

// A second call doubles the entries but changes no answer of istAlpha2Bekannt. Growing the vector
// can invalidate references to entries that callers obtained through getLaender.
void LaenderListe::liesLaender() {
    laender.reserve(laender.size() + ANZAHL_ZEILEN);
    for (char const* zeile : laenderDaten) {
        auto stuecke = felder(zeile);
        laender.emplace_back(std::move(stuecke[0]), std::move(stuecke[1]), std::move(stuecke[2]),
                             std::move(stuecke[3]), std::move(stuecke[4]));
    }
}

bool LaenderListe::istAlpha2Bekannt(voba::VobaString const& code) const {
    // Both values can occur in the alpha-2 field, the empty text when a line has fewer than five
    // pieces, so they must be refused before the search.
    if (code.empty() || code == KEIN_WERT) return false;
    for (LaenderListenEintrag const& eintrag : laender) {
        if (!eintrag.istKommentar() && eintrag.isoAlpha2 == code) return true;
    }
    return false;
}

}  // namespace voba::common
