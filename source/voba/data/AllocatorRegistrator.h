// Registers an allocator with the tax case factory when it is built: one
// static registrator per kind of case lets the library file its allocators
// while it loads. The factory takes the allocator over; the registrator keeps
// nothing and its destruction unregisters nothing.
#pragma once

namespace voba::data {

class SteuerfallAllocator;

class AllocatorRegistrator {
public:
    AllocatorRegistrator(int kind, SteuerfallAllocator* allocator);
    AllocatorRegistrator(AllocatorRegistrator const&) = delete;
    AllocatorRegistrator& operator=(AllocatorRegistrator const&) = delete;
    virtual ~AllocatorRegistrator();
};

}  // namespace voba::data
