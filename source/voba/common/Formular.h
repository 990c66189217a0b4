// The descriptor of one form of a kind of case and assessment period, as a
// plug-in's field information delivers it: its name, its place in the order
// of the forms, and the highest form running number and USB number that a
// tax case may use on it. Descriptors travel by value and compare by their
// order number alone, read as an unsigned 16-bit number. A descriptor owns
// its texts and its period; it writes no log of its own.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaString.h"

#include <cstdint>

namespace voba::common {

class Formular {
public:
    // The descriptor that the field information fills: year 2000, order
    // 0xFFFF, no USB, one instance, empty name, the kind of case "notset".
    Formular();
    // Note the order of the two limits: the highest form running number
    // comes before the highest USB number (0: the form takes no USB number).
    // The order number is kept as its 16-bit pattern (-1 becomes 0xFFFF).
    Formular(Veranlagungszeitraum const& veranlagungszeitraum, Unterfallart const& unterfallart,
             voba::VobaString const& name, std::int16_t reihenfolge, std::uint32_t const& maxLfdNrVordruck,
             std::uint32_t const& maxUSB);
    Formular(Formular const& other) = default;
    // A text or kind of case equal to the one held is not copied again and an
    // empty name only empties it: the formal check assigns a descriptor per
    // field value.
    Formular& operator=(Formular const& other) {
        veranlagungszeitraum = other.veranlagungszeitraum;
        reihenfolge = other.reihenfolge;
        maxUSB = other.maxUSB;
        maxLfdNrVordruck = other.maxLfdNrVordruck;
        voba::uebernimmText(name, other.name);
        unterfallart = other.unterfallart;
        nichtGesetzt = other.nichtGesetzt;
        return *this;
    }
    virtual ~Formular() = default;

    Veranlagungszeitraum const& getVeranlagungszeitraum() const { return veranlagungszeitraum; }
    std::uint16_t getReihenfolge() const { return reihenfolge; }
    std::uint32_t getMaxUSB() const { return maxUSB; }
    std::uint32_t getMaxLfdNrVordruck() const { return maxLfdNrVordruck; }
    voba::VobaString const& getName() const { return name; }
    Unterfallart const& getUnterfallart() const { return unterfallart; }
    bool isNichtGesetzt() const { return nichtGesetzt; }

    virtual bool operator>(Formular const& other) const;
    virtual bool operator<(Formular const& other) const;
    virtual bool operator==(Formular const& other) const;

private:
    Veranlagungszeitraum veranlagungszeitraum;
    std::uint16_t reihenfolge;
    std::uint32_t maxUSB;
    std::uint32_t maxLfdNrVordruck;
    voba::VobaString name;
    Unterfallart unterfallart;
    bool nichtGesetzt;
};

}  // namespace voba::common
