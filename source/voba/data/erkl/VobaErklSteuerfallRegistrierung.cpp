// Registers the allocator of the declaration case with the tax case factory
// while the library loads.
#include "voba/data/AllocatorRegistrator.h"
#include "voba/data/SteuerfallAllocator.h"
#include "voba/data/erkl/VobaErklSteuerfallMem.h"

namespace voba::data::erkl {

namespace {

AllocatorRegistrator const r(STEUERFALL_ERKLAERUNG, new TypedSteuerfallAllocator<impl::VobaErklSteuerfallMem>());

}  // namespace

}  // namespace voba::data::erkl
