// A case deleted after the library has deleted its case factory at exit
// neither reaches the dead factory nor makes a new one.
#include "voba/common/Unterfallarten.h"
#include "voba/data/VobaSteuerFallFactory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

extern "C" void setzeSpaeteAufgabe(void (*aufgabe)());

using voba::data::STEUERFALL_ANMELDUNG;
using voba::data::STEUERFALL_ERKLAERUNG;
using voba::data::VobaSteuerFallBase;
using voba::data::VobaSteuerFallFactory;

namespace {

VobaSteuerFallBase* erklaerung = nullptr;
VobaSteuerFallBase* anmeldung = nullptr;

void loescheNachDerFactory() {
    std::fprintf(stderr, "Factory %s;", VobaSteuerFallFactory::getVorhandeneFactory() == nullptr ? "weg" : "da");
    delete erklaerung;
    delete anmeldung;
    std::fprintf(stderr, "geloescht, Factory %s;",
                 VobaSteuerFallFactory::getVorhandeneFactory() == nullptr ? "weg" : "neu");
}

// Files a case of each kind, leaves them to the late task and exits.
void legeAnUndBeende() {
    SteuerFallId const id{SteuerId{"1", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")};
    VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getFactory();
    erklaerung = factory->createSteuerFall(STEUERFALL_ERKLAERUNG, id);
    anmeldung = factory->createSteuerFall(STEUERFALL_ANMELDUNG, id);
    setzeSpaeteAufgabe(loescheNachDerFactory);
    std::exit(0);
}

}  // namespace

TEST(FactoryEntladen, CasesDeletedAfterTheFactoryAtExitLeaveItAlone) {
    EXPECT_EXIT(legeAnUndBeende(), ::testing::ExitedWithCode(0), "Factory weg;geloescht, Factory weg;$");
}
