// The check of a person's tax identification number (SteuerId), as callers
// outside the library run it on what a person types: eleven digits, the
// first not 0; among the first ten exactly one digit occurs twice or three
// times (three times never in a row) and every other at most once; the last
// is the ISO/IEC 7064 MOD 11,10 check digit of the first ten.
//
//     checkSteuerID("86095742719", &pz)   -> 0 (valid, pz == 9)
//     checkSteuerID("86095742711", &pz)   -> 3 (check digit, pz == 9)
//     checkSteuerID("06095742719", &pz)   -> 4 (first digit 0)
//
// With the test markers "700000001" and "700000004" an id may begin with 0.
// The plain functions write into buffers of the caller and keep no state.
#pragma once

#include "voba/common/VobaString.h"

#include <cstddef>

namespace vobabasis {

// Result codes of the check, the same in both interfaces.
enum SteuerIdErgebnis : int {
    STEUERID_GUELTIG = 0,
    STEUERID_NICHT_NUMERISCH = 1,
    STEUERID_FALSCHE_LAENGE = 2,
    STEUERID_FALSCHE_PRUEFZIFFER = 3,
    STEUERID_ERSTE_ZIFFER = 4,
    STEUERID_KEINE_ZIFFER_DOPPELT = 5,
    STEUERID_MEHRERE_ZIFFERN_DOPPELT = 6,
    STEUERID_ZIFFER_ZU_OFT = 7,
};

// The result code (0 to 7) of the id. `pruefziffer` may be null; otherwise
// it receives the computed check digit once the check has come to the
// check digit, whatever the comparison gives, and is left alone on every
// earlier finding.
int checkSteuerID(voba::VobaString const& id, voba::VobaString const& testMerker, int* pruefziffer);
int checkSteuerID(voba::VobaString const& id, int* pruefziffer);

// The ISO/IEC 7064 MOD 11,10 check digit (0 to 9) over every character of
// the text; a character that is no digit counts as 0, the empty text gives 1.
int calcPruefzifferSteuerID(voba::VobaString const& ziffern);

// The id as it is printed: unchanged.
voba::VobaString formatSteuerId(voba::VobaString const& id);

// The message of a result code ("Unbekannter Fehler" for any other code).
char const* steuerIdMeldung(int ergebnis);

}  // namespace vobabasis

extern "C" {

// Result of the sized plain checks when the id or the buffer is missing or
// the text does not fit into the buffer; nothing is written then.
inline constexpr short STEUERID_ABGEWIESEN = -1;
// The buffer size that holds every text of the plain checks.
inline constexpr std::size_t STEUERID_PUFFER_GROESSE = 51;

// Checks the NUL-terminated id with the test marker (null counts as the
// empty marker) and writes into `ausgabe` the check digit ("0" to "9") on
// result 0, else the message of the code, NUL-terminated; nothing else of the
// buffer is touched. Returns the result code, or STEUERID_ABGEWIESEN when
// `id` or `ausgabe` is null or the text and its NUL exceed `groesse` bytes.
short Pruefe_SteuerId_TestMerker_n(char const* id, char const* testMerker, char* ausgabe, std::size_t groesse);
short Pruefe_SteuerId_n(char const* id, char* ausgabe, std::size_t groesse);

// The same with a buffer of at least STEUERID_PUFFER_GROESSE bytes.
short Pruefe_SteuerId_TestMerker(char const* id, char const* testMerker, char* ausgabe);
short Pruefe_SteuerId(char const* id, char* ausgabe);

}
