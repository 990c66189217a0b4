// A caller of the library: reads kinds of case and assessment periods and
// prints what the library makes of them.
#include "voba/common/Unterfallart.h"
#include "voba/common/Unterfallarten.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaException.h"
#include "voba/common/VobaRuntime.h"

#include <cstdio>

namespace {

void zeigeUnterfallart(Unterfallart const& art) {
    std::printf("  %-8s Nummer %4d  gleich ESt: %s\n", art.getName().c_str(), art.getId(),
                art == voba::unterfallarten::EST ? "ja" : "nein");
}

void zeigeZeitraum(char const* text, char const* muster) {
    Veranlagungszeitraum const zeitraum(text, muster);
    if (zeitraum.isUndefiniert()) {
        std::printf("  %-9s %-8s undefiniert\n", text, muster);
        return;
    }
    std::printf("  %-9s %-8s Art %d  Jahr %d  Zeitraum %2d  Tag %2d  Quartal %d\n", text, muster,
                zeitraum.getZeitraumArt(), zeitraum.getJahr(), zeitraum.getZeitraum(), zeitraum.getTag(),
                zeitraum.getQuartal());
}

}  // namespace

int main() {
    std::printf("Unterfallarten:\n");
    for (char const* text : {"10", "010", "ESt", "Bilanz", "KapEStA"}) zeigeUnterfallart(Unterfallart(text));

    std::printf("Veranlagungszeitraeume:\n");
    zeigeZeitraum("2009", "YYYY");
    zeigeZeitraum("200907", "YYYYMM");
    zeigeZeitraum("200942", "YYYYZZ");
    zeigeZeitraum("090315", "YYMMTT");
    zeigeZeitraum("20a9", "YYYY");

    try {
        Veranlagungszeitraum zeitraum;
        zeitraum.parseZeitraumString("12345", "YYYY");
    } catch (voba::exception::InvalidFormatException const& fehler) {
        std::printf("Fehler beim Lesen von 12345 als YYYY: Code %d\n", fehler.getFehlerCode());
    }

    std::printf("Betriebsmodus: %d\n", voba::common::VobaRuntime::getRuntime()->getBetriebsModus());
    return 0;
}
