#include "voba/reference/FinanzamtTabelle.h"

#include "voba/reference/BufaNummer.h"
#include "voba/reference/FinanzamtData.h"
#include "vobautil/LogSpur.h"

using voba::common::Finanzamt;
using voba::finanzaemter::FinanzamtData;

namespace {

constexpr char const* kategorie = "vobadata.voba.master.data.impl.FinanzamtTabelle";
// The destructor traces the constructor's text, without a tilde.
constexpr char const* konstruktorText = "FinanzamtTabelle()";

}  // namespace

FinanzamtTabelle::FinanzamtTabelle() : logger(Logger::getInstance(kategorie)) {
    LogSpur const spur(logger, konstruktorText, SpurArt::Konstruktor);
}

FinanzamtTabelle::~FinanzamtTabelle() {
    LogSpur const spur(logger, konstruktorText, SpurArt::Destruktor);
}

Finanzamt FinanzamtTabelle::convertTypeToClass(t_finanzamt const* record) const {
    LogSpur const spur(logger, "convertTypeToClass");
    Finanzamt finanzamt{voba::VobaString(record->bufaNrText)};
    finanzamt.name = record->name;
    finanzamt.namenszusatz = record->namenszusatz;
    finanzamt.strasse = record->strasse;
    finanzamt.plz = record->plz;
    finanzamt.ort = record->ort;
    finanzamt.telefon = record->telefon;
    finanzamt.telefax = record->telefax;
    finanzamt.grosskundenPlz = record->grosskundenPlz;
    finanzamt.postfachPlz = record->postfachPlz;
    finanzamt.postfach = record->postfach;
    finanzamt.blz1 = record->blz1;
    finanzamt.kontonummer1 = record->kontonummer1;
    finanzamt.bankname1 = record->bankname1;
    finanzamt.iban1 = record->iban1;
    finanzamt.bic1 = record->bic1;
    finanzamt.kontoBufaNr1 = record->kontoBufaNr1;
    finanzamt.blz2 = record->blz2;
    finanzamt.kontonummer2 = record->kontonummer2;
    finanzamt.bankname2 = record->bankname2;
    finanzamt.iban2 = record->iban2;
    finanzamt.bic2 = record->bic2;
    finanzamt.kontoBufaNr2 = record->kontoBufaNr2;
    finanzamt.oeffnungszeiten = record->oeffnungszeiten;
    finanzamt.email = record->email;
    finanzamt.email2 = record->email2;
    finanzamt.internet = record->internet;
    finanzamt.internet2 = record->internet2;
    finanzamt.bemerkung = record->bemerkung;
    finanzamt.bezugBufaNr = record->bezugBufaNr;
    finanzamt.hinweisAussenstellen = record->hinweisAussenstellen;
    return finanzamt;
}

Finanzamt FinanzamtTabelle::findByBufaNr(voba::VobaString const& bufaNr) const {
    LogSpur const spur(logger, "findByBufaNr");
    Finanzamt ergebnis;
    FinanzamtData::Container const* tabelle = FinanzamtData::getFinanzamtContainer();
    if (auto const nummer = voba::finanzaemter::leseBufaNr(bufaNr)) {
        for (std::int32_t index = 0; index < tabelle->anzahl; ++index) {
            t_finanzamt const& record = tabelle->eintraege[index];
            if (record.bufaNr == *nummer) {
                ergebnis = convertTypeToClass(&record);
                break;
            }
        }
    }
    return ergebnis;
}

std::list<Finanzamt> FinanzamtTabelle::getFinanzamtsList() const {
    std::list<Finanzamt> liste;
    FinanzamtData::Container const* tabelle = FinanzamtData::getFinanzamtContainer();
    for (std::int32_t index = 0; index < tabelle->anzahl; ++index) {
        liste.push_back(convertTypeToClass(&tabelle->eintraege[index]));
    }
    return liste;
}
