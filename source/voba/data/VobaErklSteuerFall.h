// The declaration case: a tax case with the fields of the return
// transmission, its Telenummer, and puts that file a private Kennnummer with
// a value. A case of kind STEUERFALL_ERKLAERUNG always implements it.
#pragma once

#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"
#include "voba/data/VobaSteuerFallBase.h"

namespace voba::data {

class VobaErklSteuerFall : public VobaSteuerFallBase {
public:
    using VobaSteuerFallBase::put;

    // The kind of the order number ("O" for one the check result writes out).
    virtual voba::VobaString getOrdnungsNummerArt() const = 0;
    virtual voba::VobaString getOeffentlicherSchluessel() const = 0;
    virtual voba::VobaString getArtRueckUebermittlung() const = 0;
    virtual voba::VobaString getAdresseRueckUebermittlung() const = 0;
    virtual voba::VobaString getTelenummer() const = 0;
    virtual void setOrdnungsNummerArt(voba::VobaString const& ordnungsNummerArt) = 0;
    virtual void setOeffentlicherSchluessel(voba::VobaString const& oeffentlicherSchluessel) = 0;
    virtual void setArtRueckUebermittlung(voba::VobaString const& artRueckUebermittlung) = 0;
    virtual void setAdresseRueckUebermittlung(voba::VobaString const& adresseRueckUebermittlung) = 0;
    virtual void setTelenummer(voba::VobaString const& telenummer) = 0;
    // Stores the value as the plain put does and files the private
    // Kennnummer for the key.
    virtual bool put(FeldSchluessel const& schluessel, voba::VobaString const& wert,
                     voba::VobaString const& privateKennnummer, bool ueberschreiben) = 0;
    virtual bool put(FeldSchluessel const& schluessel, VobaNumber const& wert,
                     voba::VobaString const& privateKennnummer, bool ueberschreiben) = 0;
    // The private Kennnummer filed for the key, or a shared empty text; the
    // reference stays valid while the case lives.
    virtual voba::VobaString const& getPrivateKennnummer(FeldSchluessel const& schluessel) const = 0;

protected:
    using VobaSteuerFallBase::VobaSteuerFallBase;
};

}  // namespace voba::data
