#include "voba/data/VobaSteuerFallBase.h"

#include "voba/data/VobaSteuerFallFactory.h"

namespace voba::data {

namespace {

constexpr int uuidVersion = 1;

}  // namespace

VobaSteuerFallBase::VobaSteuerFallBase(SteuerFallId const& id, VobaSteuerfallType steuerfallType)
    : SteuerFallFeldWerte(id), steuerfallType(steuerfallType), uuid(voba::common::UUID::create(uuidVersion)) {}

VobaSteuerFallBase::~VobaSteuerFallBase() {
    if (VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getVorhandeneFactory(); factory != nullptr) {
        factory->steuerfallZerstoert(this);
    }
}

}  // namespace voba::data
