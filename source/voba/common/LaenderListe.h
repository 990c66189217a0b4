// The list of states with their codes, read from the lines built into the
// library: a comment header, then one row per state. The list owns its
// entries. Its one query tells whether an ISO 3166 alpha-2 code belongs to a
// state of the list.
#pragma once

#include "voba/common/VobaString.h"

#include <vector>

namespace voba::common {

class LaenderListe {
public:
    // The first five fields of one line. A comment line, one that begins
    // with '#', gives an entry too: its pieces between the ';'.
    class LaenderListenEintrag {
    public:
        LaenderListenEintrag(voba::VobaString bezeichnung, voba::VobaString isoAlpha3,
                             voba::VobaString ofdLaenderschluessel, voba::VobaString lohnLaenderkennzeichen,
                             voba::VobaString isoAlpha2);

        bool istKommentar() const;

        voba::VobaString bezeichnung;
        voba::VobaString isoAlpha3;
        voba::VobaString ofdLaenderschluessel;
        voba::VobaString lohnLaenderkennzeichen;
        voba::VobaString isoAlpha2;
    };

    // Reads the built-in lines: a new list holds one entry per line.
    LaenderListe();

    // Appends one entry for each built-in line, in line order, behind the
    // entries already there.
    void liesLaender();

    // True when a state row carries exactly this alpha-2 code. Comment lines
    // carry no code, and "_NULL_" (a state without code) and the empty text
    // are no code.
    bool istAlpha2Bekannt(voba::VobaString const& code) const;

    std::vector<LaenderListenEintrag> const& getLaender() const { return laender; }

private:
    std::vector<LaenderListenEintrag> laender;
};

}  // namespace voba::common
