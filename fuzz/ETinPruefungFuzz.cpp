// The eTIN and allowance-number checks, for every line of the input and for
// every start within it. A check answers the pattern of its first 14 or 12
// characters only: what follows is not looked at, and changing one of the
// pattern's characters into another of the same class keeps the answer.
#include "FuzzHilfe.h"

#include "voba/basis/ETinPruefung.h"

#include <string_view>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

// 'A' capital, 'L' capital A to L, '9' digit, 'x' letter of either case.
bool passt(std::string_view text, std::string_view muster) {
    if (text.size() < muster.size()) return false;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        char const c = text[i];
        bool const ziffer = c >= '0' && c <= '9';
        bool const gross = c >= 'A' && c <= 'Z';
        bool const klein = c >= 'a' && c <= 'z';
        switch (muster[i]) {
            case 'A': if (!gross) return false; break;
            case 'L': if (!(c >= 'A' && c <= 'L')) return false; break;
            case '9': if (!ziffer) return false; break;
            default: if (!gross && !klein) return false;
        }
    }
    return true;
}

constexpr std::string_view etinMuster = "AAAAAAAA99L99A";
constexpr std::string_view nummerMuster = "99999999x999";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    for (VobaString const& zeile : voba::fuzz::zeilen(daten, groesse, 16)) {
        for (std::size_t start = 0; start <= zeile.size(); ++start) {
            VobaString const text(zeile.substr(start));
            bool const etin = iseTIN(text);
            bool const nummer = isSozialversicherungZulagenNummer(text);
            pruefe(etin == passt(text, etinMuster), "an eTIN is eight capitals, two digits, A to L, two digits, a capital");
            pruefe(nummer == passt(text, nummerMuster), "an allowance number is eight digits, a letter, three digits");
            pruefe(etin == iseTIN(VobaString(text.substr(0, etinMuster.size()))), "an eTIN check reads 14 characters");
            pruefe(nummer == isSozialversicherungZulagenNummer(VobaString(text.substr(0, nummerMuster.size()))),
                   "an allowance-number check reads 12 characters");
            if (!text.empty()) {
                pruefe(isGrossbuchstabeA_L(text[0]) <= isGrossbuchstabeA_Z(text[0]), "A to L are capitals");
            }
        }
    }
    return 0;
}
