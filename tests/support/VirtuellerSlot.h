// The virtual-table slot of a virtual member function, as plug-ins built
// apart from the library call it. Under the Itanium C++ ABI (g++ and clang++
// on Linux) a pointer to a virtual member function holds 1 plus the byte
// offset of its entry from the table's address point (on ARM the offset
// itself, with the low bit of the adjustment set); the two destructor
// entries take slots 0 and 1. A non-virtual function gives -1.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace voba::test {

template <class F>
std::ptrdiff_t virtuellerSlot(F funktion) {
    static_assert(std::is_member_function_pointer_v<F>);
    static_assert(sizeof(F) == 2 * sizeof(std::ptrdiff_t));
    std::ptrdiff_t teile[2];
    std::memcpy(teile, &funktion, sizeof teile);
    auto const eintrag = static_cast<std::ptrdiff_t>(sizeof(void*));
#if defined(__arm__) || defined(__aarch64__)
    if ((teile[1] & 1) == 0) return -1;
    return teile[0] / eintrag;
#else
    if ((teile[0] & 1) == 0) return -1;
    return (teile[0] - 1) / eintrag;
#endif
}

// One operation of an interface with the slot it must have.
struct Slot {
    char const* operation;
    std::ptrdiff_t erwartet;
    std::ptrdiff_t tatsaechlich;
};

inline void erwarteSlots(std::vector<Slot> const& slots) {
    for (auto const& slot : slots) EXPECT_EQ(slot.tatsaechlich, slot.erwartet) << slot.operation;
}

}  // namespace voba::test
