// A caller of the library: reads kinds of case and assessment periods,
// prints what the library makes of them, shows the field information and
// the print template that the installed sample plug-in gives for the
// income-tax declaration 2024 (scripts/run-example.sh points the library at
// the build's plug-ins and a home directory that holds the template), and
// fills such a declaration through the case factory.
#include "voba/common/FeldFormat.h"
#include "voba/common/Formular.h"
#include "voba/common/Unterfallart.h"
#include "voba/common/Unterfallarten.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaException.h"
#include "voba/common/VobaRuntime.h"
#include "voba/data/KennzahlMetaInformation.h"
#include "voba/data/SteuerFallFeldWerteIterator.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/VobaSteuerFallFactory.h"
#include "voba/print/VobaPrintXMLService.h"
#include "voba/service/VobaServiceFactory.h"
#include "voba/service/VobaUfaVzDatenService.h"

#include <cstdio>
#include <memory>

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

void zeigeFeldinformation() {
    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    std::unique_ptr<voba::service::VobaUfaVzDatenService> const feldInfo(
        voba::service::getUfaVzDatenService(voba::unterfallarten::EST, jahr2024));
    if (feldInfo == nullptr) {
        std::printf("Keine Feldinformation zu ESt 2024: kein Plugin geladen.\n");
        return;
    }
    std::printf("Vordrucke ESt 2024:\n");
    for (auto const& formular : feldInfo->getFormularReihenfolge()) {
        std::printf("  %u %-7s bis %2u Exemplare, USB bis %u\n", static_cast<unsigned>(formular.getReihenfolge()),
                    formular.getName().c_str(), formular.getMaxLfdNrVordruck(), formular.getMaxUSB());
    }
    std::printf("Felder ESt 2024:\n");
    for (char const* feldkennung : {"0100101", "0100201", "0100401", "0100601", "0200201", "0500101", "0500401",
                                    "0999999"}) {
        voba::data::KennzahlMetaInformation info;
        if (!feldInfo->getKennzahlMetaInformationen(feldkennung, 0, 1, 1, info)) {
            std::printf("  %s unbekannt\n", feldkennung);
            continue;
        }
        FeldFormat const& format = info.getFormat();
        std::printf("  %s Format %c (Art %d, %2d Nachkommastellen)  Vordruck %-7s  max. Laenge %2d  Zeilen %u  "
                    "fuehrende 0: %-4s  Kennzahl %s\n",
                    feldkennung, format.getFormat(), format.getFormatTyp(), format.getAnzahlDecimalStellen(),
                    info.getVordruckName().c_str(), info.getMaxLaenge(), info.getMaxMZI(),
                    info.getHatFuehrende0() ? "ja" : "nein", info.getKennzahl().c_str());
    }
}

void zeigePut(char const* feldkennung, char const* wie, bool angenommen) {
    std::printf("  put %s (%s): %s\n", feldkennung, wie, angenommen ? "angenommen" : "abgelehnt");
}

void zeigeSteuerfall() {
    using namespace voba::data;
    VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getFactory();
    SteuerFallId const id{SteuerId{"2181508150", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")};
    auto* const fall = dynamic_cast<VobaErklSteuerFall*>(factory->createSteuerFall(STEUERFALL_ERKLAERUNG, id));
    if (fall == nullptr) {
        std::printf("Keine Erklaerung angelegt.\n");
        return;
    }
    fall->setHersteller("74931");
    fall->setTestmerker("700000004");
    fall->setVorgang("send-Auth");
    fall->setFinanzamt(2181);
    fall->setErstellungsZeitpunkt(VobaDate(2025, 5, 31, 10, 30, 0));
    std::printf("Erklaerung ESt 2024 (Telenummer %s, %d Steuerfall):\n", fall->getTelenummer().c_str(),
                factory->getSteuerfallAnzahl());
    auto const schluessel = [](char const* feldkennung, std::uint32_t usb = 0) {
        return FeldSchluessel(usb, feldkennung, 1, 1);
    };
    zeigePut("0100101", "Text", fall->put(schluessel("0100101"), voba::VobaString("Erika"), true));
    zeigePut("0100201", "Text", fall->put(schluessel("0100201"), voba::VobaString("Mustermann"), true));
    zeigePut("0100401", "Text", fall->put(schluessel("0100401"), voba::VobaString("01.01.1980"), true));
    zeigePut("0200201", "Zahl 45000,50 mit privater Kennnummer",
             fall->put(schluessel("0200201", 1), VobaNumber(voba::VobaString("45000,50")), "P-110", true));
    zeigePut("0500401", "Zahl 13, Format K erlaubt 1 bis 12",
             fall->put(schluessel("0500401", 2), VobaNumber(13), true));
    zeigePut("0100012", "Text, Merkfeld Belege", fall->put(schluessel("0100012"), voba::VobaString("1"), true));
    std::printf("  Flags %d: signiert %s, Belege %s, Bescheidempfaenger %s\n", fall->getFlags(),
                fall->istSigniert() ? "ja" : "nein", fall->hatBelege() ? "ja" : "nein",
                fall->istBescheidEmpfaenger() ? "ja" : "nein");
    std::printf("  Werte:\n");
    for (SteuerFallFeldWerteIterator* it = fall->getFeldWerteIterator(); it->isGueltig(); it->next()) {
        FeldSchluessel const feld = it->getFeldSchluessel();
        std::printf("    %-16s %-12s private Kennnummer \"%s\"\n", feld.toString().c_str(), it->getWert().c_str(),
                    fall->getPrivateKennnummer(feld).c_str());
    }
    factory->releaseSteuerFall(fall);
    std::printf("  freigegeben, %d Steuerfaelle\n", factory->getSteuerfallAnzahl());
}

void zeigeDruckvorlagen() {
    VobaPrintXMLService* service = voba::service::getPrintXMLService();
    std::printf("Druckvorlagen:\n");
    for (auto const& vorlage : service->getVorlagenInformation(nullptr, nullptr)) {
        std::printf("  %-12s Produktversion %-10s Dateiversion %s\n", vorlage.getDateiname().c_str(),
                    vorlage.getProduktVersion().toString().c_str(), vorlage.getDateiVersion().toString().c_str());
    }
    voba::VobaString text;
    if (service->getPrintXML(voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY"), text)) {
        std::printf("Druckvorlage ESt 2024: %zu Bytes\n", text.size());
    } else {
        std::printf("Keine Druckvorlage zu ESt 2024.\n");
    }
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
    zeigeFeldinformation();
    zeigeDruckvorlagen();
    zeigeSteuerfall();
    return 0;
}
