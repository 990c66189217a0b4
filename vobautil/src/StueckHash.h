// The keyed hash of the properties tables: SipHash under a key drawn once per
// process, fed a text in pieces, so that a section's name is hashed once for
// all of its keys and no one who writes a file can choose which names collide.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vobautil::detail {

// SipHash-2-4 (libsodium's short-input hash) under a key drawn once per
// process: which names share a place in a table cannot be chosen by someone
// who writes a file, so a load takes the same time whatever names the file
// holds.
std::uint64_t geheimerHash(unsigned char const* bytes, std::size_t laenge);

// The keyed hash of a text fed in pieces, the same for every split of the
// text: its blocks of 256 bytes, counted from the text's start, are hashed
// in turn, each together with the hash of the blocks before it. A hash fed
// a section's name goes on with each of its keys.
class StueckHash {
public:
    StueckHash() { std::memset(puffer.data(), 0, vorsatz); }

    StueckHash(StueckHash const& anderer) : belegt(anderer.belegt) {
        std::memcpy(puffer.data(), anderer.puffer.data(), vorsatz + belegt);
    }

    StueckHash& operator=(StueckHash const& anderer) {
        belegt = anderer.belegt;
        std::memcpy(puffer.data(), anderer.puffer.data(), vorsatz + belegt);
        return *this;
    }

    StueckHash& fuegeAn(std::string_view text) {
        while (!text.empty()) {
            if (belegt == blockGroesse) schliesseBlock();
            std::size_t const teil = std::min(text.size(), blockGroesse - belegt);
            std::memcpy(puffer.data() + vorsatz + belegt, text.data(), teil);
            belegt += teil;
            text.remove_prefix(teil);
        }
        return *this;
    }

    std::uint32_t ergebnis() const { return blockHash(belegt); }

    // The hash of what was fed and then the text, which is not kept.
    std::uint32_t ergebnisMit(std::string_view text) {
        if (text.size() > blockGroesse - belegt) return StueckHash(*this).fuegeAn(text).ergebnis();
        if (!text.empty()) std::memcpy(puffer.data() + vorsatz + belegt, text.data(), text.size());
        return blockHash(belegt + text.size());
    }

private:
    static constexpr std::size_t vorsatz = sizeof(std::uint64_t);
    static constexpr std::size_t blockGroesse = 256;

    // The hash of the blocks before and the first `laenge` bytes of the current one.
    std::uint32_t blockHash(std::size_t laenge) const {
        return static_cast<std::uint32_t>(geheimerHash(puffer.data(), vorsatz + laenge));
    }

    void schliesseBlock() {
        std::uint64_t const vorher = geheimerHash(puffer.data(), puffer.size());
        std::memcpy(puffer.data(), &vorher, sizeof vorher);
        belegt = 0;
    }

    // The hash of the blocks before, then the bytes of the current block.
    std::array<unsigned char, vorsatz + blockGroesse> puffer;
    std::size_t belegt = 0;
};

}  // namespace vobautil::detail
