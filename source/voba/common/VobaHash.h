// The hash of the common layer: the function objects that the library's hash
// maps use for their keys. The hash of a text is part of the library's
// observable behaviour, because the field value store visits its fields in
// the bucket order that this hash gives.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

namespace voba::common {

template <class Key>
struct hash;

// One step of the text hash: the hash of a text extended by one more byte.
constexpr std::uint32_t hashWeiter(std::uint32_t h, char byte) {
    auto const c = static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(byte)));
    return h ^ (c + 0x9E3779B9U + (h << 6) + (h >> 2));
}

// h = 0; for each byte c, read as a signed 8-bit value:
// h = h ^ (c + 0x9E3779B9 + (h << 6) + (h >> 2)), in unsigned 32-bit arithmetic.
template <>
struct hash<voba::VobaString> {
    std::uint32_t operator()(voba::VobaString const& text) const {
        std::uint32_t h = 0;
        for (char const byte : text) h = hashWeiter(h, byte);
        return h;
    }
};

}  // namespace voba::common
