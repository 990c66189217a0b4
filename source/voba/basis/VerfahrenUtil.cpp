#include "voba/basis/VerfahrenUtil.h"

#include "voba/common/ReturnCode.h"
#include "voba/common/TestMerker.h"
#include "vobautil/StringUtil.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace vobabasis {

namespace {

constexpr int HASH_CODE_LAENGE = 32;

// The names in the order of their numbers, 0 to 4.
constexpr std::array<std::string_view, 5> VERFAHRENS_NAMEN {
    "QuelsoAnmeldung", "QuelsoErklaerung", "QuelsoLohn", "QuelsoKapESt", "QuelsoBilanz",
};

// Capital letters without O, then the digits 1 to 9.
constexpr std::string_view ERSATZ_ALPHABET = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";

}  // namespace

voba_verfahren_t verfahrenString2VerfahrenEnum(voba::VobaString const& verfahrensName) {
    for (std::size_t nummer = 0; nummer < VERFAHRENS_NAMEN.size(); ++nummer) {
        if (verfahrensName == VERFAHRENS_NAMEN[nummer]) return static_cast<voba_verfahren_t>(nummer);
    }
    return VERFAHREN_UNBEKANNT;
}

int checkTestmerker(voba::VobaString const& testMerker, voba_verfahren_t verfahren) {
    if (testMerker.empty() || !isNumeric(testMerker)) return -1;
    int const wert = string2Int(testMerker);
    if (wert == 0) return 1;
    if (verfahren == QUELSO_LOHN) return wert == 220000000 || wert == 220002000 ? 0 : -1;
    return wert == 700000001 || wert == 700000004 ? 0 : -1;
}

voba::VobaString generiereHashCode() {
    voba::VobaString code;
    try {
        code = vkRand(HASH_CODE_LAENGE);
    } catch (...) {
        code = generiereErsatzHashCode();
    }
    return code;
}

voba::VobaString generiereErsatzHashCode() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    voba::VobaString code;
    for (int i = 0; i < HASH_CODE_LAENGE; ++i) {
        code.push_back(ERSATZ_ALPHABET[static_cast<std::size_t>(std::rand()) % ERSATZ_ALPHABET.size()]);
    }
    return code;
}

}  // namespace vobabasis
