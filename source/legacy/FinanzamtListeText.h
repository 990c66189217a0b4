// The built-in tax-office lists as one text of '|'-separated fields, for
// the selection boxes of client programs: "number|name|number|name...",
// each number with leading zeros to the width of its list (2 for the list
// of Länder, 4 for the others), and the name of one office looked up through
// those texts. Offices of the Nordrhein-Westfalen test Länder (54 to 56,
// 5400 to 5699) appear only when "DUMP.TestFA" of "tdf.dii" is true; the
// setting is read anew on every call.
//
//     utiFinanzamtNo(0, "L", puffer)   -> 0, "28|Baden-Württemberg|91|Bayern (...)|..."
//     utiFinanzamtNo(0, "28", puffer)  -> 0, the offices of Baden-Württemberg
//     utiFinanzamtNo(0, "54", puffer)  -> 404 (no list of its own)
//
// The lists are constant data of the library; the texts are written into
// buffers of the caller.
#pragma once

#include "voba/common/VobaString.h"
#include "voba/reference/FAListe.h"

#include <cstddef>
#include <cstdint>

extern "C" {

inline constexpr short LISTE_GESCHRIEBEN = 0;
inline constexpr short LISTE_ABGESCHNITTEN = 2;
inline constexpr short LISTE_AUSWAHL_LEER = 400;
inline constexpr short LISTE_AUSWAHL_UNBEKANNT = 404;
// A null buffer or list, or a buffer without room for the NUL: nothing is written.
inline constexpr short LISTE_ABGEWIESEN = -1;

// Writes the list text of `liste` (up to its entry numbered 0) into `puffer`
// of `groesse` bytes, so at most `groesse` - 1 characters. With a kind code
// from 54 to 64 entries flagged 'N' are left out. Returns 0 when the whole
// list was written; 2 when a row did not fit, the buffer then holding the
// rows before it, each with its final '|'.
short MakeList_n(char* puffer, std::size_t groesse, _FAListe const* liste, std::int16_t artKennung, int breite);
// The same into a buffer whose text on entry (for example blanks) tells how
// many characters the list text may have.
short MakeList(char* puffer, _FAListe const* liste, std::int16_t artKennung, int breite);

// Writes the list that the NUL-terminated selector names: exactly "L" the
// list of Länder, exactly "T" the test offices, else a Land number as atoi
// reads it. Returns MakeList's result; 400 for the number 0 (an empty or null
// selector, one that begins with no digit) and 404 for a number without a
// list, both with the buffer untouched.
short utiFinanzamtNo_V2_n(std::int16_t artKennung, char const* auswahl, char* puffer, std::size_t groesse);
short utiFinanzamtNo_n(char const* auswahl, char* puffer, std::size_t groesse);
// The same under the fill convention of MakeList; the first argument is not used.
short utiFinanzamtNo_V2(std::int16_t unbenutzt, std::int16_t artKennung, char const* auswahl, char* puffer);
short utiFinanzamtNo(std::int16_t unbenutzt, char const* auswahl, char* puffer);

}

// The name of the office, found in the list text of its Land (its first two
// characters) or of the test offices by its first four characters, without
// blanks at either end; "FinanzamtNo unbekannt" when neither holds it.
voba::VobaString utiGetFinanzamtsname(voba::VobaString const& bufaNr);
