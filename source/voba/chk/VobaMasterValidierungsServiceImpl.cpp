#include "voba/chk/VobaMasterValidierungsServiceImpl.h"

#include "vobautil/Logger.h"

namespace voba::service {

namespace {

constexpr char const* kategorie = "voba.service.VobaMasterValidierungsServiceImpl";
constexpr char const* konstruktor = "VobaMasterValidierungsServiceImpl::VobaMasterValidierungsServiceImpl";
constexpr int nichtUnterstuetzt = 3;

}  // namespace

VobaMasterValidierungsServiceImpl::VobaMasterValidierungsServiceImpl() : logger(Logger::getInstance(kategorie)) {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginConstruct(konstruktor);
    if (logger != nullptr && logger->isDebugEnabled()) logger->endConstruct(konstruktor);
}

VobaMasterValidierungsServiceImpl::~VobaMasterValidierungsServiceImpl() = default;

bool VobaMasterValidierungsServiceImpl::istCheckUnterstuetzt(Unterfallart const&, Veranlagungszeitraum const&) {
    return false;
}

std::set<Unterfallart> VobaMasterValidierungsServiceImpl::getUnterstuetzteUnterfallarten() { return {}; }

std::list<Veranlagungszeitraum> VobaMasterValidierungsServiceImpl::getUnterstuetzteVeranlagungszeitraeume(
    Unterfallart const&) {
    return {};
}

int VobaMasterValidierungsServiceImpl::validate(voba::data::VobaSteuerFallBase&, PruefErgebnis&) {
    return nichtUnterstuetzt;
}

int VobaMasterValidierungsServiceImpl::validate(voba::data::VobaSteuerFallBase&, Unterfallart const&,
                                                Veranlagungszeitraum const&, PruefErgebnis&) {
    return nichtUnterstuetzt;
}

}  // namespace voba::service
