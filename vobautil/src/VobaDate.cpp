#include "vobautil/VobaDate.h"

#include "Kalender.h"

#include <cstdio>
#include <ctime>

VobaDate::VobaDate() = default;

VobaDate::VobaDate(std::int32_t jahr, std::int32_t monat, std::int32_t tag, std::int32_t stunde, std::int32_t minute,
                   std::int32_t sekunde) {
    bool const imKalender = vobautil::detail::istKalendertag(jahr, monat, tag);
    bool const zeitGueltig = stunde >= 0 && stunde <= 23 && minute >= 0 && minute <= 59 && sekunde >= 0 && sekunde <= 59;
    if (!imKalender || !zeitGueltig) return;
    gesetzt = true;
    this->jahr = jahr;
    this->monat = monat;
    this->tag = tag;
    this->stunde = stunde;
    this->minute = minute;
    this->sekunde = sekunde;
}

VobaDate::VobaDate(VobaDate const& other) = default;
VobaDate& VobaDate::operator=(VobaDate const& other) = default;
VobaDate::~VobaDate() = default;

VobaDate VobaDate::jetzt() {
    std::time_t const now = std::time(nullptr);
    std::tm lokal {};
    if (localtime_r(&now, &lokal) == nullptr) return VobaDate();
    return VobaDate(lokal.tm_year + 1900, lokal.tm_mon + 1, lokal.tm_mday, lokal.tm_hour, lokal.tm_min,
                    lokal.tm_sec < 60 ? lokal.tm_sec : 59);
}

voba::VobaString VobaDate::toString() const {
    if (!gesetzt) return voba::VobaString();
    char text[48];
    int const laenge = std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", static_cast<int>(tag),
                                     static_cast<int>(monat), static_cast<int>(jahr), static_cast<int>(stunde),
                                     static_cast<int>(minute), static_cast<int>(sekunde));
    return voba::VobaString(text, static_cast<std::size_t>(laenge));
}
