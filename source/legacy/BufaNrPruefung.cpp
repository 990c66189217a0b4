#include "legacy/BufaNrPruefung.h"

#include "legacy/Ziffer.h"
#include "voba/reference/FinanzamtListen.h"

#include <bitset>
#include <cstring>

namespace {

constexpr std::size_t ANZAHL_NUMMERN = 10000;
constexpr std::int16_t OHNE_ART = 10;

// Every office number that the lists hold, once for any entry and once for
// entries flagged 'J'.
struct BekannteAemter {
    std::bitset<ANZAHL_NUMMERN> alle;
    std::bitset<ANZAHL_NUMMERN> nurJ;

    void nimmAuf(_FAListe const* liste, int prefix) {
        for (; liste != nullptr && liste->nummer != 0; ++liste) {
            bool const passt = prefix < 0 || liste->nummer / 100 == prefix;
            if (!passt || liste->nummer >= ANZAHL_NUMMERN) continue;
            alle.set(liste->nummer);
            if (liste->kennzeichen == 'J') nurJ.set(liste->nummer);
        }
    }
};

// A Land list is searched only for numbers of its own prefix, so only those
// of its entries are taken.
BekannteAemter const& bekannteAemter() {
    static BekannteAemter const aemter = [] {
        BekannteAemter neu;
        neu.nimmAuf(getFATestList(), -1);
        for (int prefix = 0; prefix < 100; ++prefix) neu.nimmAuf(getFASubList(prefix), prefix);
        return neu;
    }();
    return aemter;
}

}  // namespace

namespace vobabasis {

bool istBekanntesFinanzamt(std::int32_t nummer, bool nurJ) {
    if (nummer < 0 || static_cast<std::size_t>(nummer) >= ANZAHL_NUMMERN) return false;
    BekannteAemter const& aemter = bekannteAemter();
    return nurJ ? aemter.nurJ.test(static_cast<std::size_t>(nummer)) : aemter.alle.test(static_cast<std::size_t>(nummer));
}

}  // namespace vobabasis

int Pruefe_BUFA_Nr_V2(char const* text, std::int16_t artKennung) {
    if (text == nullptr) return BUFA_FALSCHE_LAENGE;
    std::size_t const laenge = strnlen(text, 14);
    if (laenge != 13 && laenge != 4) return BUFA_FALSCHE_LAENGE;

    std::int32_t nummer = 0;
    for (std::size_t pos = 0; pos < 4 && vobabasis::istZiffer(text[pos]); ++pos) nummer = nummer * 10 + (text[pos] - '0');
    return vobabasis::istBekanntesFinanzamt(nummer, vobabasis::nurJEintraege(artKennung)) ? BUFA_BEKANNT : BUFA_UNBEKANNT;
}

int Pruefe_BUFA_Nr(char const* text) { return Pruefe_BUFA_Nr_V2(text, OHNE_ART); }

bool destination(int bufaNr) { return bufaNr / 1000 == 5; }
