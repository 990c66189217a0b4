// Reading UTF-8 into ISO-8859-15 characters, as the log conversion and the
// data generator do, over the whole input. Every sequence taken is the
// shortest form of its code point, so writing the code point again gives
// back the same bytes; and every byte of ISO-8859-15 maps to its code point
// and back.
#include "FuzzHilfe.h"

#include "voba/common/Latin9Codec.h"

#include <string>

using voba::fuzz::pruefe;

namespace {

std::string utf8(char32_t cp) {
    std::string text;
    if (cp < 0x80) {
        text += static_cast<char>(cp);
    } else if (cp < 0x800) {
        text += static_cast<char>(0xC0 | (cp >> 6));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        text += static_cast<char>(0xE0 | (cp >> 12));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (cp >> 18));
        text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    char const* const text = reinterpret_cast<char const*>(daten);
    for (std::size_t i = 0; i < groesse;) {
        voba::latin9::Utf8Character const zeichen = voba::latin9::readUtf8(text, groesse, i);
        pruefe(zeichen.length <= 4 && i + zeichen.length <= groesse, "a sequence lies in the text");
        if (zeichen.length == 0) {
            ++i;
            continue;
        }
        pruefe(zeichen.codePoint <= 0x10FFFF && (zeichen.codePoint < 0xD800 || zeichen.codePoint > 0xDFFF),
               "a sequence names a Unicode scalar value");
        pruefe(utf8(zeichen.codePoint) == std::string(text + i, zeichen.length), "a sequence is the shortest form");
        int const byte = voba::latin9::byteOf(zeichen.codePoint);
        if (byte >= 0) pruefe(voba::latin9::codePointOf(static_cast<unsigned char>(byte)) == zeichen.codePoint, "a byte maps back");
        i += zeichen.length;
    }
    for (std::size_t i = 0; i < groesse; ++i) {
        pruefe(voba::latin9::byteOf(voba::latin9::codePointOf(daten[i])) == daten[i], "every ISO-8859-15 byte round-trips");
    }
    return 0;
}
