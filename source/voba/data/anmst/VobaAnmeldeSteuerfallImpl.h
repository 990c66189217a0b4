// The registration-type case: its header fields as members, its field values
// in an embedded in-memory store, and its data supplier kept as six ordinary
// field values of that store. The tax case factory makes it through the
// allocator of kind STEUERFALL_ANMELDUNG and deletes it when the caller
// releases it; deleted in any other way it takes itself out of the factory.
// Its puts never touch its flags.
//
// The case owns its store and its two timestamps; the logger belongs to the
// utility library. It traces its construction, destruction, reads and puts.
#pragma once

#include "voba/common/DatenLieferant.h"
#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"
#include "voba/data/SteuerFallId.h"
#include "voba/data/VobaSteuerfallMemBasis.h"
#include "voba/data/anmst/VobaAnmeldeSteuerFall.h"
#include "vobautil/VobaDate.h"

#include <cstdint>

namespace log4cxx {
class Log4cxx;
}

namespace voba::data::anmst::impl {

// Where the data supplier's texts stand: USB 0, form instance 1, row 1 of
// the field ids of name, street, postcode, town, e-mail and telephone.
extern FeldSchluessel const felderDatenlieferant[6];

class VobaAnmeldeSteuerfallImpl : public voba::data::impl::VobaSteuerfallMemBasis<VobaAnmeldeSteuerFall> {
public:
    // A new case of the identity with no flag set, empty header texts and
    // registration type 0.
    explicit VobaAnmeldeSteuerfallImpl(SteuerFallId const& id);
    ~VobaAnmeldeSteuerfallImpl() override;

    using VobaSteuerfallMemBasis::getErstellungsZeitpunkt;
    using VobaSteuerfallMemBasis::getUebermittlungsZeitpunkt;

    bool put(FeldSchluessel const& schluessel, voba::VobaString const& wert, bool ueberschreiben) override;
    bool put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) override;
    voba::VobaString const& getWert(bool& gefunden, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                    std::uint32_t zeilenIndex) const override;
    voba::VobaString const& getWert(bool& gefunden, std::uint32_t usb, voba::VobaString const& feldkennung,
                                    std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const override;
    // Takes the new identity and moves the store; nothing else changes.
    bool changeSteuerFallId(SteuerFallId const& id) override;

    // Rebuilt from the values at USB 0, form instance 1, row 1; a text the
    // store does not hold is empty.
    DatenLieferant getDatenLieferant() const override;
    // Puts name, street, postcode and town, and the telephone and e-mail
    // when they are not empty, replacing what the store holds.
    void setDatenLieferant(DatenLieferant const& datenLieferant) override;
    // No time held: false, with the pointer left as it was.
    bool getErstellungsZeitpunkt(VobaDate** zeitpunkt) const override;
    bool getUebermittlungsZeitpunkt(VobaDate** zeitpunkt) const override;
    // Always "10, 8, 4, 26410".
    voba::VobaString getVersionVoba() const override;

    voba_anmeldetyp_t getAnmeldeTyp() const override;
    void setAnmeldeTyp(voba_anmeldetyp_t anmeldeTyp) override;

private:
    log4cxx::Log4cxx* logger;
    voba_anmeldetyp_t anmeldeTyp {};
};

}  // namespace voba::data::anmst::impl
