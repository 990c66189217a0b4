#include "voba/data/Ablage.h"

namespace voba::data {

namespace {

// At most 256 blocks (1 MiB) a thread.
constexpr std::size_t VORRAT_BLOECKE = 256;

struct Vorrat {
    std::vector<std::byte*> bloecke;
    ~Vorrat();
};

// Set when the thread's supply is gone: blocks given back later, by owners
// destroyed after it, go to the heap.
thread_local bool vorratWeg = false;
thread_local Vorrat vorrat;

Vorrat::~Vorrat() {
    vorratWeg = true;
    for (std::byte* const block : bloecke) delete[] block;
}

}  // namespace

std::byte* nimmBlock() {
    if (vorratWeg) return new std::byte[ABLAGE_BLOCK];
    if (vorrat.bloecke.capacity() == 0) vorrat.bloecke.reserve(VORRAT_BLOECKE);
    if (vorrat.bloecke.empty()) return new std::byte[ABLAGE_BLOCK];
    std::byte* const block = vorrat.bloecke.back();
    vorrat.bloecke.pop_back();
    return block;
}

// A thread that never took a block has no room reserved: what it gives back
// goes to the heap, so that giving back allocates nothing.
void gibBlock(std::byte* block) noexcept {
    if (!vorratWeg && vorrat.bloecke.size() < vorrat.bloecke.capacity()) {
        vorrat.bloecke.push_back(block);
    } else {
        delete[] block;
    }
}

}  // namespace voba::data
