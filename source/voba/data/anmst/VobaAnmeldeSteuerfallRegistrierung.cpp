// Registers the allocator of the registration-type case with the tax case
// factory while the library loads.
#include "voba/data/AllocatorRegistrator.h"
#include "voba/data/SteuerfallAllocator.h"
#include "voba/data/anmst/VobaAnmeldeSteuerfallImpl.h"

namespace voba::data::anmst {

namespace {

AllocatorRegistrator const r(STEUERFALL_ANMELDUNG,
                             new TypedSteuerfallAllocator<impl::VobaAnmeldeSteuerfallImpl>());

}  // namespace

}  // namespace voba::data::anmst
