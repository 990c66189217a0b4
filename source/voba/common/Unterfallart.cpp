/*
 * Makes a kind of case from a number or a text; a text that is not numeric keeps OHNE_NUMMER as
 * its id.
 */
#include "voba/common/Unterfallart.h"

#include "vobautil/StringUtil.h"

Unterfallart::Unterfallart(char const* text) : id(OHNE_NUMMER), name(tolower(voba::VobaString(text))) {
    voba::VobaString const original(text);
    if (isNumeric(original)) id = string2Int(original);
}

Unterfallart::Unterfallart(int const& nummer) : id(nummer), name(int2String(nummer)) {}
