#include "vobautil/FormatCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using voba::VobaString;

namespace {

enum class Vorzeichen { Beliebig, NichtNegativ, Positiv, NichtNull };

bool isZiffer(char c) { return c >= '0' && c <= '9'; }

// A German number of at most `stellen` decimal places whose sign fits.
bool istZahl(VobaString const& wert, std::size_t stellen, Vorzeichen vorzeichen) {
    std::size_t pos = 0;
    bool const negativ = !wert.empty() && wert[0] == '-';
    if (negativ) ++pos;
    bool null = true;
    std::size_t ganz = 0;
    for (; pos < wert.size() && isZiffer(wert[pos]); ++pos, ++ganz) null = null && wert[pos] == '0';
    if (ganz == 0) return false;
    if (pos < wert.size()) {
        if (wert[pos] != ',' || stellen == 0) return false;
        ++pos;
        std::size_t nachkomma = 0;
        for (; pos < wert.size() && isZiffer(wert[pos]); ++pos, ++nachkomma) null = null && wert[pos] == '0';
        if (nachkomma == 0 || nachkomma > stellen || pos != wert.size()) return false;
    }
    switch (vorzeichen) {
        case Vorzeichen::Beliebig: return true;
        case Vorzeichen::NichtNegativ: return !negativ || null;
        case Vorzeichen::Positiv: return !negativ && !null;
        case Vorzeichen::NichtNull: return !null;
    }
    return false;
}

// Whether one of eight characters is below 0x20 or DEL: a byte below 0x20
// borrows into its top bit when 0x20 is taken from it, and so does DEL once
// XOR with 0x7F has made it 0; a byte whose top bit is set already is masked
// out.
bool hatSteuerzeichen(char const* zeichen) {
    constexpr std::uint64_t einsen = 0x0101010101010101ULL;
    constexpr std::uint64_t oberstesBit = 0x8080808080808080ULL;
    std::uint64_t acht;
    std::memcpy(&acht, zeichen, sizeof acht);
    std::uint64_t const ohneDel = acht ^ (0x7F * einsen);
    std::uint64_t const unter20 = (acht - 0x20 * einsen) & ~acht;
    std::uint64_t const del = (ohneDel - einsen) & ~ohneDel;
    return ((unter20 | del) & oberstesBit) != 0;
}

}  // namespace

bool isFormatA(VobaString const& wert) {
    constexpr std::size_t acht = sizeof(std::uint64_t);
    if (wert.empty()) return false;
    if (wert.size() < acht) {
        return std::none_of(wert.begin(), wert.end(), [](char c) {
            unsigned char const b = static_cast<unsigned char>(c);
            return b < 0x20 || b == 0x7F;
        });
    }
    // Eight characters at a time; the last eight may overlap those before.
    std::size_t stelle = 0;
    for (; stelle + acht < wert.size(); stelle += acht) {
        if (hatSteuerzeichen(wert.data() + stelle)) return false;
    }
    return !hatSteuerzeichen(wert.data() + wert.size() - acht);
}

bool isFormatI(VobaString const& wert) {
    if (wert.empty()) return false;
    for (char c : wert) {
        if (!isZiffer(c)) return false;
    }
    return true;
}

bool isFormatU(VobaString const& wert) { return istZahl(wert, 0, Vorzeichen::NichtNegativ); }
bool isFormatG(VobaString const& wert) { return istZahl(wert, 0, Vorzeichen::Positiv); }
bool isFormatM(VobaString const& wert) { return istZahl(wert, 0, Vorzeichen::NichtNull); }
bool isFormatN(VobaString const& wert) { return istZahl(wert, 0, Vorzeichen::Beliebig); }
bool isFormatO(VobaString const& wert) { return istZahl(wert, 0, Vorzeichen::Beliebig); }
bool isFormatP(VobaString const& wert) { return istZahl(wert, 2, Vorzeichen::Beliebig); }
bool isFormatPROZENT(VobaString const& wert) { return istZahl(wert, 2, Vorzeichen::NichtNegativ); }
bool isFormatR(VobaString const& wert) { return istZahl(wert, 2, Vorzeichen::Positiv); }
bool isFormatS(VobaString const& wert) { return istZahl(wert, 2, Vorzeichen::NichtNull); }
bool isFormatF(VobaString const& wert) { return istZahl(wert, 4, Vorzeichen::NichtNegativ); }
bool isFormatV(VobaString const& wert) { return istZahl(wert, 4, Vorzeichen::Beliebig); }

bool isFormatJ(VobaString const& wert) { return wert == "1"; }
bool isFormatY(VobaString const& wert) { return wert == "1" || wert == "2"; }

bool isVorneHintenBlank(VobaString const& wert) { return !wert.empty() && (wert.front() == ' ' || wert.back() == ' '); }

bool isZahlFormat(char format) { return format != '\0' && std::strchr("UGMNO%PRSFVK", format) != nullptr; }

bool isPositivVorz(VobaString const& wert) { return !wert.empty() && wert[0] == '+'; }

bool isFuehrendeNull(VobaString const& wert, char format) {
    switch (format) {
        case 'Z': case 'B': case 'T': case 'D': case 'E': case 'L': case 'K': case 'J': case 'Y': case 'X': case 'C':
            return false;
        default: break;
    }
    std::size_t const pos = !wert.empty() && wert[0] == '-' ? 1 : 0;
    return wert.size() >= pos + 2 && wert[pos] == '0' && isZiffer(wert[pos + 1]);
}
