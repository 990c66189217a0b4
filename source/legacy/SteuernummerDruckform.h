// The printed form of a unified 13-digit tax number, as its Land prints it
// on a notice (the other way round from Intern_MakeQuelsoStnr):
//
//     Format_StNr("9181081508155", puffer)   -> "181/815/08155"
//     Format_StNr("2613081508153", puffer)   -> "013 815 08153"
//     Format_StNr("1010081508182", puffer)   -> "010/815/08182"
//     Format_StNr("101008150818_", puffer)   -> "10 815 0818" (short Saarland form)
//
// The digits are not checked.
#pragma once

#include <cstddef>

extern "C" {

inline constexpr int DRUCKFORM_GESCHRIEBEN = 0;
inline constexpr int DRUCKFORM_OHNE_FORM = 1;
inline constexpr int DRUCKFORM_ABGEWIESEN = 2;
// The buffer size that holds every printed form.
inline constexpr std::size_t DRUCKFORM_GROESSE = 14;

// Writes the printed form into `ausgabe` after setting its first
// DRUCKFORM_GROESSE bytes (at most `groesse`) to NUL. Returns 0; 1 with the
// empty text when the first two characters name no Land with a form or the
// text is shorter than the form needs (also for a null text); 2 when
// `ausgabe` is null or the form and its NUL exceed `groesse`, with nothing
// written.
int Format_StNr_n(char const* steuernummer, char* ausgabe, std::size_t groesse);

// The same into a buffer of at least DRUCKFORM_GROESSE bytes; returns `ausgabe`.
char* Format_StNr(char const* steuernummer, char* ausgabe);

}
