#include "voba/data/FeldWerteDatenInfo.h"

VobaNumber const* FeldWerteDatenInfo::getNumber() const {
    if (number) return &*number;
    if (!wert) return nullptr;
    number.emplace(*wert);
    return &*number;
}

int FeldWerteDatenInfo::set(VobaNumber const& zahl, FeldFormat format) {
    if (number && *number == zahl) return UNVERAENDERT;
    if (!format.isGueltigeZahl(zahl)) return ABGEWIESEN;
    voba::VobaString text = zahl.toString(format.getAnzahlDecimalStellen(), false, VobaNumber::KAUFMAENNISCH);
    VobaNumber ansicht = zahl;
    ansicht.kuerzen(true);
    int const ergebnis = wert ? ERSETZT : NEU;
    wert = std::move(text);
    number = ansicht;
    return ergebnis;
}

int FeldWerteDatenInfo::set(voba::VobaString const& text, FeldFormat format, bool pruefen) {
    if (wert && *wert == text) return UNVERAENDERT;
    number.reset();
    int const ergebnis = wert ? ERSETZT : NEU;
    char const buchstabe = format.getFormat();
    if (pruefen && text.empty() && (buchstabe == 'X' || buchstabe == 'J')) {
        wert.reset();
    } else {
        wert = text;
    }
    return ergebnis;
}
