#include "voba/basis/SystemCheck.h"

#include "voba/basis/PatchVersion.h"
#include "voba/common/Latin9.h"
#include "voba/common/VobaLog.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/DialogService.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"
#include "vobautil/VobaSystemInformation.h"

#include <string_view>

using voba::VobaString;
using namespace voba::literals;

namespace voba::basis {

namespace {

constexpr char const* kategorie = "vobabasis.voba.common.systemCheck";

constexpr char const* ueberschrift = "~~~~~~~~~~~~~~~~~~~~ System Check ~~~~~~~~~~~~~~~~~~~~";
constexpr char const* abschnittBetriebssystem = " 1. Betriebsystem Informationen                     ";
constexpr char const* abschnittPlattform = " 2. Plattform Informationen                     ";
constexpr char const* abschnittSpeicher = " 3. Speicher Informationen                     ";
constexpr char const* abschnittBibliotheken = " 4. Shared Library Informationen                     ";
// What the user's log puts between the two texts of a line.
constexpr std::string_view faktTrenner = ": ";
constexpr char const* ergebnisOk = " ######## Ergebnis : Kein Fehler aufgetreten.         ";

// The error block, when the facts of the machine are not there.
char const* const fehlerBlock[] = {
    " ######## Ergebnis : Es sind FEHLER aufgetreten !     ",
    "                                                      ",
    " Tipps zur Fehlerbeseitigung                          ",
    "                                                      ",
    "    a) Ggf. Netzwerkeinträge in vk.ini kontrollieren  "_latin9,
    "                                                      ",
};

class Bericht {
public:
    explicit Bericht(log4cxx::Log4cxx* logger) : logger(logger) {}

    void zeile(VobaString const& text) const { voba::common::vobaLogZeile(logger, text); }

    // One fact: its label, which ends in ": " and perhaps further blanks,
    // then its value, as one line. The user's log joins a first and a second
    // text with ": ", so the label's own ": " is left to that join and the
    // blanks after it go before the value; an empty value leaves the label
    // alone, since the log joins no empty second text.
    void fakt(VobaString const& label, VobaString const& wert) const {
        if (wert.empty()) {
            zeile(label);
            return;
        }
        std::size_t const trenner = label.rfind(faktTrenner);
        voba::common::vobaLogZeile(logger, label.substr(0, trenner), label.substr(trenner + faktTrenner.size()) + wert);
    }
    void leer(std::size_t breite = 52) const { zeile(VobaString(breite, ' ')); }

private:
    log4cxx::Log4cxx* logger;
};

}  // namespace

int makeSystemCheck(bool withDialog) {
    VobaSystemInformation const information;
    return makeSystemCheck(information, withDialog);
}

int makeSystemCheck(VobaSystemInformation const& info, bool withDialog) {
    log4cxx::Log4cxx* logger = Logger::getInstance(kategorie);
    LogSpur const spur(logger, "makeSystemCheck()");
    VobaErweiterungsManager::getInstanz();
    Bericht const bericht(logger);

    if (info.getStatus() != 1) {
        for (char const* text : fehlerBlock) bericht.zeile(text);
        return 1;
    }

    bool const dialog = withDialog && isDialogEnabled();
    VobaString const blank(" ");
    if (dialog) initDialog(blank, blank, blank, blank, blank, blank, blank, blank, blank, blank, 100, 0);

    bericht.leer(63);
    bericht.zeile(ueberschrift);
    bericht.leer();
    bericht.zeile(abschnittBetriebssystem);
    bericht.leer();
    bericht.fakt("    Produktname     : ", info.getProductName());
    bericht.fakt("    Produktzusatz   : ", info.getProductSuffix());
    bericht.fakt("    Version         : ", info.getVersion());
    bericht.fakt("    Typ\t\t\t \t: ", info.getOsTypeAsString());
    if (info.getOsType() == 1 || info.getOsType() == 2) {
        bericht.fakt("    KernelVersion   : ", info.getKernelVersion());
    } else if (info.getOsType() >= 3) {
        bericht.fakt("    Build           : ", info.getBuild());
    }
    bericht.fakt("    ServicePack     : ", info.getServicePack());
    bericht.leer();
    if (dialog) {
        updateDialog("Produktname:", info.getProductName(), "Produktzusatz:", info.getProductSuffix(), "ServicePack:",
                     info.getServicePack(), "ProduktVersion:", info.getVersion() + "(" + info.getBuild() + ")",
                     "Test System :", "OS Informationen anzeigen ", 25, 100);
    }

    VobaString const prozessoren = int2String(info.getNumberOfProcessors());
    bericht.zeile(abschnittPlattform);
    bericht.leer();
    bericht.fakt("    Architektur          : ", info.getArchitecture());
    bericht.fakt("    Anzahl Prozessoren   : ", prozessoren);
    bericht.leer();
    if (dialog) {
        updateDialog("Architektur:", info.getArchitecture(), "", "", "Prozessoren:", prozessoren, "", "",
                     "Test System:", "Plattform Informationen anzeigen", 50, 100);
    }

    VobaString const physikalisch = int642String(info.getTotalPhysicalMemory());
    VobaString const physikalischFrei = int642String(info.getFreePhysicalMemory());
    VobaString const auslagerung = int642String(info.getTotalPageFile());
    VobaString const auslagerungFrei = int642String(info.getFreePageFile());
    bericht.zeile(abschnittSpeicher);
    bericht.leer();
    bericht.fakt("    Physikalischer Arbeitsspeicher        :  ", physikalisch);
    bericht.fakt("    Freier physikalischer Arbeitsspeicher :  ", physikalischFrei);
    bericht.fakt("    Größe der Auslagerungsdatei           :  "_latin9, auslagerung);
    bericht.fakt("    Von der Auslagerungsdatei sind frei   :  ", auslagerungFrei);
    bericht.leer();
    if (dialog) {
        updateDialog("Realer Speicher gesamt   :", physikalisch, "Realer Speicher frei     :", physikalischFrei,
                     "Auslagerungsdatei gesamt:", auslagerung, "Auslagerungsdatei frei  :", auslagerungFrei,
                     "Test System:", "Speicherbelegung anzeigen", 75, 100);
        closeDialog();
    }

    bericht.zeile(abschnittBibliotheken);
    bericht.leer();
    logBinaryVersionInfos();

    bericht.leer(54);
    bericht.leer(54);
    bericht.zeile(ergebnisOk);
    bericht.leer();
    bericht.zeile(VobaString(52, '~'));
    bericht.leer();
    return 0;
}

}  // namespace voba::basis
