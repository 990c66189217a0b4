// The text type of every interface of the library and of its two sibling
// libraries: a standard string of single-byte ISO-8859-15 characters. Every
// value, also an empty one, owns a buffer of its own: whenever a constructor,
// an assignment or a concatenation leaves it without one, it reserves room
// for four characters.
#pragma once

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

// Assigns a text where the same texts are assigned again and again (records
// reset and refilled per field value): an equal text is not copied again, an
// empty one only empties the target, which keeps its room.
inline void uebernimmText(VobaString& ziel, VobaString const& quelle) {
    if (quelle.empty()) {
        ziel.clear();
    } else if (ziel != quelle) {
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
