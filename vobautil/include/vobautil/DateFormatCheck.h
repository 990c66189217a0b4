// Checks of date values against the date format letters of the field
// information. Each check answers a list of codes, empty when the value fits;
// several range faults of one value give several codes, a fault of the form
// only its one code. Dates are German: day, month, year with dots.
//
// | letter | value                    | codes                                               |
// |--------|--------------------------|-----------------------------------------------------|
// | D      | "TT.MM.JJJJ"             | 4 form, 5 no digits, 6 day, 7 month                 |
// | E      | "TT.MM.JJJJ"             | as D, and 8 year before 1900 or after 2099           |
// | T      | "TT.MM." (day of a year) | 4, 5, 6, 7 as D; 9 29.02. in a period's common year |
// | L      | "MM.JJJJ"                | 1 form, 2 no digits, 3 month                         |
// | Z      | "TT.MM.-TT.MM."          | 14 form, 15 no digits, 16/17 day/month of the first, |
// |        |                          | 18/19 of the second, 24 first after second           |
// | B      | "TT.MM.JJJJ-TT.MM.JJJJ"  | as Z; 28/29 year of the first/second out of          |
// |        |                          | 1900-2099; 100 the two lie in different years;       |
// |        |                          | with a period: 26/27 first/second not in its year    |
// | W      | "JJJJ" (a year)          | 5 form, 15 before 1900, 25 after the period's year  |
// | K      | "MM" or "M" (a month)    | one code: 0 fits, 4 form, 3 month out of 1-12        |
//
// The text of a period is the text an assessment period was built from; its
// first four characters are its year. A text without a readable year there
// asks nothing of the year.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>
#include <vector>

std::vector<std::int32_t> checkDateFormatB(voba::VobaString const& wert);
std::vector<std::int32_t> checkDateFormatB(voba::VobaString const& wert, voba::VobaString const& zeitraumText);
std::vector<std::int32_t> checkDateFormatD(voba::VobaString const& wert);
std::vector<std::int32_t> checkDateFormatE(voba::VobaString const& wert);
std::vector<std::int32_t> checkDateFormatL(voba::VobaString const& wert);
std::vector<std::int32_t> checkDateFormatT(voba::VobaString const& wert);
std::vector<std::int32_t> checkDateFormatT(voba::VobaString const& wert, voba::VobaString const& zeitraumText);
std::vector<std::int32_t> checkDateFormatW(voba::VobaString const& wert, std::int32_t jahr);
std::vector<std::int32_t> checkDateFormatZ(voba::VobaString const& wert);
std::int32_t checkDateFormatK(voba::VobaString const& wert);
