#include "voba/chk/FeldAggregationFunktionen.h"

#include "voba/chk/FeldAggregation.h"
#include "voba/data/SteuerFallFeldWerte.h"

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

std::uint32_t nullHeisstAlle(std::uint32_t nummer) { return nummer == 0 ? ALLE : nummer; }

// Walks a new aggregation of the type and returns it.
template <class Aggregation>
Aggregation gelaufen(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                     std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    Aggregation aggregation;
    aggregation.aggregiere(werte, liste, usb, lfdNrVordruck, mzi);
    return aggregation;
}

bool innerhalb(std::int64_t anzahl, std::int64_t untergrenze, std::int64_t obergrenze) {
    if (untergrenze >= 0 && untergrenze > anzahl) return false;
    return !(obergrenze >= 0 && obergrenze < anzahl);
}

}  // namespace

VobaNumber summe(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                 std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    return gelaufen<SummenKlasse>(werte, liste, usb, lfdNrVordruck, mzi).getSumme();
}

VobaNumber minimum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                   std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    return gelaufen<MinimumKlasse>(werte, liste, usb, lfdNrVordruck, mzi).getWert();
}

VobaNumber maximum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                   std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    return gelaufen<MaximumKlasse>(werte, liste, usb, lfdNrVordruck, mzi).getWert();
}

VobaNumber summe(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, std::uint32_t lfdNrVordruck,
                 std::uint32_t mzi) {
    return summe(werte, liste, USB(0), nullHeisstAlle(lfdNrVordruck), nullHeisstAlle(mzi));
}

VobaNumber minimum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, std::uint32_t lfdNrVordruck,
                   std::uint32_t mzi) {
    return minimum(werte, liste, USB(0), nullHeisstAlle(lfdNrVordruck), nullHeisstAlle(mzi));
}

VobaNumber maximum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, std::uint32_t lfdNrVordruck,
                   std::uint32_t mzi) {
    return maximum(werte, liste, USB(0), nullHeisstAlle(lfdNrVordruck), nullHeisstAlle(mzi));
}

std::uint32_t getMinUSB(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste) {
    return gelaufen<USBMinimumAggregation>(werte, liste, USB(ALLE), ALLE, ALLE).getUSB();
}

std::uint32_t getMaxUSB(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste) {
    return gelaufen<USBMaximumAggregation>(werte, liste, USB(ALLE), ALLE, ALLE).getUSB();
}

std::uint32_t getMaxLfNrVordruck(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                                 std::uint32_t mzi) {
    return gelaufen<LfNrVordruckMaximumAggregation>(werte, liste, usb, ALLE, mzi).getLfNrVordruck();
}

std::uint32_t getMaxLfNrVordruck(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste) {
    return gelaufen<LfNrVordruckMaximumAggregation>(werte, liste, USB(ALLE), ALLE, ALLE).getLfNrVordruck();
}

std::uint32_t getMaxIndex(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                          std::uint32_t lfdNrVordruck) {
    return gelaufen<MZIMaximumAggregation>(werte, liste, usb, lfdNrVordruck, ALLE).getMZI();
}

std::uint32_t getMaxIndex(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste,
                          std::uint32_t lfdNrVordruck) {
    return gelaufen<MZIMaximumAggregation>(werte, liste, USB(ALLE), lfdNrVordruck, ALLE).getMZI();
}

std::uint32_t getAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    return gelaufen<FeldAnzahlAggregation>(werte, liste, usb, lfdNrVordruck, mzi).getAnzahl();
}

std::uint32_t getAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    std::uint32_t anzahl = 0;
    for (std::size_t position = 0; position < liste.size(); ++position) {
        FeldSchluessel const& schluessel = liste.at(position);
        voba::VobaString const& feldkennung = schluessel.Feldkennung;
        std::uint32_t const form = schluessel.lfdNrVordruck != 0 ? schluessel.lfdNrVordruck : lfdNrVordruck;
        std::uint32_t const zeile = schluessel.mzi != 0 ? schluessel.mzi : mzi;
        // Counted on 64 bits so that a maximum with all 32 bits set ends the walk.
        std::uint64_t const formVon = form == 0 ? 1 : form;
        std::uint64_t const formBis = form == 0 ? werte.getMaxLfNrVordruck(feldkennung) : form;
        for (std::uint64_t l = formVon; l <= formBis; ++l) {
            auto const lfNr = static_cast<std::uint32_t>(l);
            if (zeile != 0) {
                if (werte.existiertFeld(feldkennung, lfNr, zeile)) ++anzahl;
                continue;
            }
            std::uint64_t const zeilenBis = werte.getMaxZeilenIndex(feldkennung, lfNr);
            for (std::uint64_t m = 1; m <= zeilenBis; ++m) {
                if (werte.existiertFeld(feldkennung, lfNr, static_cast<std::uint32_t>(m))) ++anzahl;
            }
        }
    }
    return anzahl;
}

std::uint32_t getAlle(SteuerFallFeldWerte const&, FeldSchluesselListe const& liste, std::uint32_t, std::uint32_t) {
    return static_cast<std::uint32_t>(liste.size());
}

std::uint32_t getAnzahlUSB(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste) {
    return gelaufen<USBAnzahlAggregation>(werte, liste, USB(ALLE), ALLE, ALLE).getAnzahl();
}

bool checkFeldAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                     std::uint32_t lfdNrVordruck, std::uint32_t mzi, std::int32_t untergrenze,
                     std::int32_t obergrenze) {
    if (untergrenze == ALLE_FELDER) {
        return gelaufen<AlleFelderAggregation>(werte, liste, usb, lfdNrVordruck, mzi).sindAlleVorhanden();
    }
    return innerhalb(getAnzahl(werte, liste, usb, lfdNrVordruck, mzi), untergrenze, obergrenze);
}

bool checkFeldAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste,
                     std::uint32_t lfdNrVordruck, std::uint32_t mzi, std::int32_t untergrenze,
                     std::int32_t obergrenze) {
    std::int64_t const unten = untergrenze == ALLE_FELDER ? static_cast<std::int64_t>(liste.size()) : untergrenze;
    return innerhalb(getAnzahl(werte, liste, lfdNrVordruck, mzi), unten, obergrenze);
}
