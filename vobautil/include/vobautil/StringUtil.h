// Text functions on the library's single-byte texts. Character classes and
// case mapping follow ISO-8859-15 (umlauts included), whatever the C locale.
//
// What counts as a number (isNumeric): an optional '+' or '-' followed by one
// or more decimal digits, nothing else; blanks and the empty text are no
// number. Conversions of texts that are no number read the longest leading
// number and give 0 when there is none; values out of range are clipped to
// the type's limits.
//
// Truth values (string2Bool): "1", "true", "ja", "j", "yes", "y" and "on",
// in any case and with blanks around them, are true; every other text is false.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

voba::VobaString int2String(int value);
voba::VobaString long2String(long value);
voba::VobaString int642String(long long value);

int string2Int(voba::VobaString const& text);
long string2Long(voba::VobaString const& text);
bool string2Bool(voba::VobaString const& text);
bool isNumeric(voba::VobaString const& text);

// The number text left-filled with "0" to the width; a text as long as the
// width or longer comes back unchanged, and a leading sign stays in front.
// A width beyond maxFormatNumericBreite is refused: the text comes back
// unchanged.
constexpr int maxFormatNumericBreite = 64;
voba::VobaString formatNumeric(voba::VobaString const& text, int width);

voba::VobaString tolower(voba::VobaString const& text);
voba::VobaString toupper(voba::VobaString const& text);

// The text without the characters of `characters` at either end.
voba::VobaString trim(voba::VobaString const& text, voba::VobaString const& characters = " ");
// The first or last `count` characters (all of the text when it is shorter).
voba::VobaString left(voba::VobaString const& text, int count);
voba::VobaString right(voba::VobaString const& text, int count);
bool endsWith(voba::VobaString const& text, voba::VobaString const& ending);

// The piece of `rest` before the first `separator`; that piece and the
// separator are removed from `rest`. Without a separator in `rest` the whole
// of it is returned and `rest` becomes empty. A separator at the start gives
// an empty piece; an empty separator is never found.
voba::VobaString extractLeftToken(voba::VobaString& rest, voba::VobaString const& separator);

// A text of `count` random characters out of 'A'-'Z', 'a'-'z' and '0'-'9',
// drawn from the system's random device; no text for a count below 1.
voba::VobaString vkRand(int count);

// Splits a version text "a.b.c.d" at its first three dots into four part
// texts; the fourth part keeps any further dots. Parts the text does not have
// are empty. True when the text has all four parts.
bool splitVersionInfo(voba::VobaString const& version, voba::VobaString& teil1, voba::VobaString& teil2,
                      voba::VobaString& teil3, voba::VobaString& teil4);
