// The exact number read from German number text (one per line), and from
// two integers ("n d" lines), with its arithmetic and both renderings. A
// number keeps its sign in the numerator and is reduced; its fraction text
// reads back as the same number; its decimal text is the number rounded as
// the mode says; sums and comparisons obey the laws of numbers, and a zero
// stays 0 whatever its denominator.
#include "FuzzHilfe.h"

#include "voba/common/VobaNumber.h"

#include <limits>
#include <string>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

constexpr std::int64_t minWert = std::numeric_limits<std::int64_t>::min();

bool definiert(VobaNumber const& zahl) { return zahl.getNenner() != 0; }

VobaNumber negativ(VobaNumber const& zahl) { return VobaNumber(-zahl.getZaehler(), zahl.getNenner()); }

void pruefeForm(VobaNumber const& zahl) {
    pruefe(zahl.getNenner() >= 0, "the denominator is never negative");
    pruefe(zahl.isGekuerzt(), "a new number is reduced");
    if (zahl.getZaehler() != 0 && zahl.getNenner() > 1 && zahl.getZaehler() != minWert) {
        pruefe(zahl.ggT(zahl.getZaehler(), zahl.getNenner()) == 1, "numerator and denominator share no divisor");
    }
}

// The decimal text of the number with `stellen` places, read back, differs
// from the number by less than one unit of the last place, and by no more
// than half a unit when rounding commercially.
void pruefeDezimaltext(VobaNumber const& zahl, int stellen, VobaNumber::RUNDUNG modus) {
    VobaString const text = zahl.toString(stellen, true, modus);
    if (!definiert(zahl)) {
        pruefe(text == "-", "an undefined number prints as -");
        return;
    }
    pruefe(!text.empty() && (text[0] == '+' || text[0] == '-'), "the sign flag writes a sign");
    pruefe(text.find(',') == (stellen > 0 ? text.size() - static_cast<std::size_t>(stellen) - 1 : std::string::npos),
           "the decimal text has the places asked for");
    VobaNumber const gelesen(text);
    if (!definiert(gelesen)) return;
    VobaNumber abstand(zahl);
    abstand += negativ(gelesen);
    if (!definiert(abstand) || stellen > 18) return;
    // One unit of the last place: 10^-stellen.
    std::int64_t zehnerpotenz = 1;
    for (int i = 0; i < (stellen < 0 ? -stellen : stellen); ++i) zehnerpotenz *= 10;
    bool const kaufmaennisch = modus == VobaNumber::KAUFMAENNISCH;
    VobaNumber const grenze = stellen >= 0 ? VobaNumber(1, kaufmaennisch ? 2 * zehnerpotenz : zehnerpotenz)
                                           : VobaNumber(zehnerpotenz, kaufmaennisch ? 2 : 1);
    bool const innerhalb = kaufmaennisch ? !(abstand > grenze) && !(abstand < negativ(grenze))
                                         : abstand < grenze && negativ(grenze) < abstand;
    pruefe(innerhalb, "the decimal text is the number rounded to its places");
    if (modus == VobaNumber::ABSCHNEIDEN) {
        pruefe(zahl.getZaehler() >= 0 ? !(abstand < VobaNumber(0)) : !(abstand > VobaNumber(0)),
               "cutting off rounds toward zero");
    }
}

void pruefeVergleich(VobaNumber const& a, VobaNumber const& b) {
    if (!definiert(a) || !definiert(b)) {
        pruefe(!(a < b) && !(a > b), "undefined numbers are neither less nor greater");
        return;
    }
    int const wahr = (a < b ? 1 : 0) + (a == b ? 1 : 0) + (a > b ? 1 : 0);
    pruefe(wahr == 1, "of two numbers exactly one is less, equal or greater");
    pruefe((a < b) == (b > a) && (a == b) == (b == a), "comparisons are antisymmetric");
    VobaNumber links(a);
    links += b;
    VobaNumber rechts(b);
    rechts += a;
    if (a.getZaehler() == 0 && b.getZaehler() == 0) {
        pruefe(definiert(links) && links.getZaehler() == 0, "the sum of two zeros is 0");
    }
    if (definiert(links) && definiert(rechts)) pruefe(links == rechts, "addition is commutative");
    if (definiert(links)) {
        pruefeForm(links);
        if (b > VobaNumber(0)) pruefe(links > a, "adding a positive number makes it greater");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaNumber> zahlen;
    for (VobaString const& zeile : voba::fuzz::zeilen(daten, groesse, 8)) {
        VobaNumber const zahl(zeile);
        pruefeForm(zahl);
        if (definiert(zahl)) {
            pruefe(VobaNumber(zahl.toString()) == zahl, "the fraction text reads back as the number");
        } else {
            pruefe(zahl.toString() == "-", "an undefined number prints as -");
        }
        zahlen.push_back(zahl);

        std::size_t const leer = zeile.find(' ');
        if (leer != std::string::npos) {
            auto const zaehler = voba::fuzz::zahl<std::int64_t>(std::string_view(zeile).substr(0, leer));
            auto const nenner = voba::fuzz::zahl<std::int64_t>(std::string_view(zeile).substr(leer + 1));
            if (zaehler && nenner) {
                VobaNumber const bruch(*zaehler, *nenner);
                pruefeForm(bruch);
                if (*zaehler == 0 && *nenner != 0) pruefe(bruch.getZaehler() == 0 && definiert(bruch), "a zero is 0");
                if (definiert(bruch)) {
                    pruefe(static_cast<__int128>(bruch.getZaehler()) * *nenner ==
                               static_cast<__int128>(*zaehler) * bruch.getNenner(),
                           "a number of two integers keeps their value");
                }
                zahlen.push_back(bruch);
            }
        }
    }
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        for (int stellen = -3; stellen <= 6; ++stellen) {
            for (int modus = 0; modus <= 5; ++modus) {
                pruefeDezimaltext(zahlen[i], stellen, static_cast<VobaNumber::RUNDUNG>(modus));
            }
        }
        pruefe(zahlen[i].toString(VobaNumber::MAX_STELLEN + 1, false, VobaNumber::KAUFMAENNISCH).empty() ||
                   !definiert(zahlen[i]),
               "more places than the bound are refused");
        for (std::size_t j = 0; j < zahlen.size(); ++j) pruefeVergleich(zahlen[i], zahlen[j]);
    }
    return 0;
}
