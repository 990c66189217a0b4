/*
 * Sorts a format letter into a category and judges numbers and value texts by it. The constructors
 * get the category from typVon once, and later calls branch on that stored category first and on
 * the letter second. pruefeFormat is the full check of a text: it parses numbers and passes them
 * to isGueltigeZahl, and leaves dates to the date check functions, whose empty result means
 * acceptance.
 */
#include "voba/common/FeldFormat.h"

#include "vobautil/DateFormatCheck.h"
#include "vobautil/StringUtil.h"

#include <cstring>

using voba::VobaString;

namespace {

constexpr char const* zahlBuchstaben = "UGMNO%PRSFVK";
constexpr char const* datumBuchstaben = "ZBTDEL";
constexpr char const* textBuchstaben = "JYX";

// strchr also finds the terminating NUL of a group, so without the first test the NUL letter would
// belong to every group and count as a number format.
bool gehoertZu(char letter, char const* gruppe) { return letter != '\0' && std::strchr(gruppe, letter) != nullptr; }

}  // namespace

FeldFormat::FeldFormat(VobaString const& text) : FeldFormat() {
    if (text.size() == 1) *this = FeldFormat(text[0]);
}

std::int32_t FeldFormat::typVon(char letter) {
    if (gehoertZu(letter, zahlBuchstaben)) return ZAHL;
    if (gehoertZu(letter, datumBuchstaben)) return DATUM;
    if (letter == 'C') return TEXT_C;
    if (gehoertZu(letter, textBuchstaben)) return TEXT;
    return SONSTIGES;
}

bool FeldFormat::isStringFormat() const { return formatTyp == TEXT || formatTyp == TEXT_C; }

int FeldFormat::getAnzahlDecimalStellen() const {
    if (formatTyp != ZAHL) return -1;
    switch (format) {
        case '%': case 'P': case 'R': case 'S': return 2;
        case 'F': case 'V': return 4;
        default: return 0;
    }
}

bool FeldFormat::isGueltigeZahl(VobaNumber const& zahl) const {
    static VobaNumber const null(0, 1);
    static VobaNumber const eins(1, 1);
    static VobaNumber const zwoelf(12, 1);
    // The undefined number has denominator 0 and must be stopped here, because the default branch
    // below accepts whatever reaches it.
    if (formatTyp != ZAHL || zahl.getNenner() == 0) return false;
    switch (format) {
        case '%': case 'F': case 'U': return !(zahl < null);
        case 'G': case 'R': return zahl > null;
        case 'M': case 'S': return zahl != null;
        // The closed range from 1 to 12, built from == and < alone: 12 passes through the
        // equality, while 25/2 and 1/2 fail.
        case 'K': return (zahl == eins || eins < zahl) && (zahl == zwoelf || zahl < zwoelf);
        default: return true;  // 'N', 'O', 'P', 'V'
    }
}

int FeldFormat::pruefeFormat(VobaString const& wert, Veranlagungszeitraum const& zeitraum) const {
    switch (formatTyp) {
        case ZAHL:
            // Text that is not numeric must leave before a VobaNumber is made from it. A zero
            // under 'G' gets past this line and ends as UNZULAESSIGER_WERT.
            if (!isNumeric(wert)) return FALSCHE_ART;
            return isGueltigeZahl(VobaNumber(wert)) ? PASST : UNZULAESSIGER_WERT;
        case DATUM: {
            bool beanstandet = false;
            switch (format) {
                case 'B': beanstandet = !checkDateFormatB(wert).empty(); break;
                case 'E': beanstandet = !checkDateFormatE(wert).empty(); break;
                case 'L': beanstandet = !checkDateFormatL(wert).empty(); break;
                case 'Z': beanstandet = !checkDateFormatZ(wert).empty(); break;
                case 'T': beanstandet = !checkDateFormatT(wert, zeitraum.getZeitraumText()).empty(); break;
                // 'D' is the one letter that needs two checks; a value is accepted only if both
                // return an empty text.
                case 'D': beanstandet = !checkDateFormatD(wert).empty() || !checkDateFormatE(wert).empty(); break;
                default: break;
            }
            return beanstandet ? FALSCHE_ART : PASST;
        }
        case TEXT: {
            // The length decides the kind, the character the admissibility: under 'Y', "12" and
            // the empty text give FALSCHE_ART, "3" gives UNZULAESSIGER_WERT.
            if (wert.size() != 1) return FALSCHE_ART;
            char const zeichen = wert[0];
            bool const zulaessig = (format == 'J' && zeichen == '1') || (format == 'Y' && (zeichen == '1' || zeichen == '2')) ||
                                   (format == 'X' && zeichen == 'X');
            return zulaessig ? PASST : UNZULAESSIGER_WERT;
        }
        case TEXT_C: return PASST;
        default: return FALSCHE_ART;
    }
}
