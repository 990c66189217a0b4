// The plausibility rules of income-tax declarations of 2024 as far as the
// sample plug-in knows them. They run after the formal check has passed and
// show how a plug-in rule is written against the library: key lists, the
// aggregation functions, the check result and the master data service.
//
// | finding | rule                                                                 |
// |---------|----------------------------------------------------------------------|
// | 2001    | the childcare costs of all children together are at most 10.000     |
// | 2002    | more than one form N (wages of both spouses) asks for joint assessment|
// | 2003    | childcare costs in a child form ask for the child's name in that form |
// | 2004    | the tax office of the case is one the master data know               |
// | 2005    | a donation asks for its recipient in the same row                    |
//
// Every finding is an error of its rule without a text: the plug-in's
// error-text extension words it. The result code is 2 when a rule found an
// error, else 0.
#pragma once

#include "voba/chk/ValidierungsService.h"

namespace voba::plugin::est {

class EstPlausibilitaet : public voba::service::ValidierungsService {
public:
    ~EstPlausibilitaet() override;

    int validate(voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                 Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis,
                 voba::service::VobaMasterDatenService* masterDatenService,
                 voba::service::VobaMasterValidierungsService* masterValidierungsService) override;
};

}  // namespace voba::plugin::est
