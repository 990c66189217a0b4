// Room for many small objects that all live as long as their owner: handed
// out one after the other from blocks of one size, given back only with the
// blocks. The blocks come from a supply per thread that the owners give them
// back to, so that an owner made after another one finds its room in memory
// already in use instead of in fresh pages. The allocator hands single
// objects out of an `Ablage` and arrays out of the heap, so that a map can
// keep its nodes there and its buckets apart.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace voba::data {

// The bytes of a block.
inline constexpr std::size_t ABLAGE_BLOCK = 4096;

// A block from the thread's supply, or a new one.
std::byte* nimmBlock();
// The block to the thread's supply while it has room, else to the heap.
void gibBlock(std::byte* block) noexcept;

class Ablage {
public:
    Ablage() = default;
    Ablage(Ablage const&) = delete;
    Ablage& operator=(Ablage const&) = delete;
    ~Ablage() {
        for (std::byte* const block : bloecke) gibBlock(block);
    }

    // Room for `groesse` bytes, at most a block, at the alignment, a power
    // of two no larger than that of std::max_align_t.
    void* belege(std::size_t groesse, std::size_t ausrichtung) {
        std::size_t const anfang = (belegt + ausrichtung - 1) & ~(ausrichtung - 1);
        if (bloecke.empty() || anfang + groesse > ABLAGE_BLOCK) {
            if (bloecke.size() == bloecke.capacity()) bloecke.reserve(2 * bloecke.size() + 4);
            bloecke.push_back(nimmBlock());
            belegt = groesse;
            return bloecke.back();
        }
        belegt = anfang + groesse;
        return bloecke.back() + anfang;
    }

private:
    std::vector<std::byte*> bloecke;
    // Bytes handed out of the last block.
    std::size_t belegt = 0;
};

template <class T>
class AblageAllocator {
public:
    using value_type = T;

    explicit AblageAllocator(Ablage& ablage) noexcept : ablage(&ablage) {}
    template <class U>
    AblageAllocator(AblageAllocator<U> const& other) noexcept : ablage(other.ablage) {}

    T* allocate(std::size_t anzahl) {
        if (anzahl == 1) {
            static_assert(sizeof(T) <= ABLAGE_BLOCK);
            return static_cast<T*>(ablage->belege(sizeof(T), alignof(T)));
        }
        return std::allocator<T>().allocate(anzahl);
    }
    // The room of a single object goes back only with the blocks.
    void deallocate(T* p, std::size_t anzahl) noexcept {
        if (anzahl != 1) std::allocator<T>().deallocate(p, anzahl);
    }

    friend bool operator==(AblageAllocator const& a, AblageAllocator const& b) { return a.ablage == b.ablage; }

private:
    template <class>
    friend class AblageAllocator;

    Ablage* ablage;
};

}  // namespace voba::data
