// The character mapping between UTF-8 and the library's single-byte
// ISO-8859-15 texts, usable at compile time: the source-literal helper, the
// log conversion and the build's data generator all read and map characters
// through these functions.
#pragma once

#include <cstddef>

namespace voba::latin9 {

// The ISO-8859-15 byte of a Unicode code point, or -1 when the code point has
// none (among them the eight Latin-1 characters that ISO-8859-15 replaced).
constexpr int byteOf(char32_t codePoint) {
    switch (codePoint) {
        case U'\u20AC': return 0xA4;  // euro sign
        case U'\u0160': return 0xA6;
        case U'\u0161': return 0xA8;
        case U'\u017D': return 0xB4;
        case U'\u017E': return 0xB8;
        case U'\u0152': return 0xBC;
        case U'\u0153': return 0xBD;
        case U'\u0178': return 0xBE;
        case 0xA4: case 0xA6: case 0xA8: case 0xB4:
        case 0xB8: case 0xBC: case 0xBD: case 0xBE:
            return -1;
        default:
            return codePoint <= 0xFF ? static_cast<int>(codePoint) : -1;
    }
}

// The Unicode code point of an ISO-8859-15 byte.
constexpr char32_t codePointOf(unsigned char byte) {
    switch (byte) {
        case 0xA4: return U'\u20AC';
        case 0xA6: return U'\u0160';
        case 0xA8: return U'\u0161';
        case 0xB4: return U'\u017D';
        case 0xB8: return U'\u017E';
        case 0xBC: return U'\u0152';
        case 0xBD: return U'\u0153';
        case 0xBE: return U'\u0178';
        default: return byte;
    }
}

// One character read from UTF-8; `length` 0 means the bytes there are no
// well-formed sequence: a broken lead or continuation byte, a cut-off
// sequence, an overlong form (C0 AF for '/'), a surrogate or a code point
// beyond U+10FFFF.
struct Utf8Character {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

// Reads the UTF-8 sequence that starts at `text[position]`, of the `size`
// bytes of `text`; `position` must be below `size`.
constexpr Utf8Character readUtf8(char const* text, std::size_t size, std::size_t position) {
    unsigned const lead = static_cast<unsigned char>(text[position]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80U) {
        return {lead, 1};
    } else if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        codePoint = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        codePoint = lead & 0x07U;
    } else {
        return {};
    }
    if (size - position < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        unsigned const next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0U) != 0x80U) return {};
        codePoint = (codePoint << 6) | (next & 0x3FU);
    }
    constexpr char32_t kleinsterWert[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kleinsterWert[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        return {};
    }
    return {codePoint, length};
}

}  // namespace voba::latin9
