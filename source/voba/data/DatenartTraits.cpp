#include "voba/data/DatenartTraits.h"

#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/VobaSteuerFallBase.h"
#include "vobautil/Logger.h"

using voba::VobaString;
using voba::data::SteuerfallFlags;
using namespace voba::literals;

namespace voba {

DatenartTraits const KST_TRAITS(unterfallarten::KST, "8000013", "8000012", "UNKNOWN", true);
DatenartTraits const EST_TRAITS(unterfallarten::EST, "0100013", "0100012", "0101800", false);
DatenartTraits const UST_TRAITS(unterfallarten::UST, "3000013", "0100012", "0101800", false);
DatenartTraits const GEWST_TRAITS(unterfallarten::GEWST, "4000013", "0100012", "0101800", false);
DatenartTraits const GEWSTZERL_TRAITS(unterfallarten::GEWSTZERL, "4100013", "0100012", "0101800", false);
DatenartTraits const EUER_TRAITS(unterfallarten::EUER, "6000021", "0100012", "0101800", false);
DatenartTraits const FEIN_TRAITS(unterfallarten::FEIN, "9750900", "9750901", "UNKNOWN", true);
DatenartTraits const EMPTY_TRAITS(Unterfallart(""), "", "", "", false);

namespace {

constexpr char const* kategorie = "voba.getDatenartTrailts";
constexpr char const* quelle = "getDatenartTraits";
constexpr char const* keineTraits = "Keine Traits für Unterfallart"_latin9;
constexpr char const* gefunden = " gefunden!";
constexpr short logLevel = 99;
constexpr int logNummer = 99;

}  // namespace

DatenartTraits::DatenartTraits(Unterfallart const& unterfallart, VobaString const& kennungSigniert,
                               VobaString const& kennungBelege, VobaString const& kennungBescheidEmpfaenger,
                               bool const& zusatzKennzeichen)
    : kennungSigniert(kennungSigniert),
      kennungBelege(kennungBelege),
      kennungBescheidEmpfaenger(kennungBescheidEmpfaenger),
      unterfallart(unterfallart),
      zusatzKennzeichen(zusatzKennzeichen) {}

DatenartTraits::DatenartTraits(DatenartTraits const& other) = default;
DatenartTraits& DatenartTraits::operator=(DatenartTraits const& other) = default;
DatenartTraits::~DatenartTraits() = default;

void DatenartTraits::updateSteuerfall(data::VobaSteuerFallBase& steuerfall) const {
    if (steuerfall.existiertFeld(kennungSigniert, 0, 0)) {
        steuerfall.setFlag(data::SIGNIERT);
    } else if (steuerfall.existiertFeld(kennungBelege, 0, 0)) {
        steuerfall.setFlag(data::HAT_BELEGE);
    } else if (steuerfall.existiertFeld(kennungBescheidEmpfaenger, 0, 0)) {
        steuerfall.setFlag(data::BESCHEID_EMPFAENGER);
    }
}

void DatenartTraits::updateSteuerfall(data::VobaSteuerFallBase& steuerfall, FeldSchluessel const& schluessel) const {
    VobaString const& kennung = schluessel.Feldkennung;
    if (kennung == kennungSigniert) {
        steuerfall.setFlag(data::SIGNIERT);
    } else if (kennung == kennungBelege) {
        steuerfall.setFlag(data::HAT_BELEGE);
    } else if (kennung == kennungBescheidEmpfaenger) {
        steuerfall.setFlag(data::BESCHEID_EMPFAENGER);
    }
}

DatenartTraits getDatenartTraits(Unterfallart const& unterfallart) {
    log4cxx::Log4cxx* const logger = Logger::getInstance(kategorie);
    DatenartTraits const* const tabelle[] = {&KST_TRAITS,       &EST_TRAITS,  &UST_TRAITS, &GEWST_TRAITS,
                                             &GEWSTZERL_TRAITS, &EUER_TRAITS, &FEIN_TRAITS};
    for (DatenartTraits const* traits : tabelle) {
        if (unterfallart == traits->getUnterfallart()) return *traits;
    }
    if (logger != nullptr) {
        logger->vobaLog(quelle, logLevel, VobaString(keineTraits) + unterfallart.getName() + gefunden, logNummer);
    }
    return EMPTY_TRAITS;
}

}  // namespace voba
