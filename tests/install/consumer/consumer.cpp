// Builds against the installed library through the umbrella header. The
// case factory has its two allocators as soon as the library is loaded: the
// program calls nothing to set them up.
#include <vobabasis.h>

#include <cstdio>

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

}  // namespace

int main() {
    Veranlagungszeitraum const zeitraum(2009, "YYYY");
    bool ok = zeitraum.getJahr() == 2009 && Unterfallart("10") == voba::unterfallarten::EST;
    ok = faelle() && ok;
    std::puts(ok ? "consumer ok" : "consumer failed");
    return ok ? 0 : 1;
}
