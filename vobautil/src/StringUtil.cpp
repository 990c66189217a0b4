#include "vobautil/StringUtil.h"

#include <charconv>
#include <limits>
#include <random>

using voba::VobaString;

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional sign and the digits after it, clipped to the limits of T.
template <class T>
T leadingNumber(VobaString const& text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    bool clipped = false;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        int const digit = text[pos] - '0';
        if (!clipped && __builtin_mul_overflow(value, 10, &value)) clipped = true;
        if (!clipped && __builtin_add_overflow(value, negative ? -digit : digit, &value)) clipped = true;
    }
    if (clipped) return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    if (value < static_cast<long long>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (value > static_cast<long long>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

template <class T>
VobaString decimalText(T value) {
    char buffer[32];
    auto const result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return VobaString(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

// ISO-8859-15 letters with a case partner: A-Z, the accented Latin-1 range
// (without the multiplication and division signs) and the three Latin-9 pairs.
unsigned char lowerOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0xA6: return 0xA8;  // S with caron
        case 0xB4: return 0xB8;  // Z with caron
        case 0xBC: return 0xBD;  // OE
        case 0xBE: return 0xFF;  // Y with diaeresis
        default: return c;
    }
}

unsigned char upperOf(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
        case 0xA8: return 0xA6;
        case 0xB8: return 0xB4;
        case 0xBD: return 0xBC;
        case 0xFF: return 0xBE;
        default: return c;
    }
}

}  // namespace

VobaString int2String(int value) { return decimalText(value); }
VobaString long2String(long value) { return decimalText(value); }
VobaString int642String(long long value) { return decimalText(value); }

int string2Int(VobaString const& text) { return leadingNumber<int>(text); }
long string2Long(VobaString const& text) { return leadingNumber<long>(text); }

bool string2Bool(VobaString const& text) {
    VobaString const word = tolower(trim(text, " \t\r\n"));
    return word == "1" || word == "true" || word == "ja" || word == "j" || word == "yes" || word == "y" ||
           word == "on";
}

bool isNumeric(VobaString const& text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (pos == text.size()) return false;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos])) return false;
    }
    return true;
}

VobaString formatNumeric(VobaString const& text, int width) {
    if (width < 0 || width > maxFormatNumericBreite || text.size() >= static_cast<std::size_t>(width)) return text;
    std::size_t const fill = static_cast<std::size_t>(width) - text.size();
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        return VobaString(text.substr(0, 1) + std::string(fill, '0') + text.substr(1));
    }
    return VobaString(std::string(fill, '0') + text);
}

VobaString tolower(VobaString const& text) {
    VobaString result(text);
    for (char& c : result) c = static_cast<char>(lowerOf(static_cast<unsigned char>(c)));
    return result;
}

VobaString toupper(VobaString const& text) {
    VobaString result(text);
    for (char& c : result) c = static_cast<char>(upperOf(static_cast<unsigned char>(c)));
    return result;
}

VobaString trim(VobaString const& text, VobaString const& characters) {
    std::size_t const first = text.find_first_not_of(characters);
    if (first == std::string::npos) return VobaString();
    std::size_t const last = text.find_last_not_of(characters);
    return VobaString(text.substr(first, last - first + 1));
}

VobaString left(VobaString const& text, int count) {
    if (count <= 0) return VobaString();
    return VobaString(text.substr(0, static_cast<std::size_t>(count)));
}

VobaString right(VobaString const& text, int count) {
    if (count <= 0) return VobaString();
    std::size_t const n = static_cast<std::size_t>(count);
    if (n >= text.size()) return text;
    return VobaString(text.substr(text.size() - n));
}

bool endsWith(VobaString const& text, VobaString const& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

VobaString extractLeftToken(VobaString& rest, VobaString const& separator) {
    std::size_t const pos = separator.empty() ? std::string::npos : rest.find(separator);
    if (pos == std::string::npos) {
        VobaString token(rest);
        rest = "";
        return token;
    }
    VobaString token(rest.substr(0, pos));
    rest = VobaString(rest.substr(pos + separator.size()));
    return token;
}

VobaString vkRand(int count) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (count < 1) return VobaString();
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
    VobaString result;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) result.push_back(alphabet[pick(device)]);
    return result;
}

bool splitVersionInfo(VobaString const& version, VobaString& teil1, VobaString& teil2, VobaString& teil3,
                      VobaString& teil4) {
    VobaString* const teile[] = {&teil1, &teil2, &teil3, &teil4};
    std::size_t anfang = 0;
    int gefunden = 0;
    for (int i = 0; i < 4; ++i) {
        if (anfang == std::string::npos) {
            *teile[i] = "";
            continue;
        }
        std::size_t const punkt = i < 3 ? version.find('.', anfang) : std::string::npos;
        *teile[i] = VobaString(version.substr(anfang, punkt == std::string::npos ? std::string::npos : punkt - anfang));
        ++gefunden;
        anfang = punkt == std::string::npos ? std::string::npos : punkt + 1;
    }
    return gefunden == 4;
}
