// The number of a check rule with its decimal text. A plain value; findings
// of a check result name the rule that produced them by it.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

class RegelId {
public:
    // `text` becomes the decimal text of the number.
    RegelId(int nummer);

    std::int32_t id;
    voba::VobaString text;
};
