#include "voba/data/SteuerfallAllocator.h"

namespace voba::data {

SteuerfallAllocator::~SteuerfallAllocator() = default;

VobaSteuerFallBase* SteuerfallAllocator::allocateSteuerfall(SteuerFallId const&) const { return nullptr; }

void SteuerfallAllocator::releaseSteuerfall(VobaSteuerFallBase* fall) const { delete fall; }

}  // namespace voba::data
