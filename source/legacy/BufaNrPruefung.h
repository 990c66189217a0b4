// The check of a tax-office number (Bundesfinanzamtsnummer) against the
// built-in tax-office lists: the office counts as known when the test-office
// list or the list of its Land prefix holds it.
//
//     Pruefe_BUFA_Nr("9181")            -> 0 (known office)
//     Pruefe_BUFA_Nr("9181081508155")   -> 0 (a unified tax number of it)
//     Pruefe_BUFA_Nr("9999")            -> -1
//     Pruefe_BUFA_Nr("918")             -> 1 (neither 4 nor 13 characters)
#pragma once

#include <cstdint>

namespace vobabasis {

// Whether kind codes of the caller ask for office entries flagged 'J' only
// (54 to 64).
constexpr bool nurJEintraege(std::int16_t artKennung) { return artKennung >= 54 && artKennung <= 64; }

// Whether the test-office list or the list of the Land prefix (number / 100)
// holds the office, with `nurJ` only as an entry flagged 'J'. The lists are
// read once into a table; the answer needs no allocation.
bool istBekanntesFinanzamt(std::int32_t nummer, bool nurJ);

}  // namespace vobabasis

extern "C" {

// Results of the office check.
inline constexpr int BUFA_BEKANNT = 0;
inline constexpr int BUFA_UNBEKANNT = -1;
inline constexpr int BUFA_FALSCHE_LAENGE = 1;

// The office named by the leading digits among the first four characters of
// the NUL-terminated text, which must have 4 or 13 characters (a null text
// has neither); with a kind code from 54 to 64 only entries flagged 'J' count.
int Pruefe_BUFA_Nr_V2(char const* text, std::int16_t artKennung);
// The same with kind code 10.
int Pruefe_BUFA_Nr(char const* text);

}

extern "C" {

// Whether the office number lies between 5000 and 5999 (an office of
// Nordrhein-Westfalen or one of its test Länder).
bool destination(int bufaNr);

}
