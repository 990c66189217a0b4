// The value check of the formal check by the format letter of a field: which
// test of the utility library a value text must pass and which findings its
// faults give. Letters without a test (C and every letter not listed in the
// .cpp) give none. A stateless function; it logs nothing.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>
#include <vector>

struct FormatPruefungsDaten {
    voba::VobaString const& wert;
    voba::VobaString const& feldkennung;
    // The text of the case's own period (date ranges of letter B).
    voba::VobaString const& zeitraumTextDesFalls;
    // The year of the period that the check runs for (years of letter W).
    std::int32_t jahr;
};

// Replaces `befunde` with the finding ids of the value's faults, in the order
// the tests report them; empty when the value fits its letter.
void pruefeFormat(char format, FormatPruefungsDaten const& daten, std::vector<std::int32_t>& befunde);
