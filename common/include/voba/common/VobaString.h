// The text type of every interface of the library and of its two sibling
// libraries: a standard string of single-byte ISO-8859-15 characters. Every
// value, also an empty one, owns a buffer of its own: whenever a constructor,
// an assignment or a concatenation leaves it without one, it reserves room
// for four characters.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace voba {

class VobaString : public std::string {
public:
    VobaString() { reserve(minimumCapacity); }
    VobaString(char const* text) : std::string(text) { ensureBuffer(); }
    VobaString(char const* text, size_type length) : std::string(text, length) { ensureBuffer(); }
    VobaString(VobaString const& other) : std::string(other) { ensureBuffer(); }
    VobaString(VobaString&& other) noexcept : std::string(std::move(other)) { ensureBuffer(); }
    VobaString(std::string const& other) : std::string(other) { ensureBuffer(); }
    VobaString(std::string&& other) : std::string(std::move(other)) { ensureBuffer(); }
    VobaString(size_type count, char filler) : std::string(count, filler) { ensureBuffer(); }
    ~VobaString() = default;

    VobaString& operator=(char const* text) {
        std::string::operator=(text);
        ensureBuffer();
        return *this;
    }
    VobaString& operator=(VobaString const& other) {
        std::string::operator=(other);
        ensureBuffer();
        return *this;
    }
    VobaString& operator=(VobaString&& other) noexcept {
        std::string::operator=(std::move(other));
        ensureBuffer();
        return *this;
    }
    VobaString& operator=(std::string const& other) {
        std::string::operator=(other);
        ensureBuffer();
        return *this;
    }

private:
    static constexpr size_type minimumCapacity = 4;

    // The standard string's own small buffer already counts as a buffer of
    // its own; only a value with capacity 0 reserves.
    void ensureBuffer() {
        if (capacity() == 0) reserve(minimumCapacity);
    }
};

// Whether two texts are equal: the lengths, then the bytes in words of eight,
// four or two, the last word ending at the last byte, so that short texts
// are compared without a call.
inline bool gleicherText(VobaString const& a, VobaString const& b) {
    std::size_t const laenge = a.size();
    if (laenge != b.size()) return false;
    char const* const p = a.data();
    char const* const q = b.data();
    auto const gleich = [&](auto wort, std::size_t stelle) {
        decltype(wort) andere;
        std::memcpy(&wort, p + stelle, sizeof wort);
        std::memcpy(&andere, q + stelle, sizeof andere);
        return wort == andere;
    };
    if (laenge >= 8) {
        for (std::size_t i = 0; i + 8 < laenge; i += 8) {
            if (!gleich(std::uint64_t{}, i)) return false;
        }
        return gleich(std::uint64_t{}, laenge - 8);
    }
    if (laenge >= 4) return gleich(std::uint32_t{}, 0) && gleich(std::uint32_t{}, laenge - 4);
    if (laenge >= 2) return gleich(std::uint16_t{}, 0) && gleich(std::uint16_t{}, laenge - 2);
    return laenge == 0 || p[0] == q[0];
}

// Assigns a text where the same texts are assigned again and again (records
// reset and refilled per field value): an equal text is not copied again, an
// empty one only empties the target, which keeps its room.
inline void uebernimmText(VobaString& ziel, VobaString const& quelle) {
    if (quelle.empty()) {
        ziel.clear();
    } else if (!gleicherText(ziel, quelle)) {
        ziel = quelle;
    }
}

inline VobaString operator+(char const* left, VobaString const& right) {
    return VobaString(std::string(left) + static_cast<std::string const&>(right));
}

inline VobaString operator+(VobaString const& left, char const* right) {
    return VobaString(static_cast<std::string const&>(left) + right);
}

inline VobaString operator+(VobaString const& left, VobaString const& right) {
    return VobaString(static_cast<std::string const&>(left) + static_cast<std::string const&>(right));
}

inline VobaString operator+(std::string const& left, VobaString const& right) {
    return VobaString(left + static_cast<std::string const&>(right));
}

inline VobaString operator+(std::string&& left, VobaString const& right) {
    left += right;
    return VobaString(std::move(left));
}

inline VobaString operator+(VobaString const& left, std::string const& right) {
    return VobaString(static_cast<std::string const&>(left) + right);
}

inline VobaString operator+(VobaString const& left, std::string&& right) {
    right.insert(0, left);
    return VobaString(std::move(right));
}

}  // namespace voba
