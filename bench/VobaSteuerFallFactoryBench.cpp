// The case factory's look-up by identity, which walks the list, and its
// detach, which renumbers every listed case, over 100 and 1,000 cases.
#include "voba/common/Unterfallarten.h"
#include "voba/data/VobaSteuerFallFactory.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using voba::data::STEUERFALL_ERKLAERUNG;
using voba::data::VobaSteuerFallBase;
using voba::data::VobaSteuerFallFactory;

SteuerFallId id(std::size_t nummer) {
    return SteuerFallId{SteuerId{std::to_string(nummer), "", ""}, voba::unterfallarten::EST,
                        Veranlagungszeitraum(2024, "YYYY")};
}

// Files `anzahl` declarations and releases them when it goes.
struct Faelle {
    explicit Faelle(std::size_t anzahl) {
        for (std::size_t i = 0; i < anzahl; ++i) liste.push_back(factory->createSteuerFall(STEUERFALL_ERKLAERUNG, id(i)));
    }
    ~Faelle() {
        for (VobaSteuerFallBase* fall : liste) factory->releaseSteuerFall(fall);
    }
    VobaSteuerFallFactory* factory = VobaSteuerFallFactory::getFactory();
    std::vector<VobaSteuerFallBase*> liste;
};

void findeLetzten(benchmark::State& state) {
    auto const anzahl = static_cast<std::size_t>(state.range(0));
    Faelle const faelle(anzahl);
    SteuerFallId const gesucht = id(anzahl - 1);
    for (auto _ : state) benchmark::DoNotOptimize(faelle.factory->getSteuerFall(STEUERFALL_ERKLAERUNG, gesucht));
}

void loeseUndFeileErstenNeu(benchmark::State& state) {
    Faelle const faelle(static_cast<std::size_t>(state.range(0)));
    std::size_t naechster = 0;
    for (auto _ : state) {
        // Each round moves the first listed case to the end, so the cases take turns.
        VobaSteuerFallBase* const erster = faelle.liste[naechster++ % faelle.liste.size()];
        faelle.factory->detachSteuerFall(erster);
        faelle.factory->insertInSteuerfallMap(erster, true);
    }
}

}  // namespace

BENCHMARK(findeLetzten)->Arg(100)->Arg(1000);
BENCHMARK(loeseUndFeileErstenNeu)->Arg(100)->Arg(1000);
