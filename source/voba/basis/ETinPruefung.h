// Checks of the outer form of two identifiers of income-tax data: the eTIN
// (14 characters) and the social-insurance or allowance number (12
// characters). Only character classes are tested, in ASCII: no check digit,
// and characters behind the pattern are not looked at.
#pragma once

#include "voba/common/VobaString.h"

// 'A' to 'Z'.
bool isGrossbuchstabeA_Z(char c);
// 'A' to 'L'.
bool isGrossbuchstabeA_L(char c);

// Eight capitals, two digits, one of 'A' to 'L', two digits, one capital.
bool iseTIN(voba::VobaString const& text);
// Eight digits, one letter of either case, three digits.
bool isSozialversicherungZulagenNummer(voba::VobaString const& text);
