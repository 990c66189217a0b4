#include "voba/common/Bundesland.h"

namespace voba::common {

namespace {

// One row per Land number: the state that getByLandesNr gives and the short
// name that getBundeslandKurznameByLandesnummer gives. The two columns differ
// on purpose: 5 and 9 have a short name but no state, 55 and 56 a state but
// no short name. Numbers not listed give neither.
struct LandesNrZeile {
    int landesNr;
    Bundesland::BundeslandId id;
    char const* kurzname;
};

constexpr LandesNrZeile landesNummern[] = {
    {5, Bundesland::UNBEKANNT, "NW"},
    {9, Bundesland::UNBEKANNT, "BY"},
    {10, Bundesland::SL, "SL"},
    {11, Bundesland::BE, "BE"},
    {21, Bundesland::SH, "SH"},
    {22, Bundesland::HH, "HH"},
    {23, Bundesland::ND, "ND"},
    {24, Bundesland::HB, "HB"},
    {26, Bundesland::HE, "HE"},
    {27, Bundesland::RP, "RP"},
    {28, Bundesland::BW, "BW"},
    {30, Bundesland::BB, "BB"},
    {31, Bundesland::ST, "ST"},
    {32, Bundesland::SN, "SN"},
    {40, Bundesland::MV, "MV"},
    {41, Bundesland::TH, "TH"},
    {51, Bundesland::NW, "NW"},
    {52, Bundesland::NW, "NW"},
    {53, Bundesland::NW, "NW"},
    {54, Bundesland::NW, "NW"},
    {55, Bundesland::NW, ""},
    {56, Bundesland::NW, ""},
    {91, Bundesland::BY, "BY"},
    {92, Bundesland::BY, "BY"},
};

constexpr LandesNrZeile unbekannt {0, Bundesland::UNBEKANNT, ""};

LandesNrZeile const& zeileVon(int landesNr) {
    for (LandesNrZeile const& zeile : landesNummern) {
        if (zeile.landesNr == landesNr) return zeile;
    }
    return unbekannt;
}

}  // namespace

Bundesland::Bundesland() = default;

Bundesland::Bundesland(BundeslandId id) : id(id) {}

Bundesland::~Bundesland() = default;

Bundesland Bundesland::getByLandesNr(int landesNr) { return Bundesland(zeileVon(landesNr).id); }

Bundesland Bundesland::getById(BundeslandId id) { return Bundesland(id); }

voba::VobaString Bundesland::getBundeslandKurznameByLandesnummer(int landesNr) {
    voba::VobaString result;
    result = zeileVon(landesNr).kurzname;
    return result;
}

std::list<Finanzamt> Bundesland::getFinanzaemter() const { return {}; }

std::list<Finanzamt> Bundesland::getFinanzaemter(int) const { return {}; }

std::list<Finanzamt> Bundesland::getTestFinanzaemter() const { return {}; }

std::list<Finanzamt> Bundesland::getTestFinanzaemter(int) const { return {}; }

}  // namespace voba::common
