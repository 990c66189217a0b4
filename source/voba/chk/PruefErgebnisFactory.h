// Makes the check result of a tax case. The caller owns the result and
// deletes it through PruefErgebnis; the case must outlive the result, which
// never deletes it.
#pragma once

#include "voba/chk/PruefErgebnis.h"

namespace voba::data {
class VobaSteuerFallBase;
}

class PruefErgebnisFactory {
public:
    // A new, empty check result bound to the case.
    static PruefErgebnis* createPruefErgebnis(voba::data::VobaSteuerFallBase const& steuerFall);
};
