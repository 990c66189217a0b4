// The master validation service as far as the service factory needs it: it
// can be made, handed out and deleted. Until the validation road is in
// place it supports no kind of case: every check answers 3 (not supported).
#pragma once

#include "voba/chk/VobaMasterValidierungsService.h"

namespace log4cxx {
class Log4cxx;
}

namespace voba::service {

class VobaMasterValidierungsServiceImpl : public VobaMasterValidierungsService {
public:
    VobaMasterValidierungsServiceImpl();
    ~VobaMasterValidierungsServiceImpl() override;

    bool istCheckUnterstuetzt(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) override;
    std::set<Unterfallart> getUnterstuetzteUnterfallarten() override;
    std::list<Veranlagungszeitraum> getUnterstuetzteVeranlagungszeitraeume(Unterfallart const& unterfallart) override;
    int validate(voba::data::VobaSteuerFallBase& fall, PruefErgebnis& ergebnis) override;
    int validate(voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                 Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis) override;

private:
    log4cxx::Log4cxx* logger;
};

}  // namespace voba::service
