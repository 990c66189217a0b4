// The number of a finding with its decimal text; the wording of a finding is
// looked up by it. A plain value. The number caches the text: an id built
// with number 0 and a digit text gets its number filled in by the check
// result, also through a constant reference.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

class PruefErgebnisId {
public:
    // `text` becomes the decimal text of the number.
    PruefErgebnisId(std::int32_t nummer);

    mutable std::int32_t id;
    voba::VobaString text;
};
