#include "voba/data/SteuerFallFeldWerte.h"

#include "vobautil/LogSpur.h"

namespace {

std::uint32_t alsEins(std::uint32_t nummer) { return nummer == 0 ? 1 : nummer; }

// A null field id exists nowhere; the question goes to the debug log.
bool mitKennung(char const* feldkennung) {
    if (feldkennung != nullptr) return true;
    logZeile(Logger::getInstance("voba.data.SteuerFallFeldWerte"), LogLevel::Debug,
             "existiertFeld: Feldkennung ist null, existiert=false");
    return false;
}

}  // namespace

bool SteuerFallFeldWerte::existiertFeld(FeldSchluessel const& schluessel) const {
    return existiertFeld(schluessel.Feldkennung, alsEins(schluessel.lfdNrVordruck), alsEins(schluessel.mzi));
}

bool SteuerFallFeldWerte::existiertFeld(char const* feldkennung, std::uint32_t lfNrVordruck,
                                        std::uint32_t zeilenIndex) const {
    return mitKennung(feldkennung) && existiertFeld(voba::VobaString(feldkennung), lfNrVordruck, zeilenIndex);
}

bool SteuerFallFeldWerte::existiertFeld(std::uint32_t usb, char const* feldkennung, std::uint32_t lfNrVordruck,
                                        std::uint32_t zeilenIndex) const {
    return mitKennung(feldkennung) && existiertFeld(usb, voba::VobaString(feldkennung), lfNrVordruck, zeilenIndex);
}

voba::VobaString SteuerFallFeldWerte::toString() { return "SteuerFallFeldWerte"; }

bool SteuerFallFeldWerte::changeSteuerFallId(SteuerFallId const& id) {
    steuerFallId = id;
    return true;
}

SteuerFallFeldWerte& SteuerFallFeldWerte::operator=(SteuerFallFeldWerte const& /*other*/) { return *this; }
