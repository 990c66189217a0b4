/*
 * Reads assessment periods from numbers or texts by a pattern that assigns each digit to the day,
 * the year or the period within the year. The constructors hand the text to lesen, which runs
 * parseZeitraumString and turns its format exceptions into the undefiniert mark. After the digits
 * are read, the kind of period and the quarter code are derived and the year is completed. compare
 * then orders periods by these numbers and not by their text.
 */
#include "voba/common/Veranlagungszeitraum.h"

#include "voba/common/Latin9.h"
#include "voba/common/VobaException.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"

#include <charconv>
#include <cstring>

using voba::VobaString;
using voba::exception::InvalidFormatException;
using namespace voba::literals;

namespace {

constexpr char const* kategorie = "voba.common.Veranlagungszeitraum";
constexpr char const* konstruktorName = "Veranlagungszeitraum()";
constexpr char const* destruktorName = "Veranlagungszeitraum";

constexpr char const* meldungLaenge = "Ungültige String Länge"_latin9;
constexpr char const* meldungNichtNumerisch = "Zeitraum nicht numerisch.";
constexpr char const* meldungFormatangabe = "Ungültige Formatangabe: "_latin9;
constexpr char const* meldungZuGross = "Zeitraum zu groß."_latin9;

// field = field * 10 + digit; a value that no longer fits makes the text
// unreadable and leaves the field as it was.
void anhaengen(std::int32_t& feld, int ziffer) {
    std::int32_t neu = 0;
    if (__builtin_mul_overflow(feld, 10, &neu) || __builtin_add_overflow(neu, ziffer, &neu)) {
        throw InvalidFormatException(meldungZuGross);
    }
    feld = neu;
}

// Every period writes to the one logger of its category, looked up once.
log4cxx::Log4cxx* zeitraumLogger() {
    static log4cxx::Log4cxx* const logger = Logger::getInstance(kategorie);
    return logger;
}

// Two-digit years: 98 and 99 are 1998 and 1999, every other one is in 2000 or later.
std::int32_t vierstellig(std::int32_t jahr) {
    // The test is on the thousands, so 1998 stays as it is, while 5 becomes 2005 and 100 becomes
    // 2100.
    if (jahr / 1000 != 0) return jahr;
    return (jahr == 98 || jahr == 99) ? 1900 + jahr : 2000 + jahr;
}

std::int32_t quartalZu(std::int32_t zeitraum) {
    // Months 1 to 12 map to the quarter codes 41 to 44: month 5 gives 41 + 4 / 3 = 42 in integer
    // division. Other numbers take the formula below, so a day with period 0 gets 41.
    if (zeitraum >= 1 && zeitraum <= 12) return 41 + (zeitraum - 1) / 3;
    return 41 + zeitraum / 4;
}

}  // namespace

Veranlagungszeitraum::Veranlagungszeitraum() : logger(zeitraumLogger()) {
    LogSpur const spur(logger, konstruktorName, SpurArt::Konstruktor);
}

Veranlagungszeitraum::Veranlagungszeitraum(Veranlagungszeitraum const& other)
    : logger(zeitraumLogger()),
      zeitraumArt(other.zeitraumArt),
      jahr(other.jahr),
      zeitraum(other.zeitraum),
      tag(other.tag),
      quartal(other.quartal),
      zeitraumText(other.zeitraumText),
      undefiniert(other.undefiniert) {
    LogSpur const spur(logger, konstruktorName, SpurArt::Konstruktor);
}

Veranlagungszeitraum::Veranlagungszeitraum(int wert, char const* muster)
    : logger(zeitraumLogger()), undefiniert(0) {
    char ziffern[16];
    zeitraumText.assign(ziffern, std::to_chars(ziffern, ziffern + sizeof ziffern, wert).ptr);
    std::size_t laenge = 0;
    bool nurJahr = true;
    for (; muster[laenge] != '\0'; ++laenge) nurJahr = nurJahr && muster[laenge] == 'Y';
    // A pattern of years alone reads a number whose zero-filled text fits it
    // as that year, without reading the text; every default form descriptor
    // makes such a period.
    if (nurJahr && wert >= 0 && zeitraumText.size() <= laenge && laenge <= static_cast<std::size_t>(maxFormatNumericBreite)) {
        zeitraumArt = JAHR;
        jahr = vierstellig(wert);
        return;
    }
    if (zeitraumText.size() >= laenge) {
        lesen(zeitraumText, muster);
    } else {
        // Restores leading zeros that a number cannot carry: 105 with "MMYY" is read as "0105",
        // month 1 of 2005, while zeitraumText keeps "105". A text longer than the pattern takes
        // the branch above and fails the length test.
        lesen(formatNumeric(zeitraumText, static_cast<int>(laenge)), muster);
    }
}

Veranlagungszeitraum::Veranlagungszeitraum(VobaString const& text, char const* muster)
    : logger(zeitraumLogger()), zeitraumText(text), undefiniert(0) {
    lesen(text, muster);
}

Veranlagungszeitraum::~Veranlagungszeitraum() {
    LogSpur const spur(logger, destruktorName, SpurArt::Destruktor);
}

void Veranlagungszeitraum::lesen(VobaString const& text, char const* muster) {
    try {
        parseZeitraumString(text, muster);
    } catch (InvalidFormatException const&) {
        // The constructors therefore do not throw for an unreadable text. Digits read before the
        // failure stay in their fields, and the year is not completed, so undefiniert has to be
        // consulted before the fields are used.
        undefiniert = 1;
    }
}

void Veranlagungszeitraum::parseZeitraumString(VobaString const& text, char const* muster) {
    std::size_t const laenge = std::strlen(muster);
    if (text.size() != laenge) throw InvalidFormatException(meldungLaenge);

    for (std::size_t i = 0; i < laenge; ++i) {
        char const zeichen = text[i];
        if (zeichen < '0' || zeichen > '9') throw InvalidFormatException(meldungNichtNumerisch);
        int const ziffer = zeichen - '0';
        // Digits collect per letter from left to right, and 'M' and 'Z' fill the same field.
        // "15052023" with "TTMMYYYY" gives day 15, period 5 and year 2023.
        switch (muster[i]) {
            case 'T': anhaengen(tag, ziffer); break;
            case 'Y': anhaengen(jahr, ziffer); break;
            case 'M':
            case 'Z': anhaengen(zeitraum, ziffer); break;
            default: throw InvalidFormatException(meldungFormatangabe + VobaString(muster));
        }
    }

    // The kind of period and its quarter code.
    if (tag != 0) {
        // A day outranks the period number, so the codes for years and quarters below are not
        // looked at once a day is set.
        zeitraumArt = TAG;
        quartal = quartalZu(zeitraum);
    } else if (zeitraum == 0 || zeitraum == 19) {
        zeitraumArt = JAHR;
    } else if (zeitraum >= 41 && zeitraum <= 44) {
        zeitraumArt = QUARTAL;
        quartal = zeitraum;
    } else {
        zeitraumArt = MONAT;
        quartal = quartalZu(zeitraum);
    }

    // Must wait until all digits are read: completing the year after its first digit would spoil
    // the digits that follow.
    jahr = vierstellig(jahr);
}

int Veranlagungszeitraum::compare(Veranlagungszeitraum const& other) const {
    // The quarter code stands before the period number, so that months and quarters sort together:
    // May 2023 (42, 5) comes before the second quarter (42, 42), and that before July (43, 7).
    std::int32_t const links[] = {jahr, quartal, zeitraum, tag};
    std::int32_t const rechts[] = {other.jahr, other.quartal, other.zeitraum, other.tag};
    for (int i = 0; i < 4; ++i) {
        if (links[i] != rechts[i]) return links[i] < rechts[i] ? -1 : 1;
    }
    return 0;
}
