// The calendar question shared by the dates and the date format checks.
#pragma once

#include <chrono>
#include <cstdint>

namespace vobautil::detail {

// Whether the Gregorian calendar has the day; years outside -32767 to 32767,
// which std::chrono::year cannot hold, have none.
inline bool istKalendertag(std::int32_t jahr, std::int32_t monat, std::int32_t tag) {
    if (jahr < -32767 || jahr > 32767 || monat < 1 || monat > 12 || tag < 1 || tag > 31) return false;
    return std::chrono::year_month_day(std::chrono::year(jahr), std::chrono::month(static_cast<unsigned>(monat)),
                                       std::chrono::day(static_cast<unsigned>(tag)))
        .ok();
}

}  // namespace vobautil::detail
