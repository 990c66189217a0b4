#include "voba/print/VobaPrintXMLServiceImpl.h"

#include "voba/common/Latin9.h"
#include "vobautil/DirReader.h"
#include "vobautil/FileUtil.h"
#include "vobautil/HomeService.h"
#include "vobautil/Logger.h"
#include "vobautil/StringUtil.h"
#include "vobautil/UtilServiceFactory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

using voba::VobaString;
using namespace voba::literals;

namespace {

constexpr char const* kategorie = "voba.service.impl.VobaPrintXMLServiceImpl";
constexpr char const* konstruktor = "VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl";
constexpr char const* methodeGetPrintXML = "VobaPrintXMLServiceImpl::getPrintXML";
constexpr char const* vorlagenVerzeichnis = "printxml";
constexpr short logLevel = 99;
constexpr int logNummer = 99;

VobaString getVorlagenVerzeichnis() {
    auto* home = dynamic_cast<HomeService*>(UtilServiceFactory::getService(0));
    return concatPath(home != nullptr ? home->getBasisVerzeichnis() : VobaString("."), vorlagenVerzeichnis);
}

}  // namespace

VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl() : logger(Logger::getInstance(kategorie)) {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginConstruct(konstruktor);
    if (logger != nullptr && logger->isDebugEnabled()) logger->endConstruct(konstruktor);
}

VobaPrintXMLServiceImpl::~VobaPrintXMLServiceImpl() = default;

std::list<voba::print::DruckVorlagenInformation> VobaPrintXMLServiceImpl::getVorlagenInformation(
    Unterfallart const*, Veranlagungszeitraum const*) const {
    return {};
}

bool VobaPrintXMLServiceImpl::getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                          VobaString& text) {
    if (logger != nullptr && logger->isDebugEnabled()) logger->beginMethod(methodeGetPrintXML);
    VobaString const paar = unterfallart.getName() + " Veranlagungszeitraum: " + zeitraum.getZeitraumText();
    if (logger != nullptr) {
        logger->vobaLog(VobaString("Suche Druckvorlage für Unterfallart: "_latin9) + paar, logLevel, VobaString(),
                        logNummer);
    }

    VobaString const verzeichnis = getVorlagenVerzeichnis();
    VobaString const name = int2String(zeitraum.getJahr()) + "_" + unterfallart.getName() + ".xml";
    DirReader const leser(verzeichnis, "*.*");
    std::vector<VobaString> const& dateien = leser.getFiles();
    bool gefunden = false;
    if (std::find(dateien.begin(), dateien.end(), name) == dateien.end()) {
        if (logger != nullptr) {
            logger->vobaLog(VobaString("Druckvorlage für Unterfallart: "_latin9) + paar + " konnte nicht gefunden werden.",
                            logLevel, VobaString(), logNummer);
        }
    } else {
        unsigned char* puffer = nullptr;
        std::int32_t const laenge = readBinaryFromFile(getFullFilename(verzeichnis, name), &puffer);
        if (laenge < 0) {
            if (logger != nullptr) {
                logger->vobaLog("Printxml konnte nicht aus Datei  gelesen werden.", logLevel, name.c_str(), logNummer);
            }
        } else {
            text = VobaString(reinterpret_cast<char const*>(puffer), static_cast<std::size_t>(laenge));
            gefunden = true;
            if (logger != nullptr) {
                logger->vobaLog(VobaString("Druckvorlage für Unterfallart: "_latin9) + paar + " gefunden", logLevel,
                                VobaString(), logNummer);
            }
        }
        std::free(puffer);
    }

    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod(methodeGetPrintXML);
    return gefunden;
}
