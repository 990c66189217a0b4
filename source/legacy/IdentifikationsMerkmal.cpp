#include "legacy/IdentifikationsMerkmal.h"

#include <cstring>

namespace {

constexpr std::size_t MERKMAL_LAENGE = 11;

}  // namespace

int FormatIdentifikationsMerkmal_n(char const* merkmal, char* ausgabe, std::size_t groesse) {
    if (merkmal == nullptr || strnlen(merkmal, MERKMAL_LAENGE + 1) != MERKMAL_LAENGE) return MERKMAL_FALSCHE_LAENGE;
    if (ausgabe == nullptr || groesse < MERKMAL_GROESSE) return MERKMAL_ABGEWIESEN;
    char* ziel = ausgabe;
    for (std::size_t pos = 0; pos < MERKMAL_LAENGE; ++pos) {
        if (pos == 2 || pos == 5 || pos == 8) *ziel++ = '/';
        *ziel++ = merkmal[pos];
    }
    *ziel = '\0';
    return MERKMAL_GESCHRIEBEN;
}

int FormatIdentifikationsMerkmal(char const* merkmal, char* ausgabe) {
    return FormatIdentifikationsMerkmal_n(merkmal, ausgabe, MERKMAL_GROESSE);
}
