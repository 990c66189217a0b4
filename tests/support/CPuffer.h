// Holds a buffer that a C-style function allocated with malloc() and handed
// to the caller to release with free(): the holder frees it when it goes,
// also when a failed assertion ends the test early.
#pragma once

#include <cstdlib>
#include <memory>

namespace voba::test {

struct FreiGeben {
    void operator()(void* puffer) const { std::free(puffer); }
};

template <class T>
using CPuffer = std::unique_ptr<T, FreiGeben>;

}  // namespace voba::test
