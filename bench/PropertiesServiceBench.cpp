// Loading a properties file of many sections, the way the operating mode
// reads "tdf.dii" on every call: the time must grow with the file, not with
// its square.
#include "vobautil/PropertiesService.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void ladeAbschnitte(benchmark::State& state) {
    std::string verzeichnis = (std::filesystem::temp_directory_path() / "voba-bench-XXXXXX").string();
    if (mkdtemp(verzeichnis.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    setenv("VOBA_HOME", verzeichnis.c_str(), 1);
    {
        std::ofstream out(std::filesystem::path(verzeichnis) / "tdf.dii", std::ios::binary);
        for (std::int64_t i = 0; i < state.range(0); ++i) out << "[S" << i << "]\r\nk=" << i << "\r\n";
        out << "[VOBA]\r\nBetriebsmodus=3\r\n";
    }
    PropertiesService service;
    for (auto _ : state) benchmark::DoNotOptimize(service.get(service.load("tdf.dii"), "VOBA.Betriebsmodus"));
    state.SetComplexityN(state.range(0));
    std::filesystem::remove_all(verzeichnis);
    unsetenv("VOBA_HOME");
}

}  // namespace

BENCHMARK(ladeAbschnitte)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);
