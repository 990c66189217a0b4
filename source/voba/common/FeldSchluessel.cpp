/*
 * Writes a field key as text and tests keys for equality; keys with USB numbers 0 and 0xFFFFFFFF
 * can be equal although their texts differ.
 */
#include "voba/common/FeldSchluessel.h"

#include "vobautil/StringUtil.h"

voba::VobaString FeldSchluessel::toString() const { return text(usb); }

// Field id "A", USB number 2, form 1 and row 0 give "A/2.1.0".
voba::VobaString FeldSchluessel::text(std::uint32_t usbNummer) const {
    voba::VobaString ergebnis(Feldkennung);
    ergebnis += '/';
    ergebnis += int642String(usbNummer);
    ergebnis += '.';
    ergebnis += int642String(lfdNrVordruck);
    ergebnis += '.';
    ergebnis += int642String(mzi);
    return ergebnis;
}

bool FeldSchluessel::operator==(FeldSchluessel const& other) const {
    return lfdNrVordruck == other.lfdNrVordruck && mzi == other.mzi && Feldkennung == other.Feldkennung &&
           normalisierteUsb() == other.normalisierteUsb();
}
