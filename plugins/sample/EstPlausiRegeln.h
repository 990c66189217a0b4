// The plausibility rules of the income-tax declaration 2024: the plug-in's
// own checks of a case, which its validation service runs after the
// built-in formal check. Each rule adds its findings to the check result
// under its rule number. The plug-in offers no rule yet.
#pragma once

#include <vector>

class PruefErgebnis;

namespace voba::data {
class VobaSteuerFallBase;
}

namespace voba::plugin::est {

struct PlausiRegel {
    int regelNummer;
    // False when the case breaks the rule.
    bool (*pruefe)(voba::data::VobaSteuerFallBase& fall, PruefErgebnis& ergebnis);
};

// The rules in the order they run.
std::vector<PlausiRegel> const& getPlausiRegeln();

}  // namespace voba::plugin::est
