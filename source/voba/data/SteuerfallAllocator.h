// Allocators make and delete the tax cases of one kind for the tax case
// factory, which owns every allocator handed to it. The base makes nothing;
// the template makes cases of one concrete class. Neither holds data.
#pragma once

#include "voba/data/SteuerFallId.h"
#include "voba/data/VobaSteuerFallBase.h"

namespace voba::data {

class SteuerfallAllocator {
public:
    SteuerfallAllocator() = default;
    SteuerfallAllocator(SteuerfallAllocator const&) = delete;
    SteuerfallAllocator& operator=(SteuerfallAllocator const&) = delete;
    virtual ~SteuerfallAllocator();

    // Null: the base knows no case class.
    virtual VobaSteuerFallBase* allocateSteuerfall(SteuerFallId const& id) const;
    // Deletes the case through its virtual destructor; null does nothing.
    virtual void releaseSteuerfall(VobaSteuerFallBase* fall) const;
};

// Makes a new `Fall` from the identity; the caller owns it. An exception of
// the case's constructor leaves no memory behind and reaches the caller.
template <class Fall>
class TypedSteuerfallAllocator : public SteuerfallAllocator {
public:
    VobaSteuerFallBase* allocateSteuerfall(SteuerFallId const& id) const override { return new Fall(id); }
};

}  // namespace voba::data
