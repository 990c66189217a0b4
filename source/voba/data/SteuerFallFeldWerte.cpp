#include "voba/data/SteuerFallFeldWerte.h"

namespace {

std::uint32_t alsEins(std::uint32_t nummer) { return nummer == 0 ? 1 : nummer; }

}  // namespace

bool SteuerFallFeldWerte::existiertFeld(FeldSchluessel const& schluessel) const {
    return existiertFeld(schluessel.Feldkennung, alsEins(schluessel.lfdNrVordruck), alsEins(schluessel.mzi));
}

bool SteuerFallFeldWerte::existiertFeld(char const* feldkennung, std::uint32_t lfNrVordruck,
                                        std::uint32_t zeilenIndex) const {
    return feldkennung != nullptr && existiertFeld(voba::VobaString(feldkennung), lfNrVordruck, zeilenIndex);
}

bool SteuerFallFeldWerte::existiertFeld(std::uint32_t usb, char const* feldkennung, std::uint32_t lfNrVordruck,
                                        std::uint32_t zeilenIndex) const {
    return feldkennung != nullptr && existiertFeld(usb, voba::VobaString(feldkennung), lfNrVordruck, zeilenIndex);
}

voba::VobaString SteuerFallFeldWerte::toString() { return "SteuerFallFeldWerte"; }

bool SteuerFallFeldWerte::changeSteuerFallId(SteuerFallId const& id) {
    steuerFallId = id;
    return true;
}

SteuerFallFeldWerte& SteuerFallFeldWerte::operator=(SteuerFallFeldWerte const& /*other*/) { return *this; }
