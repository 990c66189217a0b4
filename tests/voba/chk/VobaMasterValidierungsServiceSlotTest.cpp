#include "support/VirtuellerSlot.h"
#include "voba/chk/ValidierungsService.h"
#include "voba/chk/VobaMasterValidierungsService.h"

#include <gtest/gtest.h>

#include <list>
#include <set>

TEST(VobaMasterValidierungsServiceSlots, OperationsFollowTheDestructorInTheirOrder) {
    using S = voba::service::VobaMasterValidierungsService;
    using Ufa = Unterfallart const&;
    using Vz = Veranlagungszeitraum const&;
    using Fall = voba::data::VobaSteuerFallBase&;
    using voba::test::virtuellerSlot;
    voba::test::erwarteSlots({
        {"istCheckUnterstuetzt", 2, virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz)>(&S::istCheckUnterstuetzt))},
        {"getUnterstuetzteUnterfallarten", 3,
         virtuellerSlot(static_cast<std::set<Unterfallart> (S::*)()>(&S::getUnterstuetzteUnterfallarten))},
        {"getUnterstuetzteVeranlagungszeitraeume", 4,
         virtuellerSlot(static_cast<std::list<Veranlagungszeitraum> (S::*)(Ufa)>(
             &S::getUnterstuetzteVeranlagungszeitraeume))},
        {"validate (case)", 5, virtuellerSlot(static_cast<int (S::*)(Fall, PruefErgebnis&)>(&S::validate))},
        {"validate (case, kind, period)", 6,
         virtuellerSlot(static_cast<int (S::*)(Fall, Ufa, Vz, PruefErgebnis&)>(&S::validate))},
    });
}

TEST(ValidierungsServiceSlots, ValidateFollowsTheDestructor) {
    using voba::test::virtuellerSlot;
    voba::test::erwarteSlots({{"validate", 2, virtuellerSlot(&voba::service::ValidierungsService::validate)}});
}
