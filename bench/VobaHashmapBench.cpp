// Put and find of text keys in the common hash map and in std::unordered_map
// with the same text hash.
#include "voba/common/VobaHash.h"
#include "voba/common/VobaHashmap.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using voba::VobaString;
using TextHash = voba::common::hash<VobaString>;
using VobaMap = voba::common::VobaHashmap<VobaString, int>;
using StdMap = std::unordered_map<VobaString, int, TextHash>;

// Keys shaped like field keys: a seven-digit field id and its running numbers.
std::vector<VobaString> const& schluessel(std::size_t anzahl) {
    static std::vector<VobaString> alle;
    if (alle.size() < anzahl) {
        alle.clear();
        for (std::size_t i = 0; i < anzahl; ++i) {
            alle.emplace_back(std::to_string(100000 + i % 900000) + "/" + std::to_string(i / 900000) + ".1.1");
        }
    }
    return alle;
}

template <class Map>
void put(benchmark::State& state) {
    auto const anzahl = static_cast<std::size_t>(state.range(0));
    auto const& keys = schluessel(anzahl);
    for (auto _ : state) {
        Map map;
        for (std::size_t i = 0; i < anzahl; ++i) map[keys[i]] = static_cast<int>(i);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * anzahl));
}

template <class Map>
void find(benchmark::State& state) {
    auto const anzahl = static_cast<std::size_t>(state.range(0));
    auto const& keys = schluessel(anzahl);
    Map map;
    for (std::size_t i = 0; i < anzahl; ++i) map[keys[i]] = static_cast<int>(i);
    for (auto _ : state) {
        long summe = 0;
        for (std::size_t i = 0; i < anzahl; ++i) summe += map.find(keys[i])->second;
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * anzahl));
}

}  // namespace

BENCHMARK_TEMPLATE(put, VobaMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(put, StdMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(find, VobaMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(find, StdMap)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
