#include "voba/basis/PatchVersion.h"

#include "legacy/Konfiguration.h"
#include "voba/common/VobaLog.h"
#include "voba/print/VobaPrintXMLService.h"
#include "voba/service/VobaServiceFactory.h"
#include "voba/util/PipeSeparatedList.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaPluginManager.h"
#include "vobautil/DialogService.h"
#include "vobautil/DirReader.h"
#include "vobautil/FileUtil.h"
#include "vobautil/LogSpur.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/StringUtil.h"
#include "vobautil/SystemProperties.h"
#include "vobautil/UtilServiceFactory.h"
#include "vobautil/VobaVersion.h"

#include <array>
#include <memory>
#include <vector>

using voba::VobaString;
using vobabasis::voba::data::VobaBinaryListId;

namespace {

constexpr char const* kategorie = "vobabasis.voba.common.patchVersion";
constexpr char const* nichtVorhanden = "nicht vorhanden";
constexpr char const* unbekannteVersion = "???";
constexpr char const* listenPraefix = "VOBA_BINARY_LIST_";
constexpr char const* listenDatei = "vobaVersion.lst";
constexpr char const* meldungsTitel = "QUELSO";
constexpr std::int32_t meldungsArtFehler = 0x31;
constexpr std::int32_t meldungsArtBericht = 1;
constexpr char const* bilanz = "bilanz";

// The files the project installs, as this installation names them. The
// client's own component libraries make list 1; list 0 holds them and every
// further file. Libraries are named without their ending, which is added
// when the lists are built.
constexpr std::array komponentenBibliotheken = {"libvobautil", "libvobaplugin", "libvobabasis"};
constexpr std::array weitereBibliotheken = {"libvobaplugin_est"};
constexpr char const* bibliotheksEndung = ".so";
// The endings of the files that take part in the report.
constexpr std::array dateiEndungen = {".so"};

template <std::size_t... N>
std::vector<VobaString> baueListe(std::array<char const*, N> const&... bibliotheken) {
    std::vector<VobaString> liste;
    (..., [&] {
        for (char const* name : bibliotheken) liste.push_back(VobaString(name) + bibliotheksEndung);
    }());
    liste.push_back(_CONST_ENDE_STRING);
    return liste;
}

std::vector<VobaString> const TotalListOfVoba = baueListe(komponentenBibliotheken, weitereBibliotheken);
std::vector<VobaString> const ListOfVoba = baueListe(komponentenBibliotheken);

log4cxx::Log4cxx* logger() { return Logger::getInstance(kategorie); }

bool nimmtTeil(VobaString const& kleinName) {
    for (char const* endung : dateiEndungen) {
        if (endsWith(kleinName, endung)) return true;
    }
    return false;
}

void meldeGefunden(char const* art, str_sharedLibStruct const& eintrag) {
    logZeile(logger(), LogLevel::Debug, [&] {
        return VobaString("Gefundene ") + art + ": " + eintrag.dateiname + ", Dateiversion: " + eintrag.dateiVersion +
               ", Produktversion: " + eintrag.produktVersion;
    });
}

str_sharedLibStruct liesVersionen(VobaString const& name, VobaString const& datei, char const* art) {
    str_sharedLibStruct eintrag{name, false, nichtVorhanden, nichtVorhanden};
    eintrag.vorhanden = getSharedLibVersionInfo(datei, eintrag.produktVersion, eintrag.dateiVersion);
    meldeGefunden(art, eintrag);
    return eintrag;
}

void sammleProgrammDateien(VobaBinaryListId id, std::list<str_sharedLibStruct>& bericht) {
    std::unique_ptr<PipeSeparatedList> const liste(getBinaryListOfVoba(id));
    std::list<VobaString> namen;
    if (liste != nullptr) {
        for (VobaString const& name : liste->getList()) namen.push_back(tolower(name));
    }
    DirReader const verzeichnis(getSystemPropertyVobaHome(), "*.*");
    logZeile(logger(), LogLevel::Debug, "Evaluierung der Voba-Kernkomponenten:");
    for (VobaString const& datei : verzeichnis.getFiles()) {
        VobaString const klein = tolower(datei);
        if (!nimmtTeil(klein)) continue;
        for (VobaString const& name : namen) {
            if (name == klein) bericht.push_back(liesVersionen(datei, datei, "Voba-Kernkomponente"));
        }
    }
}

void sammlePlugins(Unterfallart const* unterfallart, Veranlagungszeitraum const* zeitraum,
                   std::list<str_sharedLibStruct>& bericht) {
    logZeile(logger(), LogLevel::Debug, "Evaluierung der Voba-Pluginkomponenten:");
    VobaPluginManager* manager = VobaPluginManager::getInstanz(VobaErweiterungsManager::getInstanz());
    if (manager == nullptr) return;
    for (VobaPlugin* eintrag : manager->getRegistriertePlugins()) {
        auto const* plugin = dynamic_cast<VobaPluginV1 const*>(eintrag);
        if (plugin == nullptr) continue;
        bool const berichtet =
            (unterfallart == nullptr && zeitraum == nullptr) ||
            (unterfallart != nullptr && zeitraum != nullptr &&
             !plugin->providesUnterfallartUndVeranlagungszeitraum(*unterfallart, *zeitraum).empty());
        if (berichtet) {
            bericht.push_back(liesVersionen(plugin->getName(), plugin->getBibliotheksDatei(), "Voba-Pluginkomponente"));
        }
    }
}

void sammleDruckvorlagen(Unterfallart const* unterfallart, Veranlagungszeitraum const* zeitraum,
                         std::list<str_sharedLibStruct>& bericht) {
    VobaPrintXMLService* service = voba::service::getPrintXMLService();
    if (service == nullptr) return;
    for (auto const& vorlage : service->getVorlagenInformation(unterfallart, zeitraum)) {
        str_sharedLibStruct eintrag{vorlage.getDateiname(), true, vorlage.getProduktVersion().toString(),
                                    vorlage.getDateiVersion().toString()};
        meldeGefunden("PrintXML-Druckkomponente", eintrag);
        bericht.push_back(std::move(eintrag));
    }
}

VobaString angezeigt(VobaString const& version) { return version == nichtVorhanden ? unbekannteVersion : version; }

// The tabs between the columns of the message text, by the length of the name.
VobaString luecke(VobaString const& name) {
    if (name.size() <= 3) return "\t\t\t\t\t";
    if (name.size() <= 13) return "\t\t";
    return "\t";
}

VobaString linksBuendig(VobaString const& text, std::size_t breite) {
    return text.size() >= breite ? text : text + VobaString(breite - text.size(), ' ');
}

// One line of the list file; a text longer than its column moves the rest
// of the line to the right.
VobaString listenZeile(VobaString const& name, VobaString const& fv, VobaString const& pv) {
    return "Datei:" + linksBuendig(name, 30) + "Fileversion:" + linksBuendig(fv, 20) + " Produktversion:" +
           linksBuendig(pv, 20) + "\r\n";
}

bool meldungenUnterdrueckt(bool mitMeldungen) {
    VobaString const wert = vobabasis::leseKonfiguration("MESSAGEBOX", "No_Messageboxes", "0", vobabasis::vkIni);
    return string2Int(wert) != 0 || !mitMeldungen;
}

void zeigeMeldung(VobaString const& text, std::int32_t art) {
    DialogService* dialoge = getGuiService();
    if (dialoge != nullptr) dialoge->messageBox(text, meldungsTitel, art);
}

}  // namespace

PropertiesService* getPropertiesService() { return dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(1)); }

DialogService* getGuiService() { return dynamic_cast<DialogService*>(UtilServiceFactory::getService(3)); }

bool isSecondVersionHigherThanFirst(int erster1, int erster2, int erster3, int erster4, int zweiter1, int zweiter2,
                                    int zweiter3, int zweiter4) {
    std::array const erster = {erster1, erster2, erster3, erster4};
    std::array const zweiter = {zweiter1, zweiter2, zweiter3, zweiter4};
    for (std::size_t i = 0; i < erster.size(); ++i) {
        if (erster[i] != zweiter[i]) return zweiter[i] > erster[i];
    }
    return false;
}

PipeSeparatedList* getBinaryListOfVoba(VobaBinaryListId id) {
    LogSpur const spur(logger(), [id] { return "getBinaryListOfVoba(\"" + int2String(id) + "\")"; });
    switch (id) {
        case vobabasis::voba::data::VOBA_BINARY_LIST_GESAMT: return new PipeSeparatedList(TotalListOfVoba.data());
        case vobabasis::voba::data::VOBA_BINARY_LIST_KOMPONENTEN: return new PipeSeparatedList(ListOfVoba.data());
    }
    logZeile(logger(), LogLevel::Error, [id] { return "Liste '" + (listenPraefix + int2String(id)) + "' nicht bekannt."; });
    return nullptr;
}

std::list<str_sharedLibStruct> getSharedLibVersionInfo(VobaBinaryListId id, Unterfallart const* unterfallart,
                                                       Veranlagungszeitraum const* zeitraum) {
    LogSpur const spur(logger(), "getSharedLibVersionInfo(..)");
    std::list<str_sharedLibStruct> bericht;
    sammleProgrammDateien(id, bericht);
    if (unterfallart != nullptr && unterfallart->getName() == bilanz) {
        logZeile(logger(), LogLevel::Debug, "Wegen Unterfallart = Bilanz keine Pluginkomponenten gesucht!");
        return bericht;
    }
    sammlePlugins(unterfallart, zeitraum, bericht);
    sammleDruckvorlagen(unterfallart, zeitraum, bericht);
    return bericht;
}

bool getHighestVersions(VobaString& produktVersion, VobaString& dateiVersion) {
    LogSpur const spur(logger(), "getHighestVersions(..)");
    struct Hoechste {
        std::array<int, 4> teile {};
        VobaString text;

        void vergleiche(VobaString const& version) {
            if (version == nichtVorhanden) return;
            std::array<VobaString, 4> texte;
            splitVersionInfo(version, texte[0], texte[1], texte[2], texte[3]);
            std::array<int, 4> const neu = {string2Int(texte[0]), string2Int(texte[1]), string2Int(texte[2]),
                                            string2Int(texte[3])};
            if (isSecondVersionHigherThanFirst(teile[0], teile[1], teile[2], teile[3], neu[0], neu[1], neu[2], neu[3])) {
                teile = neu;
                text = version;
            }
        }
    };
    Hoechste produkt;
    Hoechste datei;
    for (auto const& eintrag : getSharedLibVersionInfo(vobabasis::voba::data::VOBA_BINARY_LIST_KOMPONENTEN, nullptr,
                                                       nullptr)) {
        produkt.vergleiche(eintrag.produktVersion);
        datei.vergleiche(eintrag.dateiVersion);
    }
    produktVersion = produkt.text;
    dateiVersion = datei.text;
    return true;
}

VobaString doPatchVersion(bool mitMeldungen, bool nurLog) {
    LogSpur const spur(logger(), "doPatchVersion(..)");
    VobaString pipeText;
    VobaString listenText;
    VobaString meldung = "Folgende Bibliotheken und Datenbanken sind im Programmverzeichnis installiert:\n";
    bool const unterdrueckt = meldungenUnterdrueckt(mitMeldungen);

    for (auto const& eintrag :
         getSharedLibVersionInfo(vobabasis::voba::data::VOBA_BINARY_LIST_GESAMT, nullptr, nullptr)) {
        VobaString const pv = angezeigt(eintrag.produktVersion);
        VobaString const fv = angezeigt(eintrag.dateiVersion);
        if (!pipeText.empty()) pipeText += _CONST_PIPE_SYMBOL_STRING;
        pipeText += eintrag.dateiname + _CONST_PIPE_SYMBOL_STRING + pv + _CONST_PIPE_SYMBOL_STRING + fv;
        VobaString const abstand = luecke(eintrag.dateiname);
        meldung += "Datei: " + eintrag.dateiname + abstand + "Produktversion: " + pv + abstand + "Fileversion: " + fv +
                   "\n";
        if (nurLog) {
            voba::common::vobaLogZeile(logger(), "     Datei: " + eintrag.dateiname + ", Fileversion: " + fv +
                                                     ", Produktversion: " + pv);
        } else {
            listenText += listenZeile(eintrag.dateiname, fv, pv);
        }
    }
    if (nurLog) return VobaString();

    if (!writeString2File(getFullFilename(getSystemPropertyLogHome(), listenDatei), listenText) && !unterdrueckt) {
        zeigeMeldung(VobaString("Datei '") + listenDatei + "' konnte nicht erstellt werden.", meldungsArtFehler);
    }
    if (!unterdrueckt) zeigeMeldung(meldung, meldungsArtBericht);
    return pipeText;
}

VobaString patchVersion(bool mitMeldungen) { return doPatchVersion(mitMeldungen, false); }

void logBinaryVersionInfos() { doPatchVersion(false, true); }
