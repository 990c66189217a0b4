#include "voba/print/VobaPrintXMLServiceImpl.h"

#include "voba/common/Latin9.h"
#include "vobautil/HomeService.h"
#include "vobautil/Logger.h"
#include "vobautil/StringUtil.h"
#include "vobautil/UtilServiceFactory.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using voba::VobaString;
using namespace voba::literals;

namespace {

constexpr char const* kategorie = "voba.service.impl.VobaPrintXMLServiceImpl";
constexpr char const* konstruktor = "VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl";
constexpr char const* methodeGetPrintXML = "VobaPrintXMLServiceImpl::getPrintXML";
constexpr char const* vorlagenVerzeichnis = "printxml";
constexpr short logLevel = 99;
constexpr int logNummer = 99;

std::filesystem::path getVorlagenVerzeichnis() {
    auto* home = dynamic_cast<HomeService*>(UtilServiceFactory::getService(0));
    std::filesystem::path basis(home != nullptr ? std::string(home->getBasisVerzeichnis()) : std::string("."));
    return basis / vorlagenVerzeichnis;
}

// Whether the directory lists a file of exactly this name.
bool istGelistet(std::filesystem::path const& verzeichnis, VobaString const& name) {
    std::error_code fehler;
    for (auto const& eintrag : std::filesystem::directory_iterator(verzeichnis, fehler)) {
        if (eintrag.path().filename().string() == name) return true;
    }
    return false;
}

bool leseDatei(std::filesystem::path const& datei, VobaString& inhalt) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return false;
    std::ifstream in(datei, std::ios::binary);
    if (!in) return false;
    std::string gelesen((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    inhalt = VobaString(std::move(gelesen));
    return true;
}

}  // namespace

VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl() : logger(Logger::getInstance(kategorie)) {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginConstruct(konstruktor);
    if (logger != nullptr && logger->isDebugEnabled()) logger->endConstruct(konstruktor);
}

VobaPrintXMLServiceImpl::~VobaPrintXMLServiceImpl() = default;

bool VobaPrintXMLServiceImpl::getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                          VobaString& text) {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod(methodeGetPrintXML);
    VobaString const paar = unterfallart.getName() + " Veranlagungszeitraum: " + zeitraum.getZeitraumText();
    if (logger != nullptr) {
        logger->vobaLog(VobaString("Suche Druckvorlage für Unterfallart: "_latin9) + paar, logLevel, VobaString(),
                        logNummer);
    }

    std::filesystem::path const verzeichnis = getVorlagenVerzeichnis();
    VobaString const name = int2String(zeitraum.getJahr()) + "_" + unterfallart.getName() + ".xml";
    bool gefunden = false;
    if (!istGelistet(verzeichnis, name)) {
        if (logger != nullptr) {
            logger->vobaLog(VobaString("Druckvorlage für Unterfallart: "_latin9) + paar + " konnte nicht gefunden werden.",
                            logLevel, VobaString(), logNummer);
        }
    } else if (VobaString inhalt; !leseDatei(verzeichnis / std::string(name), inhalt)) {
        if (logger != nullptr) {
            logger->vobaLog("Printxml konnte nicht aus Datei  gelesen werden.", logLevel, name.c_str(), logNummer);
        }
    } else {
        text = inhalt;
        gefunden = true;
        if (logger != nullptr) {
            logger->vobaLog(VobaString("Druckvorlage für Unterfallart: "_latin9) + paar + " gefunden", logLevel,
                            VobaString(), logNummer);
        }
    }

    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod(methodeGetPrintXML);
    return gefunden;
}
