#include "StueckHash.h"

#include <sodium.h>

namespace vobautil::detail {

std::uint64_t geheimerHash(unsigned char const* bytes, std::size_t laenge) {
    static auto const schluessel = [] {
        std::array<unsigned char, crypto_shorthash_KEYBYTES> neu{};
        if (sodium_init() >= 0) crypto_shorthash_keygen(neu.data());
        return neu;
    }();
    unsigned char hash[crypto_shorthash_BYTES];
    crypto_shorthash(hash, bytes, laenge, schluessel.data());
    std::uint64_t ergebnis;
    std::memcpy(&ergebnis, hash, sizeof ergebnis);
    return ergebnis;
}

}  // namespace vobautil::detail
