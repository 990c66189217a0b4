// Compile-time conversion of UTF-8 source literals into the library's
// single-byte ISO-8859-15 texts: "Länge"_latin9 is a NUL-terminated array of
// five bytes. A literal with a character outside ISO-8859-15, or with broken
// UTF-8, does not compile.
#pragma once

#include "voba/common/Latin9Codec.h"

#include <cstddef>

namespace voba {

template <std::size_t N>
struct Latin9Literal {
    char bytes[N] {};
    std::size_t length = 0;

    consteval Latin9Literal(char const (&utf8)[N]) {
        std::size_t in = 0;
        while (in + 1 < N) {
            latin9::Utf8Character const character = latin9::readUtf8(utf8, N - 1, in);
            if (character.length == 0) invalid("broken UTF-8");
            int const byte = latin9::byteOf(character.codePoint);
            if (byte < 0) invalid("character not in ISO-8859-15");
            bytes[length++] = static_cast<char>(byte);
            in += character.length;
        }
        bytes[length] = '\0';
    }

    // Reached only during constant evaluation, where the call is ill-formed.
    static void invalid(char const*) {}
};

template <Latin9Literal Literal>
struct Latin9Storage {
    static constexpr Latin9Literal<sizeof(Literal.bytes)> value = Literal;
};

inline namespace literals {

// The ISO-8859-15 bytes of a UTF-8 literal, NUL-terminated, with static storage.
template <Latin9Literal Literal>
constexpr char const* operator""_latin9() {
    return Latin9Storage<Literal>::value.bytes;
}

}  // namespace literals
}  // namespace voba
