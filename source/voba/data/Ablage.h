// Room for many small objects that all live as long as their owner: handed
// out one after the other from blocks the owner keeps, given back only with
// the blocks. The allocator hands single objects out of it and arrays out of
// the heap, so that a map can keep its nodes there and its buckets apart.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace voba::data {

class Ablage {
public:
    Ablage() = default;
    Ablage(Ablage const&) = delete;
    Ablage& operator=(Ablage const&) = delete;

    // Room for `groesse` bytes at the alignment, which is a power of two no
    // larger than that of std::max_align_t.
    void* belege(std::size_t groesse, std::size_t ausrichtung) {
        std::size_t const anfang = (belegt + ausrichtung - 1) & ~(ausrichtung - 1);
        if (bloecke.empty() || anfang + groesse > blockGroesse) return neuerBlock(groesse);
        belegt = anfang + groesse;
        return bloecke.back().get() + anfang;
    }

private:
    // 1 KiB, doubling up to 16 KiB a block.
    static constexpr std::size_t ERSTER_BLOCK = 1024;
    static constexpr std::size_t GROESSTER_BLOCK = 16384;

    void* neuerBlock(std::size_t groesse) {
        std::size_t neu = bloecke.empty() ? ERSTER_BLOCK : std::min(2 * blockGroesse, GROESSTER_BLOCK);
        if (neu < groesse) neu = groesse;
        bloecke.push_back(std::unique_ptr<std::byte[]>(new std::byte[neu]));
        blockGroesse = neu;
        belegt = groesse;
        return bloecke.back().get();
    }

    std::vector<std::unique_ptr<std::byte[]>> bloecke;
    std::size_t blockGroesse = 0;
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
        if (anzahl == 1) return static_cast<T*>(ablage->belege(sizeof(T), alignof(T)));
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
