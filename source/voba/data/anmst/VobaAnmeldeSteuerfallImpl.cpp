#include "voba/data/anmst/VobaAnmeldeSteuerfallImpl.h"

#include "vobautil/LogSpur.h"
#include "vobautil/Logger.h"

using voba::VobaString;

namespace voba::data::anmst::impl {

FeldSchluessel const felderDatenlieferant[6] = {
    FeldSchluessel(0, "DATENLIEFERANT_NAME", 1, 1),  FeldSchluessel(0, "DATENLIEFERANT_STRASSE", 1, 1),
    FeldSchluessel(0, "DATENLIEFERANT_PLZ", 1, 1),   FeldSchluessel(0, "DATENLIEFERANT_ORT", 1, 1),
    FeldSchluessel(0, "DATENLIEFERANT_EMAIL", 1, 1), FeldSchluessel(0, "DATENLIEFERANT_TELEFON", 1, 1),
};

namespace {

constexpr char const* kategorie = "voba.data.anmst.impl.VobaAnmeldeSteuerfallImpl";
constexpr char const* klasse = "VobaAnmeldeSteuerfallImpl";
constexpr char const* methodeGetWert = "VobaAnmeldeSteuerfallImpl::getWert";
constexpr char const* methodePut = "VobaAnmeldeSteuerfallImpl::put";
constexpr char const* versionVoba = "10, 8, 4, 26410";

enum Lieferantenfeld { NAME, STRASSE, PLZ, ORT, EMAIL, TELEFON };

}  // namespace

VobaAnmeldeSteuerfallImpl::VobaAnmeldeSteuerfallImpl(SteuerFallId const& id)
    : VobaSteuerfallMemBasis(id, STEUERFALL_ANMELDUNG), logger(Logger::getInstance(kategorie)) {
    LogSpur const spur(logger, klasse, SpurArt::Konstruktor);
}

VobaAnmeldeSteuerfallImpl::~VobaAnmeldeSteuerfallImpl() {
    LogSpur const spur(logger, klasse, SpurArt::Destruktor);
    abbauen();
}

bool VobaAnmeldeSteuerfallImpl::put(FeldSchluessel const& schluessel, VobaString const& wert, bool ueberschreiben) {
    LogSpur const spur(logger, methodePut);
    return feldWerte.put(schluessel, wert, ueberschreiben);
}

bool VobaAnmeldeSteuerfallImpl::put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) {
    LogSpur const spur(logger, methodePut);
    return feldWerte.put(schluessel, wert, ueberschreiben);
}

VobaString const& VobaAnmeldeSteuerfallImpl::getWert(bool& gefunden, VobaString const& feldkennung,
                                                     std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    LogSpur const spur(logger, methodeGetWert);
    return feldWerte.getWert(gefunden, 0, feldkennung, lfNrVordruck, zeilenIndex);
}

VobaString const& VobaAnmeldeSteuerfallImpl::getWert(bool& gefunden, std::uint32_t usb, VobaString const& feldkennung,
                                                     std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    LogSpur const spur(logger, methodeGetWert);
    return feldWerte.getWert(gefunden, usb, feldkennung, lfNrVordruck, zeilenIndex);
}

bool VobaAnmeldeSteuerfallImpl::changeSteuerFallId(SteuerFallId const& id) {
    SteuerFallFeldWerte::changeSteuerFallId(id);
    return feldWerte.changeSteuerFallId(id);
}

DatenLieferant VobaAnmeldeSteuerfallImpl::getDatenLieferant() const {
    DatenLieferant lieferant;
    VobaString* const texte[] = {&lieferant.name,  &lieferant.strasse, &lieferant.plz,
                                 &lieferant.ort,   &lieferant.email,   &lieferant.telefon};
    for (int feld = NAME; feld <= TELEFON; ++feld) {
        FeldSchluessel const& schluessel = felderDatenlieferant[feld];
        bool gefunden = false;
        VobaString const& wert = getWert(gefunden, schluessel.Feldkennung, schluessel.lfdNrVordruck, schluessel.mzi);
        if (gefunden) *texte[feld] = wert;
    }
    return lieferant;
}

void VobaAnmeldeSteuerfallImpl::setDatenLieferant(DatenLieferant const& lieferant) {
    put(felderDatenlieferant[NAME], lieferant.name, true);
    put(felderDatenlieferant[STRASSE], lieferant.strasse, true);
    put(felderDatenlieferant[PLZ], lieferant.plz, true);
    put(felderDatenlieferant[ORT], lieferant.ort, true);
    if (!lieferant.telefon.empty()) put(felderDatenlieferant[TELEFON], lieferant.telefon, true);
    if (!lieferant.email.empty()) put(felderDatenlieferant[EMAIL], lieferant.email, true);
}

bool VobaAnmeldeSteuerfallImpl::getErstellungsZeitpunkt(VobaDate** zeitpunkt) const {
    return kopiereNach(getErstellung(), zeitpunkt);
}

bool VobaAnmeldeSteuerfallImpl::getUebermittlungsZeitpunkt(VobaDate** zeitpunkt) const {
    return kopiereNach(getUebermittlung(), zeitpunkt);
}

VobaString VobaAnmeldeSteuerfallImpl::getVersionVoba() const { return versionVoba; }

voba_anmeldetyp_t VobaAnmeldeSteuerfallImpl::getAnmeldeTyp() const { return anmeldeTyp; }

void VobaAnmeldeSteuerfallImpl::setAnmeldeTyp(voba_anmeldetyp_t typ) { anmeldeTyp = typ; }

}  // namespace voba::data::anmst::impl
