#include "voba/chk/TestabdeckungEinfach.h"

voba::VobaString TestabdeckungEinfach::toString() const {
    voba::VobaString text("TestabdeckungEinfach(VZ=");
    text += veranlagungszeitraum.getZeitraumText();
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
