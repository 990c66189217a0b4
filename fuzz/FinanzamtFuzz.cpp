// The tax-office table's lookups by text and the tax-office number checks:
// the first line is a tax-office number as callers pass it in text, the
// second a number. An office found for a text bears the number the text
// spells; the lists find no office the test list or the Land lists lack;
// the data service's answers for one number agree with each other.
#include "FuzzHilfe.h"

#include "voba/common/Bundesland.h"
#include "voba/common/Finanzamt.h"
#include "voba/reference/BufaNummer.h"
#include "voba/reference/FinanzamtListen.h"
#include "voba/reference/FinanzamtTabelle.h"
#include "voba/service/VobaFinanzamtsDatenService.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobautil/StringUtil.h"

#include <cerrno>
#include <cstdlib>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

voba::service::VobaFinanzamtsDatenService* dienst() {
    static auto* const service = voba::service::getFinanzamtsDatenService();
    return service;
}

// The number as strtol reads it, when it fits in 32 bits.
std::optional<std::int32_t> wieStrtol(VobaString const& text) {
    errno = 0;
    long const wert = std::strtol(text.c_str(), nullptr, 10);
    if (errno == ERANGE || wert < INT32_MIN || wert > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

void pruefeText(VobaString const& text) {
    std::optional<std::int32_t> const nummer = voba::finanzaemter::leseBufaNr(text);
    if (text.find('\0') == std::string::npos) pruefe(nummer == wieStrtol(text), "a tax-office number is read as strtol reads it");

    voba::common::Finanzamt const amt = FinanzamtTabelle().findByBufaNr(text);
    if (!amt.leer) pruefe(nummer && amt.bufaNr == *nummer, "the office found bears the number of the text");
    if (!nummer) pruefe(amt.leer, "a number beyond 32 bits names no office");

    VobaString kopie(text);
    int const test = checkTestFinanzamt(kopie);
    pruefe(kopie == text && (test == 0 || test == 1), "the test-office check answers 0 or 1 and keeps the text");
    VobaString const nurJ = getFinanzamt(text, true);
    VobaString const alle = getFinanzamt(text, false);
    if (!nurJ.empty()) pruefe(!alle.empty(), "an office flagged J is an office");
    if (!nummer) pruefe(alle.empty() && test == 0, "a number beyond 32 bits is in no list");
}

void pruefeNummer(std::int32_t nummer) {
    auto* const service = dienst();
    pruefe(service != nullptr, "the service factory hands out the tax-office data service");
    voba::common::Finanzamt amt;
    bool const gefunden = service->getFinanzamt(nummer, amt);
    pruefe(gefunden == service->existiertFinanzamt(nummer), "an office exists when it is found");
    if (gefunden) pruefe(!amt.leer && amt.bufaNr == nummer, "the office found bears its number");
    pruefe(gefunden == !FinanzamtTabelle().findByBufaNr(int2String(nummer)).leer, "the service and the table agree");
    voba::common::Bundesland land;
    service->getBundesland(nummer, land);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 2);
    pruefeText(zeilen[0]);
    if (auto const nummer = voba::finanzaemter::leseBufaNr(zeilen[0])) pruefeNummer(*nummer);
    if (zeilen.size() > 1) {
        if (auto const nummer = voba::fuzz::zahl<std::int32_t>(zeilen[1])) pruefeNummer(*nummer);
    }
    return 0;
}
