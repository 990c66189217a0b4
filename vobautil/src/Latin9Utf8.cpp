#include "Latin9Utf8.h"

#include "voba/common/Latin9Codec.h"

namespace vobautil::detail {

std::string latin9ToUtf8(voba::VobaString const& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        char32_t const cp = voba::latin9::codePointOf(static_cast<unsigned char>(c));
        if (cp < 0x80) {
            result.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            result.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return result;
}

voba::VobaString utf8ToLatin9(std::string const& text) {
    voba::VobaString result;
    std::size_t i = 0;
    while (i < text.size()) {
        voba::latin9::Utf8Character const character = voba::latin9::readUtf8(text.data(), text.size(), i);
        int const byte = character.length == 0 ? -1 : voba::latin9::byteOf(character.codePoint);
        result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        i += character.length == 0 ? 1 : character.length;
    }
    return result;
}

}  // namespace vobautil::detail
