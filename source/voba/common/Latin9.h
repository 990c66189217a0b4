// Compile-time conversion of UTF-8 source literals into the library's
// single-byte ISO-8859-15 texts: "Länge"_latin9 is a NUL-terminated array of
// five bytes. A literal with a character outside ISO-8859-15, or with broken
// UTF-8, does not compile.
#pragma once

#include <cstddef>

namespace voba {

template <std::size_t N>
struct Latin9Literal {
    char bytes[N] {};
    std::size_t length = 0;

    consteval Latin9Literal(char const (&utf8)[N]) {
        std::size_t in = 0;
        while (in + 1 < N) {
            unsigned const lead = static_cast<unsigned char>(utf8[in]);
            char32_t codePoint = 0;
            std::size_t followers = 0;
            if (lead < 0x80) {
                codePoint = lead;
            } else if ((lead & 0xE0U) == 0xC0U) {
                codePoint = lead & 0x1FU;
                followers = 1;
            } else if ((lead & 0xF0U) == 0xE0U) {
                codePoint = lead & 0x0FU;
                followers = 2;
            } else {
                invalid("UTF-8 sequence longer than three bytes or broken lead byte");
            }
            for (std::size_t i = 1; i <= followers; ++i) {
                if (in + i + 1 >= N) invalid("UTF-8 sequence cut off");
                unsigned const next = static_cast<unsigned char>(utf8[in + i]);
                if ((next & 0xC0U) != 0x80U) invalid("broken UTF-8 continuation byte");
                codePoint = (codePoint << 6) | (next & 0x3FU);
            }
            bytes[length++] = static_cast<char>(toLatin9(codePoint));
            in += followers + 1;
        }
        bytes[length] = '\0';
    }

    static consteval unsigned char toLatin9(char32_t codePoint) {
        switch (codePoint) {
            case U'\u20AC': return 0xA4;  // euro sign
            case U'\u0160': return 0xA6;
            case U'\u0161': return 0xA8;
            case U'\u017D': return 0xB4;
            case U'\u017E': return 0xB8;
            case U'\u0152': return 0xBC;
            case U'\u0153': return 0xBD;
            case U'\u0178': return 0xBE;
            // Latin-1 characters that ISO-8859-15 replaced.
            case 0xA4: case 0xA6: case 0xA8: case 0xB4:
            case 0xB8: case 0xBC: case 0xBD: case 0xBE:
                invalid("character not in ISO-8859-15");
            default: break;
        }
        if (codePoint > 0xFF) invalid("character not in ISO-8859-15");
        return static_cast<unsigned char>(codePoint);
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
