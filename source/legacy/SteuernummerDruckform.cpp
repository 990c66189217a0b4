#include "legacy/SteuernummerDruckform.h"

#include "legacy/Ziffer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t STEUERNUMMER_LAENGE = 13;

// A printed form as a template: a letter 'a' + i stands for the character
// d(i+1) of the unified form, every other character for itself.
constexpr char const* DREI_F = "bcd/fgh/ijklm";
constexpr char const* ZWEI_F = "cd/fgh/ijklm";
constexpr char const* ZWEI_F_BLANKS = "cd fgh ijklm";
constexpr char const* HESSEN = "0cd fgh ijklm";
constexpr char const* RHEINLAND_PFALZ = "cd/fgh/ijkl/m";
constexpr char const* BADEN_WUERTTEMBERG = "cdfgh/ijklm";
constexpr char const* NORDRHEIN_WESTFALEN = "bcd/fghi/jklm";
// The Saarland form without check digit.
constexpr char const* SAARLAND_KURZ = "cd fgh ijkl";

using vobabasis::istZiffer;

char const* vorlage(int land, std::string_view stnr) {
    switch (land) {
        case 10: {
            bool const kurz = stnr.size() == 12 || (stnr.size() >= STEUERNUMMER_LAENGE && !istZiffer(stnr[12]));
            return kurz ? SAARLAND_KURZ : DREI_F;
        }
        case 30:
        case 31:
        case 32:
        case 40:
        case 41:
        case 91:
        case 92: return DREI_F;
        case 11:
        case 22:
        case 23: return ZWEI_F;
        case 21:
        case 24: return ZWEI_F_BLANKS;
        case 26: return HESSEN;
        case 27: return RHEINLAND_PFALZ;
        case 28: return BADEN_WUERTTEMBERG;
        case 51:
        case 52:
        case 53:
        case 54:
        case 55:
        case 56: return NORDRHEIN_WESTFALEN;
        default: return nullptr;
    }
}

bool istStelle(char zeichen) { return zeichen >= 'a' && zeichen <= 'm'; }

// The printed form into `druck` (room for DRUCKFORM_GROESSE bytes); false
// when the text has no form.
bool drucke(std::string_view stnr, char* druck) {
    if (stnr.size() < 2 || !istZiffer(stnr[0]) || !istZiffer(stnr[1])) return false;
    char const* const form = vorlage((stnr[0] - '0') * 10 + (stnr[1] - '0'), stnr);
    if (form == nullptr) return false;
    std::string_view const muster(form);
    std::size_t noetig = 0;
    for (char const zeichen : muster) {
        if (istStelle(zeichen)) noetig = std::max(noetig, static_cast<std::size_t>(zeichen - 'a') + 1);
    }
    if (stnr.size() < noetig) return false;
    for (char const zeichen : muster) *druck++ = istStelle(zeichen) ? stnr[static_cast<std::size_t>(zeichen - 'a')] : zeichen;
    *druck = '\0';
    return true;
}

}  // namespace

int Format_StNr_n(char const* steuernummer, char* ausgabe, std::size_t groesse) {
    char druck[DRUCKFORM_GROESSE] = {};
    bool const gedruckt =
        steuernummer != nullptr && drucke(std::string_view(steuernummer, strnlen(steuernummer, STEUERNUMMER_LAENGE)), druck);
    std::size_t const laenge = std::strlen(druck);
    if (ausgabe == nullptr || laenge >= groesse) return DRUCKFORM_ABGEWIESEN;
    std::memset(ausgabe, 0, std::min(groesse, DRUCKFORM_GROESSE));
    std::memcpy(ausgabe, druck, laenge + 1);
    return gedruckt ? DRUCKFORM_GESCHRIEBEN : DRUCKFORM_OHNE_FORM;
}

char* Format_StNr(char const* steuernummer, char* ausgabe) {
    Format_StNr_n(steuernummer, ausgabe, DRUCKFORM_GROESSE);
    return ausgabe;
}
