// The field value store: the input's bytes become a sequence of calls on one
// store over registered field information (text, number, USB-number, date
// and unknown fields, and a field the information does not know): text and
// number puts, reads, existence and form queries, ignore marks, walks of both
// iterators and changes of the case identity. Key numbers come from a table
// with the wildcards, 0 and the bounds. What a put accepted reads back where
// the store normalises the key, and keeps reading so until it is replaced,
// also after an identity change; reads at form or row 0 find nothing; the
// value walk visits every place that holds a value once, in order, with the
// value the store reads there; the name walk names each field once.
#include "FuzzHilfe.h"

#include "FeldInfoAttrappe.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/SteuerFallFeldWerteMem.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;
constexpr std::uint32_t nummern[] = {0, 1, 2, 3, 7, 65535, 65536, ALLE};
constexpr char const* feldIds[] = {"T", "N", "P", "G", "D", "U", "AK", "fehlt"};

using Stelle = std::tuple<VobaString, std::uint32_t, std::uint32_t, std::uint32_t>;

// Never deleted: the offer must outlive every store, up to the process's end.
voba::test::FeldInfoAngebot& angebot() {
    static auto* const info = [] {
        auto* neu = new voba::test::FeldInfoAngebot(voba::unterfallarten::UST, 2009);
        neu->feldInfo.felder = {
            {"T", {'X', "ESt1A", false}}, {"N", {'N', "ESt1A", false}}, {"P", {'P', "N", true}},
            {"G", {'G', "KAP", false}},   {"D", {'D', nullptr, false}}, {"U", {'X', "Unbekannt", false}},
            {"AK", {'G', "KAP", false}},
        };
        return neu;
    }();
    return *info;
}

class Leser {
public:
    Leser(std::uint8_t const* daten, std::size_t groesse) : daten(daten), rest(groesse) {}
    bool leer() const { return rest == 0; }
    std::uint8_t byte() {
        if (rest == 0) return 0;
        --rest;
        return *daten++;
    }
    std::uint32_t nummer() {
        std::uint8_t const b = byte();
        return b < 0xC0 ? nummern[b % 8] : b - 0xC0U;
    }
    VobaString feld() { return feldIds[byte() % 8]; }
    VobaString text() {
        std::size_t const laenge = byte() % 12;
        VobaString ergebnis;
        while (ergebnis.size() < laenge && rest > 0) ergebnis += static_cast<char>(byte());
        return ergebnis;
    }

private:
    std::uint8_t const* daten;
    std::size_t rest;
};

// A key as the store files it: USB 0xFFFFFFFF as 0, form and row 0 as 1.
Stelle normalisiert(FeldSchluessel const& schluessel) {
    return {schluessel.Feldkennung, schluessel.usb == ALLE ? 0 : schluessel.usb,
            schluessel.lfdNrVordruck == 0 ? 1 : schluessel.lfdNrVordruck, schluessel.mzi == 0 ? 1 : schluessel.mzi};
}

class Lauf {
public:
    Lauf() : speicher(std::make_unique<SteuerFallFeldWerteMem>(identitaet(0))) {}

    void put(Leser& leser, bool alsZahl) {
        FeldSchluessel const schluessel(leser.nummer(), leser.feld(), leser.nummer(), leser.nummer());
        bool const ueberschreiben = (leser.byte() & 1) != 0;
        VobaString const text = leser.text();
        VobaNumber const zahl(static_cast<std::int64_t>(static_cast<std::int16_t>(leser.byte() << 8 | leser.byte())),
                              static_cast<std::int64_t>(leser.byte() % 4 == 0 ? 100 : 1));
        bool const angenommen =
            alsZahl ? speicher->put(schluessel, zahl, ueberschreiben) : speicher->put(schluessel, text, ueberschreiben);
        if (!angenommen) return;
        auto const [id, usb, lfNr, zeile] = normalisiert(schluessel);
        pruefe(usb <= SteuerFallFeldWerteMem::MAX_NUMMER && lfNr <= SteuerFallFeldWerteMem::MAX_NUMMER &&
                   zeile <= SteuerFallFeldWerteMem::MAX_NUMMER,
               "a put beyond the bounds is refused");
        bool gefunden = false;
        VobaString const& gelesen = speicher->getWert(gefunden, usb, id, lfNr, zeile);
        pruefe(gefunden, "an accepted put is found where the key is filed");
        if (alsZahl) {
            bool zahlGefunden = false;
            pruefe(speicher->getNumber(zahlGefunden, usb, id, lfNr, zeile) == zahl && zahlGefunden,
                   "an accepted number reads back");
        } else if (!speicher->isNumberType(id)) {
            pruefe(gelesen == text, "an accepted text reads back");
        }
        werte[normalisiert(schluessel)] = gelesen;
    }

    void lies(Leser& leser) {
        std::uint32_t const usb = leser.nummer();
        VobaString const id = leser.feld();
        std::uint32_t const lfNr = leser.nummer();
        std::uint32_t const zeile = leser.nummer();
        bool gefunden = true;
        VobaString const& wert = speicher->getWert(gefunden, usb, id, lfNr, zeile);
        if (lfNr == 0 || zeile == 0) pruefe(!gefunden, "a read at form or row 0 finds nothing");
        if (!gefunden) pruefe(wert.empty(), "a read that finds nothing gives the empty text");
        if (usb != ALLE && lfNr != ALLE && zeile != ALLE && lfNr != 0 && zeile != 0) {
            auto const stelle = werte.find({id, usb, lfNr, zeile});
            if (stelle != werte.end()) pruefe(gefunden && wert == stelle->second, "what was put keeps reading back");
        }
        bool zahlGefunden = true;
        speicher->getNumber(zahlGefunden, usb, id, lfNr, zeile);
        if (lfNr == 0 || zeile == 0) pruefe(!zahlGefunden, "a number read at form or row 0 finds nothing");
        speicher->existiertFeld(usb, id, lfNr, zeile);
        speicher->existiertVordruck(usb, VordruckId(leser.feld().c_str()), lfNr);
        speicher->getAnzahlVordrucke(usb, VordruckId("ESt1A"));
        speicher->getMaxLfNrVordruck(usb, id);
        speicher->getMaxZeilenIndex(usb, id, lfNr);
        speicher->getMinUSB(id);
        speicher->getAnzahlUSB();
    }

    void markiere(Leser& leser) {
        FeldSchluessel const schluessel(leser.nummer(), leser.feld(), leser.nummer(), leser.nummer());
        bool const ignorieren = (leser.byte() & 1) != 0;
        speicher->setIgnoriereKennzahl(schluessel, ignorieren);
        if (werte.count(normalisiert(schluessel)) != 0) {
            pruefe(speicher->ignoriereKennzahl(schluessel) == ignorieren, "an ignore mark on a value reads back");
        }
    }

    void wechsle(Leser& leser) {
        pruefe(speicher->changeSteuerFallId(identitaet(leser.byte())), "an identity change answers true");
    }

    // Every place with a value once, ascending within a field, each with
    // the value the store reads there; what was put among them.
    void geheWerteDurch() const {
        std::set<Stelle> besucht;
        std::set<VobaString> namen;
        Stelle vorige;
        bool erste = true;
        for (SteuerFallFeldWerteIterator* it = speicher->getFeldWerteIterator(); it->isGueltig(); it->next()) {
            Stelle const stelle {it->getFeldName(), it->getUSB(), it->getLfNrVordruck(), it->getZeilenIndex()};
            pruefe(besucht.insert(stelle).second, "the value walk visits each place once");
            bool const neuerName = erste || std::get<0>(stelle) != std::get<0>(vorige);
            pruefe(it->isNeuerFeldName() == neuerName, "the walk tells a new field");
            if (neuerName) {
                pruefe(namen.insert(std::get<0>(stelle)).second, "the value walk visits a field's values together");
            } else {
                pruefe(vorige < stelle, "the value walk ascends within a field");
            }
            FeldSchluessel const schluessel = it->getFeldSchluessel();
            pruefe(schluessel.Feldkennung == std::get<0>(stelle) && schluessel.usb == std::get<1>(stelle) &&
                       schluessel.lfdNrVordruck == std::get<2>(stelle) && schluessel.mzi == std::get<3>(stelle),
                   "the walk's key is its place");
            bool gefunden = false;
            VobaString const& wert =
                speicher->getWert(gefunden, std::get<1>(stelle), std::get<0>(stelle), std::get<2>(stelle), std::get<3>(stelle));
            pruefe(gefunden && wert == it->getWert(), "the walk gives the value the store reads there");
            pruefe(it->ignoriereKennzahl() == speicher->ignoriereKennzahl(schluessel), "the walk gives the ignore mark");
            vorige = stelle;
            erste = false;
        }
        for (auto const& [stelle, wert] : werte) {
            pruefe(besucht.count(stelle) == 1, "the value walk visits every value put");
            // USB 0 asks a USB field for any USB from 1 upward.
            if (std::get<1>(stelle) == 0 && std::get<0>(stelle) == "P") continue;
            pruefe(speicher->existiertFeld(std::get<1>(stelle), std::get<0>(stelle), std::get<2>(stelle), std::get<3>(stelle)),
                   "every value put exists");
        }
        std::set<VobaString> alleNamen;
        for (SteuerFallFeldNamenIterator* it = speicher->getFeldNamenIterator(); it->isGueltig(); it->next()) {
            pruefe(alleNamen.insert(it->getFeldName()).second, "the name walk names each field once");
        }
        for (VobaString const& name : namen) pruefe(alleNamen.count(name) == 1, "the name walk names every field with values");
    }

private:
    static SteuerFallId identitaet(std::uint8_t wahl) {
        Unterfallart const art = (wahl & 1) != 0 ? voba::unterfallarten::EST : voba::unterfallarten::UST;
        return SteuerFallId {SteuerId {"123", "", ""}, art, Veranlagungszeitraum((wahl & 2) != 0 ? 2010 : 2009, "YYYY")};
    }

    std::unique_ptr<SteuerFallFeldWerteMem> speicher;
    std::map<Stelle, VobaString> werte;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    angebot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    Leser leser(daten, groesse);
    Lauf lauf;
    for (int schritt = 0; schritt < 200 && !leser.leer(); ++schritt) {
        switch (leser.byte() % 8) {
            case 0:
            case 1: lauf.put(leser, false); break;
            case 2: lauf.put(leser, true); break;
            case 3:
            case 4: lauf.lies(leser); break;
            case 5: lauf.markiere(leser); break;
            case 6: lauf.wechsle(leser); break;
            default: lauf.geheWerteDurch(); break;
        }
    }
    lauf.geheWerteDurch();
    return 0;
}
