// The assessment period of a tax case: a year, optionally narrowed to a
// month or other numbered period, a quarter or a day. Periods are read from
// digit texts against a pattern of one letter per digit: 'Y' year, 'M' and
// 'Z' period number, 'T' day. A period built from a value and a pattern
// never raises; it is undefined when the value cannot be read.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

namespace log4cxx {
class Log4cxx;
}

class Veranlagungszeitraum {
public:
    enum ZeitraumArt : std::int32_t { NICHT_GESETZT = -1, JAHR = 0, TAG = 1, MONAT = 2, QUARTAL = 3 };

    Veranlagungszeitraum();
    Veranlagungszeitraum(Veranlagungszeitraum const& other);
    // The period of a number: its decimal text, left-filled with zeros to the
    // pattern's length, read against the pattern. The pattern must not be null.
    Veranlagungszeitraum(int wert, char const* muster);
    // The period of a text read against the pattern. The pattern must not be null.
    Veranlagungszeitraum(voba::VobaString const& text, char const* muster);
    // Each object keeps its own logger; writes no log line. A text equal to
    // the one held is not copied again, an empty one only empties it.
    Veranlagungszeitraum& operator=(Veranlagungszeitraum const& other) {
        zeitraumArt = other.zeitraumArt;
        jahr = other.jahr;
        zeitraum = other.zeitraum;
        tag = other.tag;
        quartal = other.quartal;
        voba::uebernimmText(zeitraumText, other.zeitraumText);
        undefiniert = other.undefiniert;
        return *this;
    }
    virtual ~Veranlagungszeitraum();

    // Reads the text into the fields, extending the values they hold.
    // Raises voba::exception::InvalidFormatException on a text that does not
    // fit the pattern; changes neither the text nor the undefined flag.
    void parseZeitraumString(voba::VobaString const& text, char const* muster);

    std::int32_t getZeitraumArt() const { return zeitraumArt; }
    std::int32_t getJahr() const { return jahr; }
    std::int32_t getZeitraum() const { return zeitraum; }
    std::int32_t getTag() const { return tag; }
    std::int32_t getQuartal() const { return quartal; }
    voba::VobaString const& getZeitraumText() const { return zeitraumText; }
    bool isUndefiniert() const { return undefiniert != 0; }

    // -1, 0 or 1 by year, quarter code, period number and day.
    int compare(Veranlagungszeitraum const& other) const;

    bool operator==(Veranlagungszeitraum const& other) const { return compare(other) == 0; }
    bool operator<(Veranlagungszeitraum const& other) const { return compare(other) < 0; }

private:
    void lesen(voba::VobaString const& text, char const* muster);

    log4cxx::Log4cxx* logger;
    std::int32_t zeitraumArt = NICHT_GESETZT;
    std::int32_t jahr = 0;
    std::int32_t zeitraum = 0;
    std::int32_t tag = 0;
    std::int32_t quartal = -1;
    voba::VobaString zeitraumText;
    std::uint32_t undefiniert = 1;
};
