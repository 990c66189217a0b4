#include "voba/data/erkl/VobaErklSteuerfallMem.h"

#include "voba/data/Telenummer.h"
#include "vobautil/VobaVersion.h"

#include <memory>

using voba::VobaString;

namespace voba::data::erkl::impl {

namespace {

std::uint32_t alsEins(std::uint32_t nummer) { return nummer == 0 ? 1 : nummer; }

// A copy that was not made leaves null in the caller's pointer.
bool sonstNull(bool kopiert, VobaDate** zeitpunkt) {
    if (!kopiert && zeitpunkt != nullptr) *zeitpunkt = nullptr;
    return kopiert;
}

}  // namespace

VobaString const VobaErklSteuerfallMem::undefString;

VobaErklSteuerfallMem::VobaErklSteuerfallMem(SteuerFallId const& id)
    : VobaSteuerfallMemBasis(id, STEUERFALL_ERKLAERUNG),
      datenartTraits(voba::getDatenartTraits(id.unterfallart)),
      telenummer(vobabasis::generiereTelenummer()) {}

VobaErklSteuerfallMem::~VobaErklSteuerfallMem() { abbauen(); }

bool VobaErklSteuerfallMem::nachPut(bool angenommen, FeldSchluessel const& schluessel,
                                    VobaString const& privateKennnummer) {
    if (!angenommen) return false;
    if (!privateKennnummer.empty()) privateKennnummern.try_emplace(schluessel, privateKennnummer);
    datenartTraits.updateSteuerfall(*this, schluessel);
    return true;
}

bool VobaErklSteuerfallMem::put(FeldSchluessel const& schluessel, VobaString const& wert, bool ueberschreiben) {
    return nachPut(feldWerte.put(schluessel, wert, ueberschreiben), schluessel, undefString);
}

bool VobaErklSteuerfallMem::put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) {
    return nachPut(feldWerte.put(schluessel, wert, ueberschreiben), schluessel, undefString);
}

bool VobaErklSteuerfallMem::put(FeldSchluessel const& schluessel, VobaString const& wert,
                                VobaString const& privateKennnummer, bool ueberschreiben) {
    return nachPut(feldWerte.put(schluessel, wert, ueberschreiben), schluessel, privateKennnummer);
}

bool VobaErklSteuerfallMem::put(FeldSchluessel const& schluessel, VobaNumber const& wert,
                                VobaString const& privateKennnummer, bool ueberschreiben) {
    return nachPut(feldWerte.put(schluessel, wert, ueberschreiben), schluessel, privateKennnummer);
}

VobaString const& VobaErklSteuerfallMem::getWert(bool& gefunden, VobaString const& feldkennung,
                                                 std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    return feldWerte.getWert(gefunden, 0, feldkennung, lfNrVordruck, zeilenIndex);
}

VobaString const& VobaErklSteuerfallMem::getWert(bool& gefunden, std::uint32_t usb, VobaString const& feldkennung,
                                                 std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    return feldWerte.getWert(gefunden, usb, feldkennung, lfNrVordruck, zeilenIndex);
}

VobaString const& VobaErklSteuerfallMem::getWert(bool& gefunden, FeldSchluessel const& schluessel) const {
    std::uint32_t const usb = schluessel.usb == FeldSchluessel::OHNE_USB ? 0 : schluessel.usb;
    return feldWerte.getWert(gefunden, usb, schluessel.Feldkennung, alsEins(schluessel.lfdNrVordruck),
                             alsEins(schluessel.mzi));
}

bool VobaErklSteuerfallMem::changeSteuerFallId(SteuerFallId const& id) {
    bool const ergebnis = feldWerte.changeSteuerFallId(id);
    SteuerFallFeldWerte::changeSteuerFallId(id);
    datenartTraits = voba::getDatenartTraits(id.unterfallart);
    datenartTraits.updateSteuerfall(*this);
    return ergebnis;
}

DatenLieferant VobaErklSteuerfallMem::getDatenLieferant() const { return datenLieferant; }

void VobaErklSteuerfallMem::setDatenLieferant(DatenLieferant const& lieferant) { datenLieferant = lieferant; }

bool VobaErklSteuerfallMem::getErstellungsZeitpunkt(VobaDate** zeitpunkt) const {
    return sonstNull(kopiereNach(getErstellung(), zeitpunkt), zeitpunkt);
}

bool VobaErklSteuerfallMem::getUebermittlungsZeitpunkt(VobaDate** zeitpunkt) const {
    return sonstNull(kopiereNach(getUebermittlung(), zeitpunkt), zeitpunkt);
}

VobaString VobaErklSteuerfallMem::getVersionVoba() const {
    std::unique_ptr<VobaVersion const> const version(VobaVersion::getProduktVersion());
    return version != nullptr ? version->toString() : VobaString();
}

VobaString VobaErklSteuerfallMem::getOrdnungsNummerArt() const { return ordnungsNummerArt; }
VobaString VobaErklSteuerfallMem::getOeffentlicherSchluessel() const { return oeffentlicherSchluessel; }
VobaString VobaErklSteuerfallMem::getArtRueckUebermittlung() const { return artRueckUebermittlung; }
VobaString VobaErklSteuerfallMem::getAdresseRueckUebermittlung() const { return adresseRueckUebermittlung; }
VobaString VobaErklSteuerfallMem::getTelenummer() const { return telenummer; }
void VobaErklSteuerfallMem::setOrdnungsNummerArt(VobaString const& text) { ordnungsNummerArt = text; }
void VobaErklSteuerfallMem::setOeffentlicherSchluessel(VobaString const& text) { oeffentlicherSchluessel = text; }
void VobaErklSteuerfallMem::setArtRueckUebermittlung(VobaString const& text) { artRueckUebermittlung = text; }
void VobaErklSteuerfallMem::setAdresseRueckUebermittlung(VobaString const& text) { adresseRueckUebermittlung = text; }
void VobaErklSteuerfallMem::setTelenummer(VobaString const& text) { telenummer = text; }

VobaString const& VobaErklSteuerfallMem::getPrivateKennnummer(FeldSchluessel const& schluessel) const {
    auto const eintrag = privateKennnummern.find(schluessel);
    return eintrag != privateKennnummern.end() ? eintrag->second : undefString;
}

}  // namespace voba::data::erkl::impl
