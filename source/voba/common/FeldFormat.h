// The format of a field: the format letter that a plug-in's field
// information gives it, and the category the letter belongs to. The field
// value store asks it how many decimal places a number field keeps and
// whether a number suits the letter; callers can test a value text against
// it. A format is a value that callers copy freely; it writes no log.
//
// Categories: 1 number ("UGMNO%PRSFVK"), 2 date ("ZBTDEL"), 4 the letter 'C'
// (a text format as well), 3 text ("JYX"), 0 every other character, the
// blank and NUL included; letter case matters.
#pragma once

#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"

#include <cstdint>

class FeldFormat {
public:
    enum FormatTyp : std::int32_t { SONSTIGES = 0, ZAHL = 1, DATUM = 2, TEXT = 3, TEXT_C = 4 };

    // Results of pruefeFormat.
    static constexpr int PASST = 0;
    static constexpr int FALSCHE_ART = 1;
    static constexpr int UNZULAESSIGER_WERT = 2;

    // The blank letter, category 0.
    FeldFormat() : format(' '), formatTyp(SONSTIGES) {}
    FeldFormat(char const& letter) : format(letter), formatTyp(typVon(letter)) {}
    // As the one character of a one-character text, else as the default format.
    FeldFormat(voba::VobaString const& text);
    FeldFormat(FeldFormat const& other) = default;
    FeldFormat& operator=(FeldFormat const& other) = default;
    virtual ~FeldFormat() = default;

    char getFormat() const { return format; }
    std::int32_t getFormatTyp() const { return formatTyp; }

    // True for the text categories 3 and 4.
    virtual bool isStringFormat() const;

    // 2 for '%', 'P', 'R' and 'S'; 4 for 'F' and 'V'; 0 for the other number
    // letters; -1 when the format is no number format.
    int getAnzahlDecimalStellen() const;

    // Whether the number is admissible for a number letter: '%', 'F', 'U'
    // not below 0; 'G', 'R' above 0; 'M', 'S' not 0; 'K' from 1 to 12;
    // 'N', 'O', 'P', 'V' every number. The undefined number is admissible
    // for no letter, and nothing is for a format that is no number format.
    // May reduce the number (it stays the same value).
    bool isGueltigeZahl(VobaNumber const& zahl) const;

    // PASST when the value fits the format, FALSCHE_ART when it is not of the
    // format's kind (or the format is of category 0), UNZULAESSIGER_WERT when
    // it is of the kind but not admissible. The period counts for 'T' only.
    int pruefeFormat(voba::VobaString const& wert, Veranlagungszeitraum const& zeitraum) const;

private:
    static std::int32_t typVon(char letter);

    char format;
    std::int32_t formatTyp;
};
