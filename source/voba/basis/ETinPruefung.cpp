#include "voba/basis/ETinPruefung.h"

#include <cstddef>

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

bool istBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

using Zeichenklasse = bool (*)(char);

// True when the text's first characters fit the classes one by one; a
// missing character fits no class.
template <std::size_t N>
bool passtMuster(voba::VobaString const& text, Zeichenklasse const (&muster)[N]) {
    for (std::size_t position = 0; position < N; ++position) {
        if (position >= text.size() || !muster[position](text[position])) return false;
    }
    return true;
}

}  // namespace

bool isGrossbuchstabeA_Z(char c) { return c >= 'A' && c <= 'Z'; }

bool isGrossbuchstabeA_L(char c) { return c >= 'A' && c <= 'L'; }

bool iseTIN(voba::VobaString const& text) {
    static constexpr Zeichenklasse muster[] = {
        isGrossbuchstabeA_Z, isGrossbuchstabeA_Z, isGrossbuchstabeA_Z, isGrossbuchstabeA_Z,
        isGrossbuchstabeA_Z, isGrossbuchstabeA_Z, isGrossbuchstabeA_Z, isGrossbuchstabeA_Z,
        istZiffer,           istZiffer,           isGrossbuchstabeA_L, istZiffer,
        istZiffer,           isGrossbuchstabeA_Z,
    };
    return passtMuster(text, muster);
}

bool isSozialversicherungZulagenNummer(voba::VobaString const& text) {
    static constexpr Zeichenklasse muster[] = {
        istZiffer, istZiffer, istZiffer, istZiffer, istZiffer, istZiffer,
        istZiffer, istZiffer, istBuchstabe, istZiffer, istZiffer, istZiffer,
    };
    return passtMuster(text, muster);
}
