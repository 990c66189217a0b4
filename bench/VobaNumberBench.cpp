// Parsing, adding and printing exact numbers, against boost::rational with
// 64-bit integers. boost::rational reads and writes the form "n/d" only, so
// its parse reads the same value written as a fraction.
#include "voba/common/VobaNumber.h"

#include <benchmark/benchmark.h>
#include <boost/rational.hpp>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rational = boost::rational<std::int64_t>;

constexpr int anzahlWerte = 1000;

// Amounts with two decimal places, as the field value store holds them.
struct Werte {
    std::vector<voba::VobaString> dezimal;   // "1234,56"
    std::vector<std::string> bruch;          // "123456/100"
    std::vector<VobaNumber> zahlen;
    std::vector<Rational> rationale;
};

Werte const& werte() {
    static Werte const alle = [] {
        Werte w;
        for (int i = 0; i < anzahlWerte; ++i) {
            std::int64_t const hundertstel = 100003LL * i % 9999991;
            std::int64_t const nenner = i % 3 == 0 ? 100 : (i % 3 == 1 ? 4 : 3);
            w.dezimal.emplace_back(std::to_string(hundertstel / 100) + "," + std::to_string(100 + hundertstel % 100).substr(1));
            w.bruch.push_back(std::to_string(hundertstel) + "/100");
            w.zahlen.emplace_back(hundertstel, nenner);
            w.rationale.emplace_back(hundertstel, nenner);
        }
        return w;
    }();
    return alle;
}

void parseVobaNumber(benchmark::State& state) {
    auto const& w = werte();
    for (auto _ : state) {
        for (auto const& text : w.dezimal) benchmark::DoNotOptimize(VobaNumber(text));
    }
    state.SetItemsProcessed(state.iterations() * anzahlWerte);
}

void parseBoostRational(benchmark::State& state) {
    auto const& w = werte();
    for (auto _ : state) {
        for (auto const& text : w.bruch) {
            std::istringstream eingabe(text);
            Rational r;
            eingabe >> r;
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * anzahlWerte);
}

void addVobaNumber(benchmark::State& state) {
    auto const& w = werte();
    for (auto _ : state) {
        VobaNumber summe;
        for (auto const& zahl : w.zahlen) summe += zahl;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * anzahlWerte);
}

void addBoostRational(benchmark::State& state) {
    auto const& w = werte();
    for (auto _ : state) {
        Rational summe;
        for (auto const& zahl : w.rationale) summe += zahl;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * anzahlWerte);
}

void printVobaNumberFraction(benchmark::State& state) {
    auto const& w = werte();
    for (auto _ : state) {
        for (auto const& zahl : w.zahlen) benchmark::DoNotOptimize(zahl.toString());
    }
    state.SetItemsProcessed(state.iterations() * anzahlWerte);
}

void printVobaNumberDecimal(benchmark::State& state) {
    auto const& w = werte();
    for (auto _ : state) {
        for (auto const& zahl : w.zahlen) {
            benchmark::DoNotOptimize(zahl.toString(2, false, VobaNumber::KAUFMAENNISCH));
        }
    }
    state.SetItemsProcessed(state.iterations() * anzahlWerte);
}

void printBoostRational(benchmark::State& state) {
    auto const& w = werte();
    for (auto _ : state) {
        for (auto const& zahl : w.rationale) {
            std::ostringstream ausgabe;
            ausgabe << zahl;
            benchmark::DoNotOptimize(ausgabe.str());
        }
    }
    state.SetItemsProcessed(state.iterations() * anzahlWerte);
}

}  // namespace

BENCHMARK(parseVobaNumber);
BENCHMARK(parseBoostRational);
BENCHMARK(addVobaNumber);
BENCHMARK(addBoostRational);
BENCHMARK(printVobaNumberFraction);
BENCHMARK(printVobaNumberDecimal);
BENCHMARK(printBoostRational);
