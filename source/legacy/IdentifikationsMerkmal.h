// The printed form of an eleven-character identification number in the
// groups 2/3/3/3: "86095742719" becomes "86/095/742/719". The characters
// are not checked.
#pragma once

#include <cstddef>

extern "C" {

inline constexpr int MERKMAL_GESCHRIEBEN = 0;
inline constexpr int MERKMAL_FALSCHE_LAENGE = 1;
inline constexpr int MERKMAL_ABGEWIESEN = 2;
// The buffer size of the printed form: 14 characters and the NUL.
inline constexpr std::size_t MERKMAL_GROESSE = 15;

// Writes the groups into `ausgabe` and returns 0 when the text has exactly
// 11 characters; 1 for any other length (a null text included) and 2 for a
// null buffer or one smaller than MERKMAL_GROESSE, each with the buffer untouched.
int FormatIdentifikationsMerkmal_n(char const* merkmal, char* ausgabe, std::size_t groesse);
// The same into a buffer of at least MERKMAL_GROESSE bytes.
int FormatIdentifikationsMerkmal(char const* merkmal, char* ausgabe);

}
