#include "voba/chk/TestabdeckungEinfach.h"

voba::VobaString TestabdeckungEinfach::toString() const {
    // Read through a copy, whose construction and destruction show in the
    // period's trace.
    Veranlagungszeitraum const zeitraum(veranlagungszeitraum);
    voba::VobaString text("TestabdeckungEinfach(VZ=");
    text += zeitraum.getZeitraumText();
    text += ",UFA=";
    text += unterfallart.getName();
    text += "):";
    char trenner = ' ';
    for (Eintrag const& eintrag : eintraege) {
        text += trenner;
        text += eintrag.text;
        trenner = ',';
    }
    return text;
}
