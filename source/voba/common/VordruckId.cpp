#include "voba/common/VordruckId.h"

#include <array>
#include <string_view>

namespace {

// The form names, at their index.
constexpr std::array<char const*, VordruckId::ANZAHL_VORDRUCKNAMEN> vordruckNamen = {
    "34a_EF",    "34a_EM",    "A",         "AE",        "AUS",       "AUS_EF_R",  "AUS_EF_V",  "AUS_EM_R",  "AUS_EM_V",  "AV",         // 0-9
    "ESt1A",     "ESt1A_U",   "ESt1B",     "EUER",      "FB",        "FE1_B",     "FE1_G",     "FE2_B",     "FE2_G",     "FE3_B",      // 10-19
    "FE3_G",     "FE4_B",     "FE4_G",     "FE-AUS1_B", "FE-AUS1_G", "FE-AUS2_B", "FE-AUS2_G", "FE-K1_B",   "FE-K1_G",   "FE-K2_B",    // 20-29
    "FE-K2_G",   "FE-KAP_B",  "FE-KAP_G",  "FE-KBK",    "Forstwirt", "FW",        "G",         "GewSt1A",   "GewSt1D_A", "GewSt1D_B",  // 30-39
    "GewSt1D_G", "GewSt1D_S", "GSE",       "KAP",       "Kinder",    "KSO",       "KSt1A",     "KSt1F",     "KSt1F2728", "L",          // 40-49
    "LSt1A",     "LW",        "N",         "N_GRE_EF",  "N_GRE_EM",  "ORG",       "R",         "S",         "SO",        "St",         // 50-59
    "UN",        "UR",        "USt1A",     "USt1H",     "USt2A",     "V",         "V_Z",       "VA",        "WA",        "WB",         // 60-69
};

// ASCII letters and digits, as the C locale classifies them.
bool isBuchstabeOderZiffer(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool passt(char const* listenName, std::string_view text) {
    std::size_t i = 0;
    for (; *listenName != '\0'; ++listenName, ++i) {
        if (i == text.size()) return false;
        if (isBuchstabeOderZiffer(*listenName)) {
            if (klein(*listenName) != klein(text[i])) return false;
        } else if (isBuchstabeOderZiffer(text[i])) {
            return false;
        }
    }
    return i == text.size();
}

}  // namespace

VordruckId::VordruckId(voba::VobaString const& name) : VordruckId() { setze(name); }

VordruckId::VordruckId(char const* name) : VordruckId() { setStringWert(name); }

void VordruckId::setStringWert(char const* text) { setze(text); }

void VordruckId::setze(std::string_view text) {
    // A NUL belongs to no listed name: the whole text is compared.
    if (text.find('\0') == std::string_view::npos) {
        for (std::int32_t i = 0; i < ANZAHL_VORDRUCKNAMEN; ++i) {
            if (passt(vordruckNamen[static_cast<std::size_t>(i)], text)) {
                name = vordruckNamen[static_cast<std::size_t>(i)];
                index = i;
                bekannt = true;
                return;
            }
        }
    }
    name = voba::VobaString(text.data(), text.size());
    index = 0;
    bekannt = false;
}
