#include "legacy/LogBruecke.h"

#include "legacy/Konfiguration.h"
#include "legacy/VkUti.h"
#include "vobautil/StringUtil.h"

namespace {

constexpr char const* fehlenderText = "NULL";
constexpr short dologmeLevel = 99;
constexpr int dologmeNummer = 99;

bool istAbgeschaltet() {
    return toupper(vobabasis::leseKonfiguration("TEST", "NO_VKCALLS", "", vobabasis::tdfDii)) == "TRUE";
}

}  // namespace

void vkUti_Dologme(const char* text, short level, const char* text2, int number) {
    if (istAbgeschaltet()) return;
    log4cxx::Log4cxx* logger = getLogger();
    if (logger == nullptr) return;
    logger->vobaLog(text != nullptr ? text : fehlenderText, level, text2 != nullptr ? text2 : fehlenderText, number);
}

void Dologme(const char* text) { vkUti_Dologme(text, dologmeLevel, "", dologmeNummer); }
