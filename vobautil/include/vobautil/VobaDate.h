// A point in time of the local calendar to the second, such as the creation
// and transmission times of a tax case. A value type; copies are independent
// values. A date built by default is not set.
#pragma once

#include "voba/common/VobaString.h"

#include <compare>
#include <cstdint>

class VobaDate {
public:
    // Not set: every field 0.
    VobaDate();
    // The given day and time; a day that the calendar does not have, or a time
    // outside 00:00:00 to 23:59:59, gives a date that is not set.
    VobaDate(std::int32_t jahr, std::int32_t monat, std::int32_t tag, std::int32_t stunde = 0,
             std::int32_t minute = 0, std::int32_t sekunde = 0);
    VobaDate(VobaDate const& other);
    VobaDate& operator=(VobaDate const& other);
    virtual ~VobaDate();

    // The current local time.
    static VobaDate jetzt();

    bool isGesetzt() const { return gesetzt; }
    std::int32_t getJahr() const { return jahr; }
    std::int32_t getMonat() const { return monat; }
    std::int32_t getTag() const { return tag; }
    std::int32_t getStunde() const { return stunde; }
    std::int32_t getMinute() const { return minute; }
    std::int32_t getSekunde() const { return sekunde; }

    // "TT.MM.JJJJ hh:mm:ss"; empty when the date is not set.
    voba::VobaString toString() const;

    // Earlier dates order first; a date that is not set orders before every
    // set one. Compared field by field in the order declared below.
    bool operator==(VobaDate const& other) const = default;
    auto operator<=>(VobaDate const& other) const = default;

private:
    bool gesetzt = false;
    std::int32_t jahr = 0;
    std::int32_t monat = 0;
    std::int32_t tag = 0;
    std::int32_t stunde = 0;
    std::int32_t minute = 0;
    std::int32_t sekunde = 0;
};
