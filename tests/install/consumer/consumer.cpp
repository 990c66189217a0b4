// Builds against the installed library through the umbrella header. The
// case factory has its two allocators as soon as the library is loaded: the
// program calls nothing to set them up. The plain functions of the tax-number
// family link under the names their callers use. The installed plug-in (or
// the one of the directory that the first argument names) checks the sample
// plug-in's declarations, and the version report gives every installed
// component with its version.
#include <vobabasis.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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

// A declaration of income tax 2024 with a header that the formal check
// accepts, a name and a date of birth in the right form, and the childcare
// costs of two children.
int pruefeErklaerung(char const* steuernummer, char const* kosten1, char const* kosten2) {
    using namespace voba::data;
    SteuerFallId const id{SteuerId{steuernummer, "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")};
    VobaSteuerFallBase* const fall = VobaSteuerFallFactory::getFactory()->createSteuerFall(STEUERFALL_ERKLAERUNG, id);
    if (fall == nullptr) return -1;
    fall->setHersteller("74931");
    fall->setTestmerker("700000004");
    fall->setCopyright("(c) Beispiel-Software");
    fall->setDatenLieferant(DatenLieferant("Beispiel Steuerbuero", "Hauptstr. 1", "25813", "Husum"));
    fall->setFinanzamt(2181);
    fall->put(FeldSchluessel(0, "0100101", 1, 1), voba::VobaString("Erika Mustermann"), true);
    fall->put(FeldSchluessel(0, "0100401", 1, 1), voba::VobaString("01.01.1980"), true);
    fall->put(FeldSchluessel(0, "0500101", 1, 1), voba::VobaString("Max"), true);
    fall->put(FeldSchluessel(0, "0500601", 1, 1), voba::VobaString(kosten1), true);
    fall->put(FeldSchluessel(0, "0500101", 2, 1), voba::VobaString("Moritz"), true);
    fall->put(FeldSchluessel(0, "0500601", 2, 1), voba::VobaString(kosten2), true);
    std::unique_ptr<PruefErgebnis> const ergebnis(PruefErgebnisFactory::createPruefErgebnis(*fall));
    int const code = voba::service::getMasterValidierungsService()->validate(*fall, *ergebnis);
    VobaSteuerFallFactory::getFactory()->releaseSteuerFall(fall);
    return code;
}

// The plug-in's rules run: code 2 for too high childcare costs, 0 for a
// declaration without fault (3 would mean that no plug-in serves the pair).
bool pruefungen(char const* pluginVerzeichnis) {
    auto const& plugins = VobaPluginManager::getInstanz(nullptr)->getRegistriertePlugins();
    bool ok = pruefe(plugins.size() == 1, "one plug-in loaded");
    if (ok && pluginVerzeichnis != nullptr) {
        std::string const datei = plugins.front()->getBibliotheksDatei();
        ok = pruefe(datei == std::string(pluginVerzeichnis) + "/libvobaplugin_est.so", "plug-in from its directory");
        std::printf("plug-in %s\n", datei.c_str());
    }
    int const fehler = pruefeErklaerung("2181508150", "6000", "4500");
    int const gut = pruefeErklaerung("2181508151", "2400", "0");
    std::printf("check codes %d %d\n", fehler, gut);
    ok = pruefe(fehler == 2, "plug-in finds the childcare costs") && ok;
    return pruefe(gut == 0, "declaration passes") && ok;
}

// Every installed component with a version, the plug-in included.
bool versionen() {
    std::string const bericht = patchVersion(false);
    std::printf("version report %s\n", bericht.c_str());
    bool ok = pruefe(bericht.find("???") == std::string::npos, "every version known");
    for (char const* eintrag : {"libvobautil.so|", "libvobaplugin.so|", "libvobabasis.so|", "libvobaplugin_est.so|",
                                "ESt 2024|", "2024_10.xml|"}) {
        ok = pruefe(bericht.find(eintrag) != std::string::npos, eintrag) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Veranlagungszeitraum const zeitraum(2009, "YYYY");
    bool ok = zeitraum.getJahr() == 2009 && Unterfallart("10") == voba::unterfallarten::EST;
    ok = faelle() && ok;
    ok = plainFunctions() && ok;
    ok = pruefungen(argc > 1 ? argv[1] : nullptr) && ok;
    ok = versionen() && ok;
    std::puts(ok ? "consumer ok" : "consumer failed");
    return ok ? 0 : 1;
}
