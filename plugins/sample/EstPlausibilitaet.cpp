#include "EstPlausibilitaet.h"

#include "EstFelder.h"
#include "voba/chk/FeldAggregationFunktionen.h"
#include "voba/chk/PruefErgebnis.h"
#include "voba/data/VobaSteuerFallBase.h"
#include "voba/service/VobaMasterDatenService.h"

namespace voba::plugin::est {

namespace {

constexpr std::int32_t BETREUUNGSKOSTEN_UEBER_GRENZE = 2001;
constexpr std::int32_t ZWEI_ARBEITNEHMER_OHNE_ZUSAMMENVERANLAGUNG = 2002;
constexpr std::int32_t BETREUUNGSKOSTEN_OHNE_KIND = 2003;
constexpr std::int32_t FINANZAMT_UNBEKANNT = 2004;
constexpr std::int32_t SPENDE_OHNE_EMPFAENGER = 2005;

// 10.000 euros: the childcare costs that all children may have together.
VobaNumber const betreuungskostenGrenze(10000);

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

FeldSchluesselListe liste(char const* text) {
    FeldSchluesselListe schluessel;
    schluessel.parseFeldSchluesselListe(text);
    return schluessel;
}

}  // namespace

EstPlausibilitaet::~EstPlausibilitaet() = default;

int EstPlausibilitaet::validate(voba::data::VobaSteuerFallBase& fall, Unterfallart const&,
                                Veranlagungszeitraum const&, PruefErgebnis& ergebnis,
                                voba::service::VobaMasterDatenService* masterDatenService,
                                voba::service::VobaMasterValidierungsService*) {
    RegelId const regel(1);
    voba::VobaString const ohneText;
    bool fehler = false;

    // A sum over every child form against a limit; the finding names every
    // instance of the field.
    FeldSchluesselListe const betreuung = liste(feld::kinderbetreuungskosten);
    if (summe(fall, betreuung, 0, 0) > betreuungskostenGrenze) {
        ergebnis.addFehler(regel, PruefErgebnisId(BETREUUNGSKOSTEN_UEBER_GRENZE), betreuung, 0, 0, 0, ohneText);
        fehler = true;
    }

    // Form instances: the forms N of the two spouses carry USB numbers 1 and
    // 2, so a value at USB 2 means a second form.
    if (getMaxUSB(fall, liste(feld::arbeitslohn)) > 1 &&
        !fall.existiertFeld(feld::zusammenveranlagung, 1, 1)) {
        ergebnis.addFehler(regel, PruefErgebnisId(ZWEI_ARBEITNEHMER_OHNE_ZUSAMMENVERANLAGUNG), 0,
                           feld::zusammenveranlagung, 1, 1, ohneText);
        fehler = true;
    }

    // A field that requires another in the same form instance.
    FeldSchluesselListe const kind = liste(feld::kindName);
    std::uint32_t const kinderformulare = getMaxLfNrVordruck(fall, betreuung, USB(0), ALLE);
    for (std::uint64_t nummer = 1; nummer <= kinderformulare; ++nummer) {
        auto const lfdNr = static_cast<std::uint32_t>(nummer);
        if (getAnzahl(fall, betreuung, USB(0), lfdNr, 1) == 0) continue;
        if (checkFeldAnzahl(fall, kind, USB(0), lfdNr, 1, ALLE_FELDER, 0)) continue;
        ergebnis.addFehler(regel, PruefErgebnisId(BETREUUNGSKOSTEN_OHNE_KIND), 0, feld::kinderbetreuungskosten, lfdNr,
                           1, ohneText);
        fehler = true;
    }

    // A field that requires another in the same row, walked over the rows
    // that hold values.
    voba::VobaString const betrag(feld::spendenBetrag);
    voba::VobaString const empfaenger(feld::spendenEmpfaenger);
    std::uint64_t const spendenFormulare = fall.getMaxLfNrVordruck(betrag);
    for (std::uint64_t nummer = 1; nummer <= spendenFormulare; ++nummer) {
        auto const lfdNr = static_cast<std::uint32_t>(nummer);
        std::uint64_t const zeilen = fall.getMaxZeilenIndex(betrag, lfdNr);
        for (std::uint64_t zeile = 1; zeile <= zeilen; ++zeile) {
            auto const mzi = static_cast<std::uint32_t>(zeile);
            if (!fall.existiertFeld(betrag, lfdNr, mzi) || fall.existiertFeld(empfaenger, lfdNr, mzi)) {
                continue;
            }
            ergebnis.addFehler(regel, PruefErgebnisId(SPENDE_OHNE_EMPFAENGER), 0, betrag, lfdNr, mzi, ohneText);
            fehler = true;
        }
    }

    // Master data: the tax office must exist.
    if (masterDatenService != nullptr && !masterDatenService->existiertFinanzamt(fall.getFinanzamt())) {
        ergebnis.addFehler(regel, PruefErgebnisId(FINANZAMT_UNBEKANNT), ohneText);
        fehler = true;
    }
    return fehler ? 2 : 0;
}

}  // namespace voba::plugin::est
