#include "Latin9Utf8.h"

namespace vobautil::detail {

namespace {

char32_t codePointOf(unsigned char c) {
    switch (c) {
        case 0xA4: return U'\u20AC';
        case 0xA6: return U'\u0160';
        case 0xA8: return U'\u0161';
        case 0xB4: return U'\u017D';
        case 0xB8: return U'\u017E';
        case 0xBC: return U'\u0152';
        case 0xBD: return U'\u0153';
        case 0xBE: return U'\u0178';
        default: return c;
    }
}

int latin9Of(char32_t codePoint) {
    switch (codePoint) {
        case U'\u20AC': return 0xA4;
        case U'\u0160': return 0xA6;
        case U'\u0161': return 0xA8;
        case U'\u017D': return 0xB4;
        case U'\u017E': return 0xB8;
        case U'\u0152': return 0xBC;
        case U'\u0153': return 0xBD;
        case U'\u0178': return 0xBE;
        case 0xA4: case 0xA6: case 0xA8: case 0xB4: case 0xB8: case 0xBC: case 0xBD: case 0xBE: return -1;
        default: return codePoint <= 0xFF ? static_cast<int>(codePoint) : -1;
    }
}

}  // namespace

std::string latin9ToUtf8(voba::VobaString const& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        char32_t const cp = codePointOf(static_cast<unsigned char>(c));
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
        unsigned char const lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            result.push_back('?');
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool broken = false;
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char const next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) broken = true;
            cp = (cp << 6) | (next & 0x3F);
        }
        int const byte = broken ? -1 : latin9Of(cp);
        result.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        i += broken ? 1 : length;
    }
    return result;
}

}  // namespace vobautil::detail
