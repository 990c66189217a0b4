// Checks of date values against the date format letters of field
// information. Each check answers the list of codes of what does not fit,
// in the order found; an empty list means the value fits. Dates are written
// TT.MM.JJJJ (day, month, year with the Gregorian leap years), months MM.JJJJ,
// date ranges as two dates joined by '-'.
//
// Codes of a single date (letters T, D, E):
//   4 the value is not 10 characters long      5 it is not of the form TT.MM.JJJJ
//   6 the day does not exist in its month      7 the month is not 1 to 12
//   8 the year is before 1900                  9 the date lies outside the period (T)
//                                                or after today (D)
// Codes of a range (letters B, Z): 4 the value is not 21 characters long with
// '-' between two dates; the codes 5 to 9 of the first date plus 10 and of
// the second date plus 20; 100 when the first date is after the second.
// Codes of a month (letter L): 1 the value is not 7 characters long, 2 it is
// not of the form MM.JJJJ, 3 the month is not 1 to 12 or the year before 1900.
//
// A period text is the text an assessment period was read from; only its
// first four characters count, as the year of the period, when they are
// digits. Without such a year no date lies outside the period.
#pragma once

#include "voba/common/VobaString.h"

#include <vector>

// A day in the year of the period.
std::vector<int> checkDateFormatT(voba::VobaString const& wert, voba::VobaString const& zeitraumText = voba::VobaString());
// A day not after today (by the local clock); whether the day exists is E's check.
std::vector<int> checkDateFormatD(voba::VobaString const& wert);
// A day that exists.
std::vector<int> checkDateFormatE(voba::VobaString const& wert);
// A month.
std::vector<int> checkDateFormatL(voba::VobaString const& wert);
// A range of days in the year of the period.
std::vector<int> checkDateFormatB(voba::VobaString const& wert, voba::VobaString const& zeitraumText = voba::VobaString());
// A range of days.
std::vector<int> checkDateFormatZ(voba::VobaString const& wert);
