// The tax case: one declaration or one registration-type return, which a
// caller fills with header data and field values and the validation checks.
// It is a field value store extended by the case header, the kind of the
// case object and a UUID that no other case of the process has. Every other
// part of the library, and the validation plug-ins, reach a case only
// through this interface; the order of its virtual operations is part of
// the library's boundary with them.
//
// Cases are made and deleted by the tax case factory and are never copied.
// Getters hand out copies; a `VobaDate**` getter places a new date that the
// caller deletes.
#pragma once

#include "voba/common/DatenLieferant.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/VobaString.h"
#include "voba/data/SteuerFallFeldWerte.h"
#include "voba/data/SteuerFallId.h"
#include "vobautil/UUID.h"
#include "vobautil/VobaDate.h"

#include <cstdint>

namespace voba::data {

// The kind of a case object.
enum VobaSteuerfallType : int {
    STEUERFALL_ERKLAERUNG = 0,  // derives from VobaErklSteuerFall
    STEUERFALL_ANMELDUNG = 1,   // derives from anmst::VobaAnmeldeSteuerFall
};

// The bits of a case's flag word; a new case has none, and none is ever cleared.
enum SteuerfallFlags : int {
    SIGNIERT = 1,
    HAT_BELEGE = 2,
    BESCHEID_EMPFAENGER = 4,  // recipient of the assessment notice
};

class VobaSteuerFallBase : public SteuerFallFeldWerte {
public:
    VobaSteuerFallBase(VobaSteuerFallBase const&) = delete;
    VobaSteuerFallBase& operator=(VobaSteuerFallBase const&) = delete;
    using SteuerFallFeldWerte::operator=;
    ~VobaSteuerFallBase() override;

    virtual void setFlag(SteuerfallFlags flag) = 0;
    virtual std::int32_t getFlags() const = 0;
    virtual bool istSigniert() const = 0;
    virtual bool hatBelege() const = 0;
    virtual bool istBescheidEmpfaenger() const = 0;
    virtual voba::VobaString getTransferTicket() const = 0;
    virtual voba::VobaString getVorgang() const = 0;
    virtual std::int32_t getLaufnummer() const = 0;
    virtual DatenLieferant getDatenLieferant() const = 0;
    // A date built by default when the case holds none.
    virtual VobaDate getErstellungsZeitpunkt() const = 0;
    // true: a new copy of the time, which the caller deletes, is placed in
    // `zeitpunkt`; false: the case holds none.
    virtual bool getErstellungsZeitpunkt(VobaDate** zeitpunkt) const = 0;
    virtual VobaDate getUebermittlungsZeitpunkt() const = 0;
    virtual bool getUebermittlungsZeitpunkt(VobaDate** zeitpunkt) const = 0;
    virtual voba::VobaString getTestmerker() const = 0;
    virtual voba::VobaString getHersteller() const = 0;
    virtual voba::VobaString getCopyright() const = 0;
    // The kind of case of the case's identity.
    virtual Unterfallart getUnterfallArt() const = 0;
    virtual voba::VobaString getVersionExtern() const = 0;
    // The tax office number.
    virtual std::int32_t getFinanzamt() const = 0;
    virtual voba::VobaString getVersionVoba() const = 0;
    virtual void setTransferTicket(voba::VobaString const& transferTicket) = 0;
    virtual void setVorgang(voba::VobaString const& vorgang) = 0;
    virtual void setLaufnummer(std::int32_t const& laufnummer) = 0;
    virtual void setDatenLieferant(DatenLieferant const& datenLieferant) = 0;
    // The case keeps a copy of its own.
    virtual void setErstellungsZeitpunkt(VobaDate const& zeitpunkt) = 0;
    virtual void setUebermittlungsZeitpunkt(VobaDate const& zeitpunkt) = 0;
    virtual void setTestmerker(voba::VobaString const& testmerker) = 0;
    virtual void setHersteller(voba::VobaString const& hersteller) = 0;
    virtual void setCopyright(voba::VobaString const& copyright) = 0;
    virtual void setVersionExtern(voba::VobaString const& versionExtern) = 0;
    // Accepted and ignored.
    virtual void setVersionVoba(voba::VobaString const& versionVoba) = 0;
    virtual void setFinanzamt(std::int32_t const& finanzamt) = 0;

    VobaSteuerfallType getSteuerfallType() const { return steuerfallType; }
    voba::common::UUID const& getUUID() const { return uuid; }

protected:
    // Copies the identity and takes a new UUID; the kind is that of the
    // concrete case.
    VobaSteuerFallBase(SteuerFallId const& id, VobaSteuerfallType steuerfallType);

private:
    VobaSteuerfallType steuerfallType;
    voba::common::UUID uuid;
};

}  // namespace voba::data
