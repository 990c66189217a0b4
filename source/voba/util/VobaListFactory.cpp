#include "voba/util/VobaListFactory.h"

#include "voba/common/ReturnCode.h"
#include "voba/util/VobaListen.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"

#include <array>

namespace {

constexpr char const* KATEGORIE = "vobabasis.voba.util.VobaListFactory";

// The list texts by number.
std::array<char const* const*, 21> const LISTEN_TEXTE {
    &voba::data::lists::ListOfLandOfWorld,
    &voba::data::lists::ListOfLandOfEU,
    &voba::data::lists::ListOfPerson,
    &voba::data::lists::ListOfAngaben,
    &voba::data::lists::ListOfVerwandtschaft1,
    &voba::data::lists::ListOfBeschaeftigung,
    &voba::data::lists::ListOfKinderbetreuung,
    &voba::data::lists::ListOfHaushaltshilfe,
    &voba::data::lists::ListOfVerwandtschaft2,
    &voba::data::lists::ListOfReisekosten,
    &voba::data::lists::ListOfTaetigkeitRentenversicherung,
    &voba::data::lists::ListOfEEL_EM,
    &voba::data::lists::ListOfEEL_EF,
    &voba::data::lists::ListOfKirchensteuer,
    &voba::data::lists::ListOfLohn_Entgelt_Ersatz,
    &voba::data::lists::ListOfAufwendung_Arbeitsmittel,
    &voba::data::lists::ListOfAufwendung_Arbeitszimmer,
    &voba::data::lists::ListOfFortbildungskosten,
    &voba::data::lists::ListOfBewerbungskosten,
    &voba::data::lists::ListOfUmzugskosten,
    &voba::data::lists::ListOfDiv_Werbungskosten_Grundstueck,
};

}  // namespace

PipeSeparatedList* VobaListFactory::getList(VobaListId id) {
    log4cxx::Log4cxx* const logger = Logger::getInstance(KATEGORIE);
    // Trace texts are built only when they are written.
    auto const spur = [id] { return "getList(\"" + int2String(id) + "\")"; };
    logSpurBeginn(logger, SpurArt::Methode, spur);

    PipeSeparatedList* liste = nullptr;
    if (static_cast<unsigned>(id) < LISTEN_TEXTE.size()) {
        liste = new PipeSeparatedList(*LISTEN_TEXTE[static_cast<unsigned>(id)]);
    } else {
        logZeile(logger, LogLevel::Error, [id] { return "Liste 'VOBA_LIST_" + int2String(id) + "' nicht bekannt."; });
    }

    // The closing trace repeats the opening one.
    logSpurBeginn(logger, SpurArt::Methode, spur);
    return liste;
}
