// The kind of case: the kind of return that a tax case, a field information
// service, a print template or a plug-in extension belongs to. A kind has a
// number, or -99 and only a name; two kinds compare by name when either has
// no number, else by number.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>

class Unterfallart {
public:
    static constexpr std::int32_t OHNE_NUMMER = -99;
    // The name of the kind that records carry before anything sets theirs.
    static constexpr char const* NICHT_GESETZT = "notset";

    // Name: the text in lower case; number: the text's value when it is a
    // number, else -99. The text must not be null.
    Unterfallart(char const* text);
    // Name: the decimal text of the number.
    Unterfallart(int const& nummer);
    Unterfallart(Unterfallart const&) = default;
    Unterfallart(Unterfallart&&) = default;
    // A name equal to the one held is not copied again.
    Unterfallart& operator=(Unterfallart const& other) {
        id = other.id;
        voba::uebernimmText(name, other.name);
        return *this;
    }
    Unterfallart& operator=(Unterfallart&&) = default;

    std::int32_t getId() const { return id; }
    voba::VobaString const& getName() const { return name; }

    // -1, 0 or 1.
    int compare(Unterfallart const& other) const {
        if (id == OHNE_NUMMER || other.id == OHNE_NUMMER) {
            int const byName = name.compare(other.name);
            return byName < 0 ? -1 : (byName > 0 ? 1 : 0);
        }
        return id < other.id ? -1 : (id > other.id ? 1 : 0);
    }

    bool operator==(Unterfallart const& other) const { return compare(other) == 0; }
    bool operator<(Unterfallart const& other) const { return compare(other) < 0; }

private:
    std::int32_t id;
    voba::VobaString name;
};
