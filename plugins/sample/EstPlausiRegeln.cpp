#include "EstPlausiRegeln.h"

namespace voba::plugin::est {

std::vector<PlausiRegel> const& getPlausiRegeln() {
    static std::vector<PlausiRegel> const regeln;
    return regeln;
}

}  // namespace voba::plugin::est
