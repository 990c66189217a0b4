#include "legacy/Zulassungssperre.h"

#include "legacy/Konfiguration.h"
#include "legacy/VkUti.h"
#include "voba/reference/BufaNummer.h"
#include "vobautil/LogSpur.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

using voba::VobaString;

namespace {

constexpr int offen = 0;
constexpr int gesperrt = 1;

// Only this many leading characters of the override and the release code count.
constexpr std::size_t freigabeLaenge = 8;
constexpr unsigned long overridePuffer = 100;

constexpr std::array<int, 22> offeneLaender = {10, 11, 21, 22, 23, 24, 26, 27, 28, 30, 31,
                                               32, 40, 41, 51, 52, 53, 54, 55, 56, 91, 92};

constexpr int herstellerMitTestMerker = 58206;
constexpr char const* testMerkerDesHerstellers = "700000004";

bool istOffenesLand(int land) { return std::find(offeneLaender.begin(), offeneLaender.end(), land) != offeneLaender.end(); }

bool istOverrideAn() {
    char wert[overridePuffer];
    int const laenge = GetKonfiguration("DUMP", "OPEN", "release", wert, overridePuffer, vobabasis::tdfDii);
    if (laenge < static_cast<int>(freigabeLaenge)) return false;
    VobaString const code = vobabasis::leseKonfiguration("ZULASSUNG", "Freigabecode", "", vobabasis::vkIni);
    return code.size() >= freigabeLaenge && std::memcmp(wert, code.data(), freigabeLaenge) == 0;
}

// The kind of data as atoi reads it; a number beyond the int range names no kind.
std::optional<int> leseDatenart(const char* datenart) {
    if (datenart == nullptr) return 0;
    return voba::finanzaemter::leseBufaNr(datenart);
}

}  // namespace

int NeuaufnahmenGesperrt(int bufaNr, int, const char* datenart) {
    LogSpur const spur(getLogger(), "NeuaufnahmenGesperrt");
    if (istOverrideAn()) return offen;
    int const land = bufaNr / 100;
    std::optional<int> const art = leseDatenart(datenart);
    if (!art) return gesperrt;
    switch (*art) {
        case 10: return istOffenesLand(land) ? offen : gesperrt;
        case 20:
        case 50: return istOffenesLand(land) && land != 27 ? offen : gesperrt;
        case 77: return offen;
        default: return gesperrt;
    }
}

int lockedLand(int land, int herstellerId, const char* datenart, const char* testMerker) {
    LogSpur const spur(getLogger(), "lockedLand");
    if (istOverrideAn()) return offen;
    int const landNr = land > 99 ? land / 100 : land;
    std::optional<int> const art = leseDatenart(datenart);
    if (!art) return gesperrt;
    int const a = *art;
    if (a == 10 || a == 20 || a == 50) return istOffenesLand(landNr) ? offen : gesperrt;
    if (a == 21) return istOffenesLand(landNr) && landNr != 26 ? offen : gesperrt;
    if (a >= 30 && a <= 37) {
        bool const freigegeben = herstellerId == herstellerMitTestMerker && testMerker != nullptr &&
                                 std::strcmp(testMerker, testMerkerDesHerstellers) == 0;
        return freigegeben ? offen : gesperrt;
    }
    if ((a >= 54 && a <= 64) || a == 77) return offen;
    return gesperrt;
}
