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
// Opens each line about the search, followed by the kind of case and the period.
constexpr char const* vorlageFuer = "Druckvorlage für Unterfallart: "_latin9;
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
    VobaString const vorlage = VobaString(vorlageFuer) + unterfallart.getName() +
                               " Veranlagungszeitraum: " + zeitraum.getZeitraumText();
    auto const protokolliere = [this](VobaString const& zeile, VobaString const& zusatz = VobaString()) {
        if (logger != nullptr) logger->vobaLog(zeile, logLevel, zusatz, logNummer);
    };
    protokolliere("Suche " + vorlage);

    VobaString const verzeichnis = getVorlagenVerzeichnis();
    VobaString const name = int2String(zeitraum.getJahr()) + "_" + unterfallart.getName() + ".xml";
    DirReader const leser(verzeichnis, "*.*");
    std::vector<VobaString> const& dateien = leser.getFiles();
    bool gefunden = false;
    if (std::find(dateien.begin(), dateien.end(), name) == dateien.end()) {
        protokolliere(vorlage + " konnte nicht gefunden werden.");
    } else {
        unsigned char* puffer = nullptr;
        std::int32_t const laenge = readBinaryFromFile(getFullFilename(verzeichnis, name), &puffer);
        if (laenge < 0) {
            protokolliere("Printxml konnte nicht aus Datei  gelesen werden.", name);
        } else {
            text = VobaString(reinterpret_cast<char const*>(puffer), static_cast<std::size_t>(laenge));
            gefunden = true;
            protokolliere(vorlage + " gefunden");
        }
        std::free(puffer);
    }

    if (logger != nullptr && logger->isDebugEnabled()) logger->endMethod(methodeGetPrintXML);
    return gefunden;
}
