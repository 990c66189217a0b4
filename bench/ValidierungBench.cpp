// Validating an income-tax declaration 2024 through the sample plug-in of
// the build: the whole road (formal check and the plug-in's rules) and the
// formal check alone, for declarations of 1,000, 10,000 and 100,000 values
// (rows of the donations form: recipient and amount). Each declaration
// passes, so every value runs through every check.
#include "voba/chk/PruefErgebnisFactory.h"
#include "voba/chk/VobaMasterValidierungsServiceImpl.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/VobaSteuerFallFactory.h"
#include "voba/service/VobaServiceFactory.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

constexpr std::uint32_t zeilenJeFormular = 1000;

// The declaration of about `anzahl` values, made once and kept for the run.
voba::data::VobaSteuerFallBase& erklaerung(std::int64_t anzahl) {
    static std::map<std::int64_t, voba::data::VobaSteuerFallBase*> faelle;
    auto const vorhanden = faelle.find(anzahl);
    if (vorhanden != faelle.end()) return *vorhanden->second;

    voba::data::VobaSteuerFallBase* fall = voba::data::VobaSteuerFallFactory::getFactory()->createSteuerFall(
        voba::data::STEUERFALL_ERKLAERUNG,
        SteuerFallId{SteuerId{"2181508150", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")});
    fall->setTestmerker("700000004");
    fall->setHersteller("74931");
    fall->setCopyright("(c) Beispiel");
    fall->setDatenLieferant(DatenLieferant("Beispiel GmbH", "Hauptstr. 1", "25813", "Husum"));
    fall->setFinanzamt(2181);
    for (std::int64_t i = 0; i < anzahl / 2; ++i) {
        auto const lfdNr = static_cast<std::uint32_t>(i / zeilenJeFormular + 1);
        auto const zeile = static_cast<std::uint32_t>(i % zeilenJeFormular + 1);
        fall->put(FeldSchluessel(0, "0600101", lfdNr, zeile), voba::VobaString("Empfaenger " + std::to_string(i)), false);
        fall->put(FeldSchluessel(0, "0600102", lfdNr, zeile), VobaNumber(i % 500 + 1), false);
    }
    faelle[anzahl] = fall;
    return *fall;
}

void validateBeispielPlugin(benchmark::State& state) {
    voba::data::VobaSteuerFallBase& fall = erklaerung(state.range(0));
    voba::service::VobaMasterValidierungsService* service = voba::service::getMasterValidierungsService();
    for (auto _ : state) {
        std::unique_ptr<PruefErgebnis> const ergebnis(PruefErgebnisFactory::createPruefErgebnis(fall));
        if (service->validate(fall, *ergebnis) != 0) state.SkipWithError("the declaration did not pass");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void formalerCheck(benchmark::State& state) {
    voba::data::VobaSteuerFallBase& fall = erklaerung(state.range(0));
    voba::service::VobaMasterValidierungsServiceImpl service;
    for (auto _ : state) {
        std::unique_ptr<PruefErgebnis> const ergebnis(PruefErgebnisFactory::createPruefErgebnis(fall));
        if (service.doFormalenCheck(fall, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY"), *ergebnis) !=
            0) {
            state.SkipWithError("the formal check found something");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline of the whole road: one walk of the same declaration's value
// iterator, reading each value's text.
void wertWalk(benchmark::State& state) {
    voba::data::VobaSteuerFallBase& fall = erklaerung(state.range(0));
    for (auto _ : state) {
        std::size_t laenge = 0;
        for (auto* it = fall.getFeldWerteIterator(); it->isGueltig(); it->next()) laenge += it->getWert().size();
        benchmark::DoNotOptimize(laenge);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(wertWalk)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(validateBeispielPlugin)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(formalerCheck)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
