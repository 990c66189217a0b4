// Checks of value texts against the value format letters of the field
// information. Number values are German: an optional '-', at least one digit,
// and optionally a decimal comma with at least one digit after it; no '+', no
// blanks, no thousands separators.
//
// | letter | admits                                          |
// |--------|-------------------------------------------------|
// | U      | whole numbers, not negative                     |
// | G      | whole numbers greater than 0                    |
// | M      | whole numbers other than 0                      |
// | N, O   | whole numbers                                   |
// | P      | numbers with up to 2 decimal places             |
// | %      | up to 2 places, not negative (isFormatPROZENT)  |
// | R      | up to 2 places, greater than 0                  |
// | S      | up to 2 places, other than 0                    |
// | F      | up to 4 places, not negative                    |
// | V      | up to 4 places                                  |
// | J      | "1"                                             |
// | Y      | "1" or "2"                                      |
// | A      | a non-empty text without control characters     |
// | I      | one or more digits                              |
#pragma once

#include "voba/common/VobaString.h"

bool isFormatA(voba::VobaString const& wert);
bool isFormatF(voba::VobaString const& wert);
bool isFormatG(voba::VobaString const& wert);
bool isFormatI(voba::VobaString const& wert);
bool isFormatJ(voba::VobaString const& wert);
bool isFormatM(voba::VobaString const& wert);
bool isFormatN(voba::VobaString const& wert);
bool isFormatO(voba::VobaString const& wert);
bool isFormatP(voba::VobaString const& wert);
bool isFormatPROZENT(voba::VobaString const& wert);
bool isFormatR(voba::VobaString const& wert);
bool isFormatS(voba::VobaString const& wert);
bool isFormatU(voba::VobaString const& wert);
bool isFormatV(voba::VobaString const& wert);
bool isFormatY(voba::VobaString const& wert);

// Whether the value begins or ends with a blank.
bool isVorneHintenBlank(voba::VobaString const& wert);
// Whether the letter is a number format: one of "UGMNO%PRSFVK".
bool isZahlFormat(char format);
// Whether the value begins with a '+'.
bool isPositivVorz(voba::VobaString const& wert);
// Whether the value, after an optional '-', begins with a '0' followed by a
// digit. Never for the date letters "ZBTDEL", 'K' and the text letters
// "JYXC", whose values may begin with zeros.
bool isFuehrendeNull(voba::VobaString const& wert, char format);
