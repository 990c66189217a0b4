// The check result: recording findings on open keys, which look up the
// instances of their field by its highest form and row numbers; rendering
// 1,000 and 10,000 findings, and one finding with a long text, as XML and
// pipe text; and parsing a key list of 1,000 keys. Cases of kind 50, 2009
// have no field information in the benchmark, so the store warns once per
// case.
#include "voba/chk/FeldSchluesselListe.h"
#include "voba/chk/PruefErgebnisImpl.h"
#include "voba/data/VobaSteuerFallFactory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A declaration with `felder` fields of 10 forms with 10 rows each.
class Fall {
public:
    explicit Fall(int felder)
        : fall(voba::data::VobaSteuerFallFactory::getFactory()->createSteuerFall(
              voba::data::STEUERFALL_ERKLAERUNG, SteuerId{"123", "", ""}, Unterfallart(50),
              Veranlagungszeitraum(2009, "YYYY"))) {
        for (int feld = 0; feld < felder; ++feld) {
            for (std::uint32_t vordruck = 1; vordruck <= 10; ++vordruck) {
                for (std::uint32_t zeile = 1; zeile <= 10; ++zeile) {
                    fall->put(FeldSchluessel(0, feldkennung(feld), vordruck, zeile), "1", true);
                }
            }
        }
    }
    ~Fall() { voba::data::VobaSteuerFallFactory::getFactory()->releaseSteuerFall(fall); }
    Fall(Fall const&) = delete;
    Fall& operator=(Fall const&) = delete;

    static voba::VobaString feldkennung(int feld) { return std::to_string(100000 + feld); }

    voba::data::VobaSteuerFallBase* fall;
};

// One finding on an open key (every form and row of one field) per field.
void BM_OffenerSchluessel(benchmark::State& state) {
    int const felder = static_cast<int>(state.range(0));
    Fall const fall(felder);
    for (auto _ : state) {
        PruefErgebnisImpl ergebnis(*fall.fall);
        for (int feld = 0; feld < felder; ++feld) {
            ergebnis.addFehler(RegelId(1), PruefErgebnisId(2),
                               FeldSchluesselListe(FeldSchluessel(0, Fall::feldkennung(feld), 0, 0)), 0, 0, 0,
                               "Fehler");
        }
        benchmark::DoNotOptimize(ergebnis.getEintraege().size());
    }
    state.counters["Werte"] = felder * 100.0;
}
BENCHMARK(BM_OffenerSchluessel)->Arg(10)->Arg(100);

// Findings three to a field group, each text with markup to escape.
void BM_Darstellung(benchmark::State& state, PruefErgebnis::voba_pruefergebnis_text_format_t format) {
    int const befunde = static_cast<int>(state.range(0));
    Fall const fall(0);
    PruefErgebnisImpl ergebnis(*fall.fall);
    for (int i = 0; i < befunde; ++i) {
        ergebnis.addFehler(RegelId(1), PruefErgebnisId(i), 0, Fall::feldkennung(i / 3), 1, 1, "Wert <fehlt> & mehr");
    }
    for (auto _ : state) benchmark::DoNotOptimize(ergebnis.getText(format).size());
}
BENCHMARK_CAPTURE(BM_Darstellung, Xml, PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(BM_Darstellung, Psl, PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_PSL)->Arg(1000)->Arg(10000);

// One finding whose text of 100,000 characters has an '&' every 10 characters.
void BM_LangerText(benchmark::State& state, PruefErgebnis::voba_pruefergebnis_text_format_t format) {
    Fall const fall(0);
    PruefErgebnisImpl ergebnis(*fall.fall);
    voba::VobaString text;
    for (int i = 0; i < 10000; ++i) text += "Betrag & 1";
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(1), 0, Fall::feldkennung(0), 1, 1, text);
    for (auto _ : state) benchmark::DoNotOptimize(ergebnis.getText(format).size());
}
BENCHMARK_CAPTURE(BM_LangerText, Xml, PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML);
BENCHMARK_CAPTURE(BM_LangerText, Psl, PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_PSL);

void BM_SchluesselListeParsen(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "0100" + std::to_string(i) + "@2/3.4;";
    for (auto _ : state) {
        FeldSchluesselListe liste;
        benchmark::DoNotOptimize(liste.parseFeldSchluesselListe(text.c_str()));
    }
}
BENCHMARK(BM_SchluesselListeParsen);

}  // namespace
