// The identifier of a form: the field information names the form that holds
// a field, and the field value store keys, per form, which instances hold
// values. A name is matched loosely against the library's fixed list of 70
// form names (letters and digits regardless of case, any other character for
// any other character that is no letter or digit, same length) and replaced
// by the name as the list writes it, so differently written names of one form
// make one identifier. A name outside the list is kept as it came, with
// index 0 and not known; all such identifiers are equal and hash alike.
// An identifier is a value; it writes no log and raises nothing.
#pragma once

#include "voba/common/VobaString.h"

#include <cstdint>
#include <string_view>

class VordruckId {
public:
    static constexpr std::int32_t ANZAHL_VORDRUCKNAMEN = 70;

    VordruckId() : index(0), bekannt(false) {}
    // The whole text: one holding a NUL names no listed form.
    VordruckId(voba::VobaString const& name);
    // The text up to its first NUL character; it must not be null.
    VordruckId(char const* name);
    VordruckId(VordruckId const& other) = default;
    VordruckId& operator=(VordruckId const& other) = default;

    // Sets name, index and known flag from a name; the text must not be null.
    void setStringWert(char const* name);

    voba::VobaString const& getName() const { return name; }
    std::int32_t getIndex() const { return index; }
    bool isBekannt() const { return bekannt; }

    // Two known identifiers by their index; every unknown one equals every
    // other unknown one and no known one.
    bool operator==(VordruckId const& other) const {
        if (bekannt != other.bekannt) return false;
        return !bekannt || index == other.index;
    }

    // The identifier is the hash function object of maps keyed by forms: its index.
    std::uint32_t operator()(VordruckId const& id) const { return static_cast<std::uint32_t>(id.index); }

private:
    void setze(std::string_view text);

    voba::VobaString name;
    std::int32_t index;
    bool bekannt;
};
