// The number of a finding with its decimal text; the wording of a finding is
// looked up by it. A plain value.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

class PruefErgebnisId {
public:
    // `text` becomes the decimal text of the number.
    PruefErgebnisId(std::int32_t nummer);

    std::int32_t id;
    voba::VobaString text;
};
