#include "voba/chk/FeldAggregation.h"

#include "voba/data/SteuerFallFeldWerte.h"

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

// A range of numbers, both ends included; counted on 64 bits so that an
// upper end with all 32 bits set ends the walk.
struct Bereich {
    std::uint64_t von;
    std::uint64_t bis;
};

// The one number, or 1 up to the maximum when the number is ALLE.
template <class Maximum>
Bereich bereichVon(std::uint32_t nummer, Maximum&& maximum) {
    if (nummer == ALLE) return {1, maximum()};
    return {nummer, nummer};
}

std::uint32_t teilOderArgument(std::uint32_t teil, std::uint32_t argument) { return teil != 0 ? teil : argument; }

}  // namespace

FeldAggregation::~FeldAggregation() = default;

bool FeldAggregation::ignoriereFeld(SteuerFallFeldWerte const&, voba::VobaString const&) const { return false; }

void FeldAggregation::aggregiere(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                                 std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    for (std::size_t position = 0; position < liste.size(); ++position) {
        FeldSchluessel const& schluessel = liste.at(position);
        voba::VobaString const& feldkennung = schluessel.Feldkennung;
        if (ignoriereFeld(werte, feldkennung)) continue;

        Bereich usbs{usb.getNummer(), usb.getNummer()};
        if (schluessel.usb != 0 && schluessel.usb != ALLE) {
            usbs = {schluessel.usb, schluessel.usb};
        } else if (usb.isAlle()) {
            usbs = {0, werte.getMaxUSB(feldkennung)};
        }
        for (std::uint64_t u = usbs.von; u <= usbs.bis; ++u) {
            auto const usbNummer = static_cast<std::uint32_t>(u);
            Bereich const formen = bereichVon(teilOderArgument(schluessel.lfdNrVordruck, lfdNrVordruck),
                                              [&] { return werte.getMaxLfNrVordruck(usbNummer, feldkennung); });
            for (std::uint64_t l = formen.von; l <= formen.bis; ++l) {
                auto const form = static_cast<std::uint32_t>(l);
                Bereich const zeilen = bereichVon(teilOderArgument(schluessel.mzi, mzi), [&] {
                    return werte.getMaxZeilenIndex(usbNummer, feldkennung, form);
                });
                for (std::uint64_t m = zeilen.von; m <= zeilen.bis; ++m) {
                    verarbeiteFeld(werte, usbNummer, feldkennung, form, static_cast<std::uint32_t>(m));
                }
            }
        }
    }
}

void FeldWertAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                         voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                         std::uint32_t mzi) {
    bool gefunden = false;
    VobaNumber const& nummer = werte.getNumber(gefunden, usb, feldkennung, lfdNrVordruck, mzi);
    if (gefunden) verarbeiteNummer(nummer);
}

bool FeldWertAggregation::ignoriereFeld(SteuerFallFeldWerte const& werte, voba::VobaString const& feldkennung) const {
    return !werte.isNumberType(feldkennung);
}

void SummenKlasse::verarbeiteNummer(VobaNumber const& nummer) { summe += nummer; }

void MinimumKlasse::verarbeiteNummer(VobaNumber const& nummer) {
    if (!gesetzt || nummer < wert) wert = nummer;
    gesetzt = true;
}

void MaximumKlasse::verarbeiteNummer(VobaNumber const& nummer) {
    if (!gesetzt || nummer > wert) wert = nummer;
    gesetzt = true;
}

void USBMinimumAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                           voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                           std::uint32_t mzi) {
    if (!werte.existiertFeld(usb, feldkennung, lfdNrVordruck, mzi)) return;
    if (usb != 0 && (!gesetzt || usb < usbNummer)) {
        usbNummer = usb;
        gesetzt = true;
    }
}

void USBMaximumAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                           voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                           std::uint32_t mzi) {
    if (werte.existiertFeld(usb, feldkennung, lfdNrVordruck, mzi) && usb > usbNummer) usbNummer = usb;
}

void LfNrVordruckMaximumAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                                    voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                                    std::uint32_t mzi) {
    if (werte.existiertFeld(usb, feldkennung, lfdNrVordruck, mzi) && lfdNrVordruck > lfNrVordruck) {
        lfNrVordruck = lfdNrVordruck;
    }
}

void MZIMaximumAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                           voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                           std::uint32_t mzi) {
    if (werte.existiertFeld(usb, feldkennung, lfdNrVordruck, mzi) && mzi > zeilenIndex) zeilenIndex = mzi;
}

void FeldAnzahlAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                           voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                           std::uint32_t mzi) {
    if (werte.existiertFeld(usb, feldkennung, lfdNrVordruck, mzi)) ++anzahl;
}

void AlleFelderAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                           voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                           std::uint32_t mzi) {
    if (!werte.existiertFeld(usb, feldkennung, lfdNrVordruck, mzi)) alleVorhanden = false;
}

void USBAnzahlAggregation::verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                          voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                          std::uint32_t mzi) {
    if (werte.existiertFeld(usb, feldkennung, lfdNrVordruck, mzi)) usbNummern.insert(usb);
}
