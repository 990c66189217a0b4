// Builds against the installed library through the umbrella header. The
// case factory has its two allocators as soon as the library is loaded: the
// program calls nothing to set them up. The plain functions of the tax-number
// family link under the names their callers use.
#include <vobabasis.h>

#include <cstdio>
#include <cstring>

namespace {

bool pruefe(bool ok, char const* was) {
    if (!ok) std::printf("consumer failed: %s\n", was);
    return ok;
}

bool faelle() {
    using namespace voba::data;
    VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getVorhandeneFactory();
    if (!pruefe(factory != nullptr, "factory made while loading")) return false;
    bool ok = pruefe(factory->getAllocator(STEUERFALL_ERKLAERUNG) != nullptr, "allocator of kind 0");
    ok = pruefe(factory->getAllocator(STEUERFALL_ANMELDUNG) != nullptr, "allocator of kind 1") && ok;
    SteuerFallId const id{SteuerId{"2181508150", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")};
    VobaSteuerFallBase* const erklaerung = factory->createSteuerFall(STEUERFALL_ERKLAERUNG, id);
    VobaSteuerFallBase* const anmeldung = factory->createSteuerFall(STEUERFALL_ANMELDUNG, id);
    ok = pruefe(dynamic_cast<VobaErklSteuerFall*>(erklaerung) != nullptr, "declaration made") && ok;
    ok = pruefe(dynamic_cast<anmst::VobaAnmeldeSteuerFall*>(anmeldung) != nullptr, "registration-type case made") &&
         ok;
    ok = pruefe(factory->getSteuerfallAnzahl() == 2, "two cases filed") && ok;
    if (erklaerung != nullptr) {
        bool const signiert =
            erklaerung->put(FeldSchluessel(0, "0100013", 1, 1), voba::VobaString("1"), true) && erklaerung->istSigniert();
        ok = pruefe(signiert, "declaration flags") && ok;
    }
    factory->releaseSteuerFall(erklaerung);
    factory->releaseSteuerFall(anmeldung);
    return pruefe(factory->getSteuerfallAnzahl() == 0, "cases released") && ok;
}

bool plainFunctions() {
    char ziffer[STEUERID_PUFFER_GROESSE];
    bool ok = pruefe(Pruefe_SteuerId("86095742719", ziffer) == 0 && std::strcmp(ziffer, "9") == 0, "tax id check");
    char erste[STEUERNUMMER_PUFFER_GROESSE];
    char zweite[STEUERNUMMER_PUFFER_GROESSE];
    ok = pruefe(Pruefe_Steuernummer("9181081508155", erste, zweite) == 0, "tax number check") && ok;
    ok = pruefe(Pruefe_BUFA_Nr("9181") == 0, "tax office check") && ok;
    char einheitlich[QUELSO_STNR_GROESSE];
    char meldung[QUELSO_MELDUNG_FUELLUNG + 1];
    std::memset(meldung, ' ', QUELSO_MELDUNG_FUELLUNG);
    meldung[QUELSO_MELDUNG_FUELLUNG] = '\0';
    ok = pruefe(Intern_MakeQuelsoStnr("181/815/08155", "91", nullptr, einheitlich, meldung) == 0 &&
                    std::strcmp(Format_StNr(einheitlich, erste), "181/815/08155") == 0,
                "printed tax number both ways") &&
         ok;
    unsigned char digest[16];
    ok = pruefe(MDChar("abc", digest) == 0 && digest[0] == 0x90 && digest[15] == 0x72, "text digest") && ok;
    char hash[33];
    ok = pruefe(utiCreateHashCode_CharInput_CharReturn("", hash) == 0 &&
                    std::strcmp(hash, "D41D8CD98F00B204E9800998ECF8427E") == 0,
                "hash code") &&
         ok;
    char wert[16];
    ok = pruefe(GetKonfiguration("DUMP", "OPEN", "release", wert, sizeof wert, 2) == 7, "setting read") && ok;
    return pruefe(lockedLand(28, 0, "10", "") == 0, "admission lock") && ok;
}

}  // namespace

int main() {
    Veranlagungszeitraum const zeitraum(2009, "YYYY");
    bool ok = zeitraum.getJahr() == 2009 && Unterfallart("10") == voba::unterfallarten::EST;
    ok = faelle() && ok;
    ok = plainFunctions() && ok;
    std::puts(ok ? "consumer ok" : "consumer failed");
    return ok ? 0 : 1;
}
