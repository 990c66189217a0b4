// The declaration case: its header fields as members, its field values in an
// embedded in-memory store, the private Kennnummern that callers file with
// single values, and its flags kept current through the data traits of its
// kind of case. The tax case factory makes it through the allocator of kind
// STEUERFALL_ERKLAERUNG and deletes it when the caller releases it; deleted
// in any other way it takes itself out of the factory.
//
// The case owns its store (and through it the store's iterators), its two
// timestamps and its private Kennnummern. It writes no log lines.
#pragma once

#include "voba/common/DatenLieferant.h"
#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"
#include "voba/data/DatenartTraits.h"
#include "voba/data/SteuerFallId.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/VobaSteuerfallMemBasis.h"
#include "vobautil/VobaDate.h"

#include <cstdint>
#include <map>

namespace voba::data::erkl::impl {

class VobaErklSteuerfallMem : public voba::data::impl::VobaSteuerfallMemBasis<VobaErklSteuerFall> {
public:
    // A new declaration of the identity with no flag set, empty header
    // texts, the traits of its kind of case and a new Telenummer.
    explicit VobaErklSteuerfallMem(SteuerFallId const& id);
    ~VobaErklSteuerfallMem() override;

    using VobaSteuerfallMemBasis::getErstellungsZeitpunkt;
    using VobaSteuerfallMemBasis::getUebermittlungsZeitpunkt;

    // A put that the store takes may set the flag of a marker field.
    bool put(FeldSchluessel const& schluessel, voba::VobaString const& wert, bool ueberschreiben) override;
    bool put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) override;
    voba::VobaString const& getWert(bool& gefunden, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                    std::uint32_t zeilenIndex) const override;
    voba::VobaString const& getWert(bool& gefunden, std::uint32_t usb, voba::VobaString const& feldkennung,
                                    std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const override;
    // The value of the key, its form and row 0 read as 1 and its USB -1 as 0.
    voba::VobaString const& getWert(bool& gefunden, FeldSchluessel const& schluessel) const;
    // Moves the store, takes the traits of the new kind and sets the flag of
    // the first marker field the case holds; flags set before stay.
    bool changeSteuerFallId(SteuerFallId const& id) override;

    DatenLieferant getDatenLieferant() const override;
    void setDatenLieferant(DatenLieferant const& datenLieferant) override;
    // No time held: null is placed and false returned.
    bool getErstellungsZeitpunkt(VobaDate** zeitpunkt) const override;
    bool getUebermittlungsZeitpunkt(VobaDate** zeitpunkt) const override;
    // The product version of the installed client; "" when there is none.
    voba::VobaString getVersionVoba() const override;

    voba::VobaString getOrdnungsNummerArt() const override;
    voba::VobaString getOeffentlicherSchluessel() const override;
    voba::VobaString getArtRueckUebermittlung() const override;
    voba::VobaString getAdresseRueckUebermittlung() const override;
    voba::VobaString getTelenummer() const override;
    void setOrdnungsNummerArt(voba::VobaString const& ordnungsNummerArt) override;
    void setOeffentlicherSchluessel(voba::VobaString const& oeffentlicherSchluessel) override;
    void setArtRueckUebermittlung(voba::VobaString const& artRueckUebermittlung) override;
    void setAdresseRueckUebermittlung(voba::VobaString const& adresseRueckUebermittlung) override;
    void setTelenummer(voba::VobaString const& telenummer) override;
    // Nothing is filed when the store refuses the value. A non-empty private
    // Kennnummer is filed unless one is filed for the key already: the first
    // one stays for the life of the case.
    bool put(FeldSchluessel const& schluessel, voba::VobaString const& wert,
             voba::VobaString const& privateKennnummer, bool ueberschreiben) override;
    bool put(FeldSchluessel const& schluessel, VobaNumber const& wert, voba::VobaString const& privateKennnummer,
             bool ueberschreiben) override;
    // Keys name the same entry by the order of field keys, in which form and
    // row 0 stay 0 and USB -1 is 0.
    voba::VobaString const& getPrivateKennnummer(FeldSchluessel const& schluessel) const override;

private:
    // After a put: files the private Kennnummer and refreshes the flags when
    // the store took the value; answers whether it did.
    bool nachPut(bool angenommen, FeldSchluessel const& schluessel, voba::VobaString const& privateKennnummer);

    // The text of a key without a private Kennnummer.
    static voba::VobaString const undefString;

    std::map<FeldSchluessel, voba::VobaString> privateKennnummern;
    voba::DatenartTraits datenartTraits;
    voba::VobaString ordnungsNummerArt;
    voba::VobaString oeffentlicherSchluessel;
    voba::VobaString artRueckUebermittlung;
    voba::VobaString adresseRueckUebermittlung;
    voba::VobaString telenummer;
    DatenLieferant datenLieferant;
};

}  // namespace voba::data::erkl::impl
