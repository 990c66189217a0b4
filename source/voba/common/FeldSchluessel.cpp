#include "voba/common/FeldSchluessel.h"

#include <charconv>

namespace {

void anhaengen(voba::VobaString& text, std::uint32_t zahl) {
    char ziffern[10];
    auto const ende = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr;
    text.append(ziffern, ende);
}

}  // namespace

voba::VobaString FeldSchluessel::toString() const { return text(usb); }

voba::VobaString FeldSchluessel::text(std::uint32_t usbNummer) const {
    voba::VobaString ergebnis(Feldkennung);
    ergebnis += '/';
    anhaengen(ergebnis, usbNummer);
    ergebnis += '.';
    anhaengen(ergebnis, lfdNrVordruck);
    ergebnis += '.';
    anhaengen(ergebnis, mzi);
    return ergebnis;
}

bool FeldSchluessel::operator==(FeldSchluessel const& other) const {
    return lfdNrVordruck == other.lfdNrVordruck && mzi == other.mzi && Feldkennung == other.Feldkennung &&
           normalisierteUsb() == other.normalisierteUsb();
}
