#include "voba/data/Telenummer.h"

#include "vobautil/StringUtil.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

using voba::VobaString;

namespace {

constexpr int laenge = 3;
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";

// Words a Telenummer must not spell, in the order in which they are compared.
constexpr std::string_view gesperrt[] = {
    "CDU", "CSU", "FDP", "SPD", "KPD", "DVU", "NPD", "PDS", "FAP", "REP", "GAL", "PKK", "RAF",
    "IRA", "SED", "FDJ", "DDR", "BND", "BGS", "MAD", "NSA", "FBI", "CIA", "KGB", "666", "SEX",
    "FKK", "BSE", "MKS", "SAU", "KLO", "LSD", "SOS", "ALT", "NEU", "EST", "LST", "UST", "YES",
};

bool istGesperrt(VobaString const& text) {
    return std::find(std::begin(gesperrt), std::end(gesperrt), std::string_view(text)) != std::end(gesperrt);
}

VobaString ersatzTelenummer(vobabasis::Uhr uhr) {
    std::srand(static_cast<unsigned>(uhr(nullptr)));
    VobaString ergebnis;
    do {
        ergebnis = "";
        for (int i = 0; i < laenge; ++i) {
            ergebnis.push_back(alphabet[static_cast<std::size_t>(std::rand()) % alphabet.size()]);
        }
    } while (istGesperrt(ergebnis));
    return ergebnis;
}

}  // namespace

namespace vobabasis {

VobaString generiereTelenummer() {
    return generiereTelenummer(&vkRand, [](std::time_t* zeit) { return std::time(zeit); });
}

VobaString generiereTelenummer(ZufallsText zufallsText, Uhr uhr) {
    VobaString ergebnis;
    try {
        ergebnis = zufallsText(laenge);
        return ergebnis;
    } catch (...) {
        return ersatzTelenummer(uhr);
    }
}

}  // namespace vobabasis
