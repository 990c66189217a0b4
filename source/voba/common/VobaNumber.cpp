#include "voba/common/VobaNumber.h"

#include "vobautil/StringUtil.h"

#include <cstdint>
#include <limits>
#include <string>

using voba::VobaString;

VobaNumber const VobaNumber::undefined(0, 0);

namespace {

using Unsigned128 = unsigned __int128;

constexpr std::size_t maxStellenVorDemKomma = 21;

bool passtIn64Bit(__int128 wert) {
    return wert >= std::numeric_limits<std::int64_t>::min() && wert <= std::numeric_limits<std::int64_t>::max();
}

Unsigned128 betrag128(__int128 wert) {
    return wert < 0 ? Unsigned128(0) - static_cast<Unsigned128>(wert) : static_cast<Unsigned128>(wert);
}

// Euclid's algorithm, for the rare sums that leave 64 bits on the way.
Unsigned128 ggT128(Unsigned128 a, Unsigned128 b) {
    while (b != 0) {
        Unsigned128 const r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::string dezimal(Unsigned128 wert) {
    char ziffern[40];
    char* anfang = ziffern + sizeof ziffern;
    do {
        *--anfang = static_cast<char>('0' + static_cast<int>(wert % 10));
        wert /= 10;
    } while (wert != 0);
    return std::string(anfang, ziffern + sizeof ziffern);
}

// wert = wert * basis + ziffer; false when the result leaves the 64-bit range.
bool anhaengen(std::int64_t& wert, std::int64_t basis, int ziffer) {
    return !__builtin_mul_overflow(wert, basis, &wert) && !__builtin_add_overflow(wert, ziffer, &wert);
}

// Whether the last kept digit goes up by one. `positiv` and `negativ` give
// the sign of the number (both false for 0), `uebrig` whether anything is
// left over, `halbOderMehr` whether that is at least half a unit.
bool aufrunden(VobaNumber::RUNDUNG modus, bool positiv, bool negativ, bool uebrig, bool halbOderMehr) {
    switch (modus) {
        case VobaNumber::AUFRUNDEN: return positiv && uebrig;
        case VobaNumber::ABRUNDEN: return negativ && uebrig;
        case VobaNumber::VON_NULL_WEG: return uebrig;
        case VobaNumber::ABSCHNEIDEN: return false;
        default: return halbOderMehr;
    }
}

}  // namespace

VobaNumber::VobaNumber(VobaString const& text) : zaehler(0), nenner(1), gekuerzt(false) {
    enum class Zustand { VorDerZahl, Ganzzahl, Dezimalstellen, Nenner };
    Zustand zustand = Zustand::VorDerZahl;
    bool negativ = false;
    for (char const zeichen : text) {
        if (zeichen == '%') {
            if (__builtin_mul_overflow(nenner, 100, &nenner)) {
                *this = undefined;
                return;
            }
            break;
        }
        bool const istZiffer = zeichen >= '0' && zeichen <= '9';
        int const ziffer = zeichen - '0';
        bool passt = true;
        switch (zustand) {
            case Zustand::VorDerZahl:
                if (istZiffer) {
                    zustand = Zustand::Ganzzahl;
                    passt = anhaengen(zaehler, 10, ziffer);
                } else if (zeichen == '-') {
                    negativ = true;
                }
                break;
            case Zustand::Ganzzahl:
                if (istZiffer) {
                    passt = anhaengen(zaehler, 10, ziffer);
                } else if (zeichen == ',') {
                    zustand = Zustand::Dezimalstellen;
                } else if (zeichen == '/') {
                    nenner = 0;
                    zustand = Zustand::Nenner;
                }
                break;
            case Zustand::Dezimalstellen:
                if (istZiffer) passt = anhaengen(zaehler, 10, ziffer) && anhaengen(nenner, 10, 0);
                break;
            case Zustand::Nenner:
                if (istZiffer) passt = anhaengen(nenner, 10, ziffer);
                break;
        }
        if (!passt) {
            *this = undefined;
            return;
        }
    }
    if (negativ) zaehler = -zaehler;
    kuerzen(true);
}

std::int64_t VobaNumber::kgV(long long a, long long b) const {
    std::uint64_t const g = ggTBetrag(betrag(a), betrag(b));
    if (g == 0) return 0;
    Unsigned128 const vielfaches = static_cast<Unsigned128>(betrag(a) / g) * betrag(b);
    if (vielfaches > static_cast<Unsigned128>(std::numeric_limits<std::int64_t>::max())) return 0;
    return static_cast<std::int64_t>(vielfaches);
}

void VobaNumber::setzeGekuerzt(__int128 neuerZaehler, __int128 neuerNenner) {
    if (neuerNenner != 1 && neuerZaehler != 0 && neuerNenner != 0) {
        Unsigned128 const g = ggT128(betrag128(neuerZaehler), betrag128(neuerNenner));
        if (g > 1) {
            neuerZaehler /= static_cast<__int128>(g);
            neuerNenner /= static_cast<__int128>(g);
        }
    }
    if (!passtIn64Bit(neuerZaehler) || !passtIn64Bit(neuerNenner)) {
        *this = neuerZaehler == 0 ? VobaNumber() : undefined;
        return;
    }
    zaehler = static_cast<std::int64_t>(neuerZaehler);
    nenner = static_cast<std::int64_t>(neuerNenner);
    gekuerzt = true;
}

void VobaNumber::vorzeichenInDenZaehler() {
    if (zaehler == std::numeric_limits<std::int64_t>::min() || nenner == std::numeric_limits<std::int64_t>::min()) {
        *this = zaehler == 0 ? VobaNumber() : undefined;
        return;
    }
    zaehler = -zaehler;
    nenner = -nenner;
}

VobaString VobaNumber::toString() const {
    if (nenner == 0) return VobaString("-");
    if (nenner == 1) return int642String(zaehler);
    return int642String(zaehler) + "/" + int642String(nenner);
}

VobaString VobaNumber::toString(int stellen, bool vorzeichen, RUNDUNG modus) const {
    if (nenner == 0) return VobaString("-");
    if (stellen > MAX_STELLEN || stellen < -MAX_STELLEN) return VobaString();
    bool const negativ = zaehler < 0;
    bool const positiv = zaehler > 0;
    std::string text;
    if (vorzeichen || negativ) text += negativ ? '-' : '+';

    Unsigned128 const teiler = betrag(nenner);
    Unsigned128 ganzzahl = betrag(zaehler) / teiler;
    Unsigned128 rest = betrag(zaehler) % teiler;

    if (stellen >= 0) {
        // Long division, one digit per place.
        std::string ziffern;
        for (int i = 0; i < stellen; ++i) {
            rest *= 10;
            Unsigned128 const ziffer = rest / teiler;
            rest -= ziffer * teiler;
            ziffern += static_cast<char>('0' + static_cast<int>(ziffer));
        }
        if (aufrunden(modus, positiv, negativ, rest > 0, 2 * rest >= teiler)) {
            bool uebertrag = true;
            for (auto stelle = ziffern.rbegin(); stelle != ziffern.rend() && uebertrag; ++stelle) {
                if (*stelle == '9') {
                    *stelle = '0';
                } else {
                    ++*stelle;
                    uebertrag = false;
                }
            }
            if (uebertrag) ++ganzzahl;
        }
        text += dezimal(ganzzahl);
        if (!ziffern.empty()) {
            text += ',';
            text += ziffern;
        }
        return VobaString(text);
    }

    std::size_t const n = 0U - static_cast<unsigned>(stellen);
    if (n > maxStellenVorDemKomma) {
        text.append(n, '0');
        return VobaString(text);
    }
    Unsigned128 potenz = 1;
    for (std::size_t i = 0; i < n; ++i) potenz *= 10;
    Unsigned128 const unterhalb = ganzzahl % potenz;
    if (aufrunden(modus, positiv, negativ, unterhalb > 0 || rest > 0, 2 * unterhalb >= potenz)) ganzzahl += potenz;
    std::string const ziffern = dezimal(ganzzahl);
    if (ziffern.size() > n) {
        text += ziffern.substr(0, ziffern.size() - n);
    }
    text.append(n, '0');
    return VobaString(text);
}
