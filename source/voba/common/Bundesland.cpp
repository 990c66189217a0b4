#include "voba/common/Bundesland.h"

namespace voba::common {

Bundesland::Bundesland() = default;

Bundesland::Bundesland(BundeslandId id) : id(id) {}

Bundesland::~Bundesland() = default;

Bundesland Bundesland::getByLandesNr(int landesNr) {
    switch (landesNr) {
        case 10: return Bundesland(SL);
        case 11: return Bundesland(BE);
        case 21: return Bundesland(SH);
        case 22: return Bundesland(HH);
        case 23: return Bundesland(ND);
        case 24: return Bundesland(HB);
        case 26: return Bundesland(HE);
        case 27: return Bundesland(RP);
        case 28: return Bundesland(BW);
        case 30: return Bundesland(BB);
        case 31: return Bundesland(ST);
        case 32: return Bundesland(SN);
        case 40: return Bundesland(MV);
        case 41: return Bundesland(TH);
        case 51: case 52: case 53: case 54: case 55: case 56: return Bundesland(NW);
        case 91: case 92: return Bundesland(BY);
        default: return Bundesland(UNBEKANNT);
    }
}

Bundesland Bundesland::getById(BundeslandId id) { return Bundesland(id); }

voba::VobaString Bundesland::getBundeslandKurznameByLandesnummer(int landesNr) {
    // Unlike getByLandesNr this also knows the one-digit numbers 5 and 9 and
    // has no short name for 55 and 56.
    char const* kurzname = "";
    switch (landesNr) {
        case 5: case 51: case 52: case 53: case 54: kurzname = "NW"; break;
        case 9: case 91: case 92: kurzname = "BY"; break;
        case 10: kurzname = "SL"; break;
        case 11: kurzname = "BE"; break;
        case 21: kurzname = "SH"; break;
        case 22: kurzname = "HH"; break;
        case 23: kurzname = "ND"; break;
        case 24: kurzname = "HB"; break;
        case 26: kurzname = "HE"; break;
        case 27: kurzname = "RP"; break;
        case 28: kurzname = "BW"; break;
        case 30: kurzname = "BB"; break;
        case 31: kurzname = "ST"; break;
        case 32: kurzname = "SN"; break;
        case 40: kurzname = "MV"; break;
        case 41: kurzname = "TH"; break;
        default: break;
    }
    voba::VobaString result;
    result = kurzname;
    return result;
}

std::list<Finanzamt> Bundesland::getFinanzaemter() const { return {}; }

std::list<Finanzamt> Bundesland::getFinanzaemter(int) const { return {}; }

std::list<Finanzamt> Bundesland::getTestFinanzaemter() const { return {}; }

std::list<Finanzamt> Bundesland::getTestFinanzaemter(int) const { return {}; }

}  // namespace voba::common
