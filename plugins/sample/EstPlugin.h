// The sample plug-in's kind of case and year, and the extensions it offers.
// Each extension owns one service and lends it to every borrower; the
// service stays with the extension, so giving it back changes nothing. The
// extensions live until the process ends, since borrowers may give their
// services back until then.
#pragma once

#include "vobaplugin/VobaServiceErweiterung.h"
#include "voba/common/Unterfallarten.h"

#include <cstdint>

namespace voba::plugin::est {

inline constexpr std::int32_t jahr = 2024;

// An extension of kind `Basis` that lends its one service of type `ServiceT`.
template <class Basis, class ServiceT>
class EinzelServiceErweiterung : public Basis {
public:
    Service* holeService() override { return &service; }
    void release(Service*) override {}

private:
    ServiceT service;
};

}  // namespace voba::plugin::est
