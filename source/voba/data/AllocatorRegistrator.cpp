#include "voba/data/AllocatorRegistrator.h"

#include "voba/data/VobaSteuerFallFactory.h"

namespace voba::data {

AllocatorRegistrator::AllocatorRegistrator(int kind, SteuerfallAllocator* allocator) {
    VobaSteuerFallFactory::getFactory()->registerSteuerfallAllocator(kind, allocator);
}

AllocatorRegistrator::~AllocatorRegistrator() = default;

}  // namespace voba::data
