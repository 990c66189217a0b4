#include "voba/print/VobaPrintXMLServiceImpl.h"

#include "voba/common/Latin9.h"
#include "voba/common/VobaLog.h"
#include "voba/print/VorlagenMuster.h"
#include "vobautil/DirReader.h"
#include "vobautil/FileUtil.h"
#include "vobautil/HomeService.h"
#include "vobautil/LogSpur.h"
#include "vobautil/RegulaereDatei.h"
#include "vobautil/StringUtil.h"
#include "vobautil/UtilServiceFactory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <fcntl.h>

using voba::VobaString;
using voba::common::vobaLogZeile;
using voba::print::DruckVorlagenInformation;
using voba::print::VorlagenMuster;
using namespace voba::literals;

namespace {

constexpr char const* kategorie = "voba.service.impl.VobaPrintXMLServiceImpl";
constexpr char const* konstruktor = "VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl";
constexpr char const* destruktor = "VobaPrintXMLServiceImpl::~VobaPrintXMLServiceImpl";
constexpr char const* methodeGetPrintXML = "VobaPrintXMLServiceImpl::getPrintXML";
constexpr char const* vorlagenVerzeichnis = "printxml";
constexpr char const* alleDateien = "*.*";
constexpr char const* jahresMuster = "YYYY";
constexpr char const* vorlagenEndung = ".xml";
// Opens each line about the search, followed by the kind of case and the period.
constexpr char const* vorlageFuer = "Druckvorlage für Unterfallart: "_latin9;
constexpr char const* vorlageGelesen = "Vorlageninfomation gelesen: ufa=";
constexpr char const* vorlageNichtLesbar = "Printxml konnte nicht aus Datei  gelesen werden.";

// Group 1 the year, group 2 the kind of case.
constexpr char const* FILENAME_PATTERN = "(.*?)_(.*?)\\.(.*)";
constexpr char const* PATTERN_PRODUKT_VERSION = ".*produktversion=\"(.*?)\".*";
constexpr char const* PATTERN_DATEI_VERSION = ".*dateiversion=\"(.*?)\".*";

// The head of a template that the scan searches for the versions.
constexpr std::size_t kopfLaenge = 1024;

VorlagenMuster const& dateiNamenMuster() {
    static VorlagenMuster const muster(FILENAME_PATTERN);
    return muster;
}

VorlagenMuster const& produktVersionMuster() {
    static VorlagenMuster const muster(PATTERN_PRODUKT_VERSION);
    return muster;
}

VorlagenMuster const& dateiVersionMuster() {
    static VorlagenMuster const muster(PATTERN_DATEI_VERSION);
    return muster;
}

VobaString getVorlagenVerzeichnis() {
    auto* home = dynamic_cast<HomeService*>(UtilServiceFactory::getService(0));
    return concatPath(home != nullptr ? home->getBasisVerzeichnis() : VobaString("."), vorlagenVerzeichnis);
}

// Reads up to `count` bytes of the file into the buffer; the number read,
// or -1 when the file cannot be opened or read or is no regular file.
long long getBytesFromFile(VobaString const& path, char* buffer, std::size_t count) {
    RegulaereDatei datei(path.c_str(), O_RDONLY);
    return datei.lese(buffer, count);
}

// Appends the record of one listed name; nothing when the file cannot be opened.
void leseVorlage(VobaString const& verzeichnis, VobaString const& name, log4cxx::Log4cxx* logger,
                 std::list<DruckVorlagenInformation>& vorlagen) {
    VobaString const jahr = dateiNamenMuster().extractPattern(name.c_str(), name.size(), 1);
    Veranlagungszeitraum const zeitraum(jahr, jahresMuster);
    Unterfallart const unterfallart(dateiNamenMuster().extractPattern(name.c_str(), name.size(), 2).c_str());
    VobaString const dateiName = getFullFilename(verzeichnis, name);

    // The versions are searched as a zero-terminated text: up to the first
    // zero byte of the head, or over the bytes a shorter file has.
    std::array<char, kopfLaenge + 1> kopf {};
    if (getBytesFromFile(dateiName, kopf.data(), kopfLaenge) < 0) return;
    VobaVersion const produktVersion(produktVersionMuster().extractPattern(kopf.data(), 1));
    VobaVersion const dateiVersion(dateiVersionMuster().extractPattern(kopf.data(), 1));

    DruckVorlagenInformation const info(unterfallart, zeitraum, produktVersion, dateiVersion, dateiName);
    vobaLogZeile(logger, "VobaPrintXMLServiceImpl",
                 vorlageGelesen + unterfallart.getName() + " vz=" + int2String(zeitraum.getJahr()) +
                     " pv=" + produktVersion.toString() + " fv=" + dateiVersion.toString());
    vorlagen.push_back(info);
}

bool passtZeitraum(Veranlagungszeitraum const& vorlage, Veranlagungszeitraum const& gesucht) {
    return vorlage.getJahr() == gesucht.getJahr() && vorlage.getQuartal() == gesucht.getQuartal() &&
           vorlage.getZeitraum() == gesucht.getZeitraum() && gesucht.getTag() >= vorlage.getTag();
}

}  // namespace

VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl() : logger(Logger::getInstance(kategorie)) {
    LogSpur const spur(logger, konstruktor, SpurArt::Konstruktor);
    VobaString const verzeichnis = getVorlagenVerzeichnis();
    DirReader const leser(verzeichnis, alleDateien);
    for (VobaString const& name : leser.getFiles()) {
        if (!endsWith(name, "xml") && !endsWith(name, "XML")) continue;
        leseVorlage(verzeichnis, name, logger, vorlagen);
    }
}

VobaPrintXMLServiceImpl::~VobaPrintXMLServiceImpl() {
    LogSpur const spur(logger, destruktor, SpurArt::Destruktor);
}

std::list<DruckVorlagenInformation> VobaPrintXMLServiceImpl::getVorlagenInformation(
    Unterfallart const* unterfallart, Veranlagungszeitraum const* zeitraum) const {
    std::list<DruckVorlagenInformation> passende;
    for (DruckVorlagenInformation const& vorlage : vorlagen) {
        if (unterfallart != nullptr && vorlage.getUnterfallart().compare(*unterfallart) != 0) continue;
        if (zeitraum != nullptr && !passtZeitraum(vorlage.getVeranlagungszeitraum(), *zeitraum)) continue;
        passende.push_back(vorlage);
    }
    return passende;
}

bool VobaPrintXMLServiceImpl::getPrintXML(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum,
                                          VobaString& text) {
    LogSpur const spur(logger, methodeGetPrintXML);
    VobaString const vorlage = VobaString(vorlageFuer) + unterfallart.getName() +
                               " Veranlagungszeitraum: " + zeitraum.getZeitraumText();
    vobaLogZeile(logger, "Suche " + vorlage);

    VobaString const verzeichnis = getVorlagenVerzeichnis();
    VobaString const name = int2String(zeitraum.getJahr()) + "_" + unterfallart.getName() + vorlagenEndung;
    DirReader const leser(verzeichnis, alleDateien);
    std::vector<VobaString> const& dateien = leser.getFiles();
    if (std::find(dateien.begin(), dateien.end(), name) == dateien.end()) {
        vobaLogZeile(logger, vorlage + " konnte nicht gefunden werden.");
        return false;
    }

    unsigned char* puffer = nullptr;
    std::int32_t const laenge = readBinaryFromFile(getFullFilename(verzeichnis, name), &puffer);
    bool const gelesen = laenge >= 0;
    if (gelesen) {
        text = VobaString(reinterpret_cast<char const*>(puffer), static_cast<std::size_t>(laenge));
        vobaLogZeile(logger, vorlage + " gefunden");
    } else {
        vobaLogZeile(logger, vorlageNichtLesbar, name);
    }
    std::free(puffer);
    return gelesen;
}
