// The MD5 compression step of RFC 1321, exported for callers that run the
// digest block by block themselves.
#pragma once

#include <cstdint>

// Mixes one 64-byte block, given as its 16 little-endian 32-bit words, into
// the four 32-bit state words A, B, C, D.
void Transform(std::uint32_t state[4], std::uint32_t const block[16]);
