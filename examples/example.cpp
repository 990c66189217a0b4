// A caller of the library: reads kinds of case and assessment periods,
// prints what the library makes of them, shows the field information and
// the print template that the installed sample plug-in gives for the
// income-tax declaration 2024 (scripts/run-example.sh points the library at
// the build's plug-ins and a home directory that holds the template), fills
// such a declaration through the case factory, and checks two declarations through the master validation service: the
// formal check of the library, then the plug-in's plausibility rules.
#include "voba/chk/PruefErgebnis.h"
#include "voba/chk/PruefErgebnisFactory.h"
#include "voba/chk/VobaMasterValidierungsService.h"
#include "voba/common/DatenLieferant.h"
#include "voba/common/FeldFormat.h"
#include "voba/common/Formular.h"
#include "voba/common/Latin9Codec.h"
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

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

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
    for (char const* feldkennung : {"0100101", "0100201", "0100401", "0100601", "0200201", "0500101", "0500401", "0500601",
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

// The library's texts are ISO-8859-15; the terminal wants UTF-8.
std::string alsUtf8(voba::VobaString const& text) {
    std::string utf8;
    for (char const zeichen : text) {
        char32_t const codePoint = voba::latin9::codePointOf(static_cast<unsigned char>(zeichen));
        if (codePoint < 0x80) {
            utf8 += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            utf8 += static_cast<char>(0xC0 | (codePoint >> 6));
            utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (codePoint >> 12));
            utf8 += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    return utf8;
}

void setze(voba::data::VobaSteuerFallBase& fall, char const* feldkennung, std::uint32_t lfdNr, char const* wert,
           std::uint32_t usb = 0) {
    bool const angenommen = fall.put(FeldSchluessel(usb, feldkennung, lfdNr, 1), voba::VobaString(wert), true);
    std::printf("  %s/%u.%u.1 = %s%s\n", feldkennung, usb, lfdNr, wert, angenommen ? "" : " (abgelehnt)");
}

// Validates the case through the master validation service and prints the
// result code and the check result in both renderings.
void pruefe(voba::data::VobaSteuerFallBase& fall) {
    std::unique_ptr<PruefErgebnis> const ergebnis(PruefErgebnisFactory::createPruefErgebnis(fall));
    int const code = voba::service::getMasterValidierungsService()->validate(fall, *ergebnis);
    std::printf("Ergebnis der Pruefung: %d\n", code);
    std::printf("Pruefergebnis als XML:\n%s",
                alsUtf8(ergebnis->getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML)).c_str());
    std::printf("Pruefergebnis als Pipe-Text:\n%s\n\n",
                alsUtf8(ergebnis->getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_PSL)).c_str());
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

// A declaration of income tax 2024 with a header that the formal check accepts.
voba::data::VobaSteuerFallBase* neueErklaerung(char const* steuernummer) {
    using namespace voba::data;
    SteuerFallId const id{SteuerId{steuernummer, "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")};
    VobaSteuerFallBase* const fall = VobaSteuerFallFactory::getFactory()->createSteuerFall(STEUERFALL_ERKLAERUNG, id);
    if (fall == nullptr) return nullptr;
    fall->setHersteller("74931");
    fall->setTestmerker("700000004");
    fall->setCopyright("(c) Beispiel-Software");
    fall->setDatenLieferant(DatenLieferant("Beispiel Steuerbuero", "Hauptstr. 1", "25813", "Husum"));
    fall->setFinanzamt(2181);
    return fall;
}

void pruefeSteuerfaelle() {
    voba::data::VobaSteuerFallFactory* const factory = voba::data::VobaSteuerFallFactory::getFactory();
    voba::data::VobaSteuerFallBase* const fall = neueErklaerung("2181508150");
    if (fall == nullptr) {
        std::printf("Keine Erklaerung angelegt.\n");
        return;
    }
    std::printf("\nErklaerung ESt 2024 mit einem Datum in falscher Form und zu hohen Kinderbetreuungskosten:\n");
    setze(*fall, "0100101", 1, "Erika Mustermann");
    setze(*fall, "0100401", 1, "1.1.1980");
    setze(*fall, "0500101", 1, "Max");
    setze(*fall, "0500601", 1, "6000");
    setze(*fall, "0500101", 2, "Moritz");
    setze(*fall, "0500601", 2, "4500");
    pruefe(*fall);

    std::printf("Dieselbe Erklaerung mit dem Datum in richtiger Form: jetzt laufen die Regeln des Plugins:\n");
    setze(*fall, "0100401", 1, "01.01.1980");
    pruefe(*fall);
    factory->releaseSteuerFall(fall);

    voba::data::VobaSteuerFallBase* const gut = neueErklaerung("2181508151");
    if (gut == nullptr) return;
    std::printf("Eine zweite Erklaerung ohne Fehler:\n");
    setze(*gut, "0100101", 1, "Max Mustermann");
    setze(*gut, "0200201", 1, "45000,50", 1);
    setze(*gut, "0500101", 1, "Lena");
    setze(*gut, "0500601", 1, "2400");
    pruefe(*gut);
    factory->releaseSteuerFall(gut);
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
    pruefeSteuerfaelle();
    return 0;
}
