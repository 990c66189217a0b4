#include "voba/chk/FormaleKopfPruefung.h"

#include "legacy/Zulassungssperre.h"
#include "voba/common/DatenLieferant.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "vobautil/StringUtil.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>

using voba::VobaString;

namespace voba::service::impl {

namespace {

// Findings of the header phase.
constexpr std::int32_t STEUERNUMMER_FINANZAMT = 10010;
constexpr std::int32_t NEUAUFNAHMEN_GESPERRT = 10012;
constexpr std::int32_t VORGANG_KST = 8990020;
constexpr std::int32_t TESTMERKER = 10016;
constexpr std::int32_t LIEFERANT_NAME = 10100;
constexpr std::int32_t LIEFERANT_STRASSE = 10110;
constexpr std::int32_t LIEFERANT_PLZ = 10120;
constexpr std::int32_t LIEFERANT_ORT = 10130;
constexpr std::int32_t HERSTELLER = 10140;
constexpr std::int32_t COPYRIGHT = 6;

// "S": the case id begins with the tax-office number; "O": admission is asked.
constexpr char const* ordnungsNummerSteuernummer = "S";
constexpr char const* ordnungsNummerOhneSteuernummer = "O";
constexpr std::size_t stellenFinanzamt = 4;

constexpr std::array<char const*, 5> erlaubteTestmerker = {"000000000", "700000001", "700000002", "700000003",
                                                           "700000004"};
constexpr char const* leerzeichen = " \t\r\n";

// The procedures of a corporation-tax case from 2003 on.
constexpr std::int32_t ersterKstJahrMitVorgang = 2003;
constexpr int vorgangErstmalig = 1;
constexpr int vorgangBerichtigung = 4;

bool istLeer(VobaString const& text) { return trim(text, leerzeichen).empty(); }

// Year, quarter code, period number and day as signed numbers: not before
// the yearly period 2003.
bool nichtVor2003(Veranlagungszeitraum const& zeitraum) {
    Veranlagungszeitraum const grenze(ersterKstJahrMitVorgang, "YYYY");
    return std::make_tuple(zeitraum.getJahr(), zeitraum.getQuartal(), zeitraum.getZeitraum(), zeitraum.getTag()) >=
           std::make_tuple(grenze.getJahr(), grenze.getQuartal(), grenze.getZeitraum(), grenze.getTag());
}

}  // namespace

std::int32_t pruefeKopf(voba::data::VobaErklSteuerFall const& fall, Veranlagungszeitraum const& zeitraum) {
    if (fall.getOrdnungsNummerArt() == ordnungsNummerSteuernummer) {
        VobaString const finanzamt = long2String(fall.getFinanzamt());
        VobaString const& steuerId = fall.getSteuerFallId().steuerId.teil1;
        if (std::strncmp(steuerId.c_str(), finanzamt.c_str(), stellenFinanzamt) != 0) return STEUERNUMMER_FINANZAMT;
    }
    if (fall.getOrdnungsNummerArt() == ordnungsNummerOhneSteuernummer &&
        NeuaufnahmenGesperrt(fall.getFinanzamt(), string2Int(fall.getHersteller()),
                             fall.getUnterfallArt().getName().c_str()) != 0) {
        return NEUAUFNAHMEN_GESPERRT;
    }
    if (nichtVor2003(zeitraum) && fall.getUnterfallArt().getId() == voba::unterfallarten::KST.getId()) {
        int const vorgang = string2Int(fall.getVorgang());
        if (vorgang != vorgangErstmalig && vorgang != vorgangBerichtigung) return VORGANG_KST;
    }
    VobaString const testmerker = fall.getTestmerker();
    if (std::ranges::none_of(erlaubteTestmerker, [&](char const* merker) { return testmerker == merker; })) {
        return TESTMERKER;
    }
    if (istLeer(fall.getDatenLieferant().name)) return LIEFERANT_NAME;
    if (istLeer(fall.getDatenLieferant().strasse)) return LIEFERANT_STRASSE;
    if (istLeer(fall.getDatenLieferant().plz)) return LIEFERANT_PLZ;
    if (istLeer(fall.getDatenLieferant().ort)) return LIEFERANT_ORT;
    if (!isNumeric(fall.getHersteller())) return HERSTELLER;
    if (fall.getCopyright().empty()) return COPYRIGHT;
    return 0;
}

}  // namespace voba::service::impl
