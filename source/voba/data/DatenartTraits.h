// The data traits of a kind of case: the three marker fields whose values
// mark a declaration as signed, as having receipts and as the recipient of
// the assessment notice, and the two ways of setting a case's flags from
// them. The library holds one fixed table of traits; getDatenartTraits hands
// out copies, which belong to the caller. A traits object owns its texts and
// never changes after it is built.
#pragma once

#include "voba/common/FeldSchluessel.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/VobaString.h"

namespace voba {

namespace data {
class VobaSteuerFallBase;
}

class DatenartTraits {
public:
    DatenartTraits(Unterfallart const& unterfallart, voba::VobaString const& kennungSigniert,
                   voba::VobaString const& kennungBelege, voba::VobaString const& kennungBescheidEmpfaenger,
                   bool const& zusatzKennzeichen);
    DatenartTraits(DatenartTraits const& other);
    DatenartTraits& operator=(DatenartTraits const& other);
    virtual ~DatenartTraits();

    Unterfallart getUnterfallart() const { return unterfallart; }
    voba::VobaString const& getKennungSigniert() const { return kennungSigniert; }
    voba::VobaString const& getKennungBelege() const { return kennungBelege; }
    voba::VobaString const& getKennungBescheidEmpfaenger() const { return kennungBescheidEmpfaenger; }
    // Carried with the traits; the library reads it nowhere.
    bool getZusatzKennzeichen() const { return zusatzKennzeichen; }

    // Sets at most one flag: that of the first marker, in the order signed,
    // receipts, notice recipient, whose field holds a value at USB 0, form
    // instance and row 1 (any USB on a USB field). Flags set before stay.
    void updateSteuerfall(voba::data::VobaSteuerFallBase& steuerfall) const;
    // Sets the flag of the first marker that equals the key's field id byte
    // for byte; the key's numbers play no part.
    void updateSteuerfall(voba::data::VobaSteuerFallBase& steuerfall, FeldSchluessel const& schluessel) const;

private:
    voba::VobaString kennungSigniert;
    voba::VobaString kennungBelege;
    voba::VobaString kennungBescheidEmpfaenger;
    Unterfallart unterfallart;
    bool zusatzKennzeichen;
};

// The table, built when the library loads.
extern DatenartTraits const KST_TRAITS;
extern DatenartTraits const EST_TRAITS;
extern DatenartTraits const UST_TRAITS;
extern DatenartTraits const GEWST_TRAITS;
extern DatenartTraits const GEWSTZERL_TRAITS;
extern DatenartTraits const EUER_TRAITS;
extern DatenartTraits const FEIN_TRAITS;
// The traits of every other kind: three empty markers.
extern DatenartTraits const EMPTY_TRAITS;

// A copy of the traits of the kind, compared as kinds compare; the empty
// traits, with a line in the user's log, for a kind without traits.
DatenartTraits getDatenartTraits(Unterfallart const& unterfallart);

}  // namespace voba
