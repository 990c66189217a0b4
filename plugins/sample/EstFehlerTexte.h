// The wording of the findings on income-tax declarations of 2024, by the
// number of the finding. A finding without wording here gets an empty text.
#pragma once

#include "voba/service/FehlerTextDatenService.h"

namespace voba::plugin::est {

class EstFehlerTexte : public voba::service::FehlerTextDatenService {
public:
    ~EstFehlerTexte() override;

    voba::VobaString getFehlerText(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                   Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) override;
};

}  // namespace voba::plugin::est
