// Building the unified 13-digit tax number from the form printed on a tax
// assessment notice ("Steuernummer laut Bescheid"), which differs from Land
// to Land, together with a Land number or a tax-office number, and checking
// what comes out.
//
//     Intern_MakeQuelsoStnr("181/815/08155", "91", nullptr, stnr, meldung)   -> 0, stnr "9181081508155"
//     Intern_MakeQuelsoStnr("93815/08152", nullptr, "2893", stnr, meldung)   -> 0, stnr "2893081508152"
//     Intern_MakeQuelsoStnr("815/08155", "91", nullptr, stnr, meldung)       -> 1, the office is needed
//
// Separators between the groups are ' ', '\', '/', '-' and '_'. Messages are
// constant texts of the library copied into the caller's buffer.
#pragma once

#include <cstddef>

extern "C" {

inline constexpr int QUELSO_GEBILDET = 0;
inline constexpr int QUELSO_FEHLER = 1;
inline constexpr int QUELSO_PUFFER_ZU_KLEIN = 2;
// The size of the unified output: 13 digits and the NUL.
inline constexpr std::size_t QUELSO_STNR_GROESSE = 14;
// The smallest message buffer the sized form accepts: the longest message and its NUL.
inline constexpr std::size_t QUELSO_MELDUNG_GROESSE = 165;
// The text length that the legacy form asks of the caller's message buffer.
inline constexpr std::size_t QUELSO_MELDUNG_FUELLUNG = 300;

// Builds the unified form of the printed number `steuernummer` into
// `einheitlich` and checks it. `landesnummer` and `bufaNr` may each be null
// or empty, not both. Returns 0 with the 13 digits in `einheitlich` and the
// empty text in `meldung`; 1 with a message in `meldung` (and `einheitlich`
// left as it was when the failure comes before the unified form is built,
// emptied when it comes after); 2 when `einheitlich` is null or smaller than
// QUELSO_STNR_GROESSE or `meldung` null or smaller than
// QUELSO_MELDUNG_GROESSE, with nothing written.
int Intern_MakeQuelsoStnr_n(char const* steuernummer, char const* landesnummer, char const* bufaNr, char* einheitlich,
                            std::size_t einheitlichGroesse, char* meldung, std::size_t meldungGroesse);

// The same with an output of at least QUELSO_STNR_GROESSE bytes and a
// message buffer that holds a text of at least QUELSO_MELDUNG_FUELLUNG
// characters (for example blanks) on entry; a shorter text gives 2.
int Intern_MakeQuelsoStnr(char const* steuernummer, char const* landesnummer, char const* bufaNr, char* einheitlich,
                          char* meldung);

}
