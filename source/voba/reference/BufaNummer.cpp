#include "voba/reference/BufaNummer.h"

#include <cstdint>
#include <limits>

namespace voba::finanzaemter {

namespace {

// The white space of the C locale, which atoi skips.
bool istLeerzeichen(char zeichen) {
    return zeichen == ' ' || zeichen == '\t' || zeichen == '\n' || zeichen == '\v' || zeichen == '\f' ||
           zeichen == '\r';
}

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

}  // namespace

std::optional<std::int32_t> leseBufaNr(voba::VobaString const& text) {
    std::size_t pos = 0;
    while (pos < text.size() && istLeerzeichen(text[pos])) ++pos;
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }
    // The magnitude is gathered in 64 bits and given up as soon as it leaves
    // the 32-bit range, so it never overflows.
    std::int64_t const grenze = negativ ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                        : std::numeric_limits<std::int32_t>::max();
    std::int64_t betrag = 0;
    for (; pos < text.size() && istZiffer(text[pos]); ++pos) {
        betrag = betrag * 10 + (text[pos] - '0');
        if (betrag > grenze) return std::nullopt;
    }
    return static_cast<std::int32_t>(negativ ? -betrag : betrag);
}

}  // namespace voba::finanzaemter
