#include "support/VirtuellerSlot.h"
#include "voba/print/VobaPrintXMLService.h"

#include <gtest/gtest.h>

#include <list>

TEST(VobaPrintXMLServiceSlots, TemplateRecordsComeBeforeTheTemplateText) {
    using S = VobaPrintXMLService;
    using voba::test::virtuellerSlot;
    voba::test::erwarteSlots({
        {"getVorlagenInformation", 2,
         virtuellerSlot(static_cast<std::list<voba::print::DruckVorlagenInformation> (S::*)(
                            Unterfallart const*, Veranlagungszeitraum const*) const>(&S::getVorlagenInformation))},
        {"getPrintXML", 3,
         virtuellerSlot(static_cast<bool (S::*)(Unterfallart const&, Veranlagungszeitraum const&,
                                                voba::VobaString&)>(&S::getPrintXML))},
    });
}
