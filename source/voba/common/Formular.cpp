#include "voba/common/Formular.h"

namespace voba::common {

namespace {

constexpr std::uint16_t ohneReihenfolge = 0xFFFF;

// The kind of case of a default descriptor, read from its name once and kept
// to the end of the process, for descriptors made by exit handlers too.
Unterfallart const& standardArt() {
    static Unterfallart const* const art = new Unterfallart(Unterfallart::NICHT_GESETZT);
    return *art;
}

}  // namespace

Formular::Formular()
    : veranlagungszeitraum(0, "Y"),
      reihenfolge(ohneReihenfolge),
      maxUSB(0),
      maxLfdNrVordruck(1),
      unterfallart(standardArt()),
      nichtGesetzt(true) {}

Formular::Formular(Veranlagungszeitraum const& veranlagungszeitraum, Unterfallart const& unterfallart,
                   voba::VobaString const& name, std::int16_t reihenfolge, std::uint32_t const& maxLfdNrVordruck,
                   std::uint32_t const& maxUSB)
    : veranlagungszeitraum(veranlagungszeitraum),
      reihenfolge(static_cast<std::uint16_t>(reihenfolge)),
      maxUSB(maxUSB),
      maxLfdNrVordruck(maxLfdNrVordruck),
      name(name),
      unterfallart(unterfallart),
      nichtGesetzt(false) {}

bool Formular::operator>(Formular const& other) const { return reihenfolge > other.reihenfolge; }

bool Formular::operator<(Formular const& other) const { return reihenfolge < other.reihenfolge; }

bool Formular::operator==(Formular const& other) const { return reihenfolge == other.reihenfolge; }

}  // namespace voba::common
