// The check of a tax number in the unified form of 13 digits: the office
// (d1 to d4, known to the built-in lists), a 0 at d5, the district, the
// distinguishing number and at d13 the check digit of the office's Land.
// Each Land weighs twelve working digits with a table of its own by one of
// three methods; Berlin and Bavaria choose between two tables by office and
// district, and thirteen Bavarian offices whose numbers were converted also
// accept the check digit of their former table.
//
//     Pruefe_Steuernummer("9181081508155", a, b)  -> 0, a "5"
//     Pruefe_Steuernummer("2893081508152", a, b)  -> 0, a "2"
//     Pruefe_Steuernummer("2893081508153", a, b)  -> 5, a "2"
//
// The texts written are constant messages or one digit; nothing is kept
// between calls and the check allocates nothing.
#pragma once

#include <cstddef>
#include <string_view>

namespace vobabasis {

// What the check found: the two texts for the caller's buffers, both
// constant data of the library.
struct SteuernummerBefund {
    char const* erstePruefziffer;
    char const* zweitePruefziffer;
};

// The result (0 valid, 5 not) of the unified form, with the texts of both
// check digits or the message that ended the check.
short pruefeSteuernummer(std::string_view steuernummer, SteuernummerBefund& befund);

}  // namespace vobabasis

// The same without texts; -1 for a null text.
short Pruefe_Steuernummer_no_info(char const* steuernummer);

extern "C" {

inline constexpr short STEUERNUMMER_GUELTIG = 0;
inline constexpr short STEUERNUMMER_UNGUELTIG = 5;
// The sized check refuses a null pointer or a text that does not fit its
// buffer with this result and writes nothing.
inline constexpr short STEUERNUMMER_ABGEWIESEN = -1;
// The buffer size that holds every text of the check.
inline constexpr std::size_t STEUERNUMMER_PUFFER_GROESSE = 81;

// Checks the NUL-terminated unified form and writes the text of the first
// check digit (the Land's procedure) into `erste` and that of the second
// (converted Bavarian offices) into `zweite`, or the message that ended the
// check into both.
short Pruefe_Steuernummer_n(char const* steuernummer, char* erste, std::size_t ersteGroesse, char* zweite,
                            std::size_t zweiteGroesse);
// The same with two buffers of at least STEUERNUMMER_PUFFER_GROESSE bytes.
short Pruefe_Steuernummer(char const* steuernummer, char* erste, char* zweite);

}
