// One setting read and the admission locks asked, each call loading a
// properties file of the size of an installation's, and one setting read
// from "tdf.dii" files of many sections, whose cost a section must not grow
// with the file.
#include "legacy/Konfiguration.h"
#include "legacy/Zulassungssperre.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A home directory with a "vk.ini" and a "tdf.dii" of some twenty settings,
// named by VOBA_HOME while a benchmark runs.
class BenchHome {
public:
    explicit BenchHome(bool mitFreigabe) {
        std::string muster = (std::filesystem::temp_directory_path() / "voba-konfig-bench-XXXXXX").string();
        if (mkdtemp(muster.data()) == nullptr) std::abort();
        pfad = muster;
        std::string ini = "[VKEXE]\r\nPath=\r\nArchiv=\r\nUST=\r\nLST=\r\n[PRODUCER]\r\nID=00000\r\n[PRINT]\r\n"
                          "PRINTERNAME=\r\nCOPIES=2\r\nPRINTDIALOG=1\r\n[LOG]\r\nDeleteLog=1\r\n";
        if (mitFreigabe) ini += "[ZULASSUNG]\r\nFreigabecode=Kx7!pQ2zW9\r\n";
        std::ofstream(pfad / "vk.ini", std::ios::binary) << ini;
        std::ofstream(pfad / "tdf.dii", std::ios::binary)
            << "[DUMP]\r\nCommProtPath=\r\nVInfoPath=\r\nTestFA=9198\r\nOPEN=" << (mitFreigabe ? "Kx7!pQ2zW9" : "release")
            << "\r\n[TEST]\r\nNO_VKCALLS=\r\n";
        setenv("VOBA_HOME", pfad.c_str(), 1);
    }
    ~BenchHome() {
        unsetenv("VOBA_HOME");
        std::error_code fehler;
        std::filesystem::remove_all(pfad, fehler);
    }

private:
    std::filesystem::path pfad;
};

void BM_GetKonfiguration(benchmark::State& state) {
    BenchHome const home(false);
    char puffer[100];
    for (auto _ : state) benchmark::DoNotOptimize(GetKonfiguration("PRINT", "COPIES", "1", puffer, sizeof puffer, 1));
}

// A "tdf.dii" of state.range(0) sections of one key each, DUMP.OPEN last;
// the counter "je_Abschnitt" is the time of one call divided by the sections.
void BM_GetKonfigurationGrosseDatei(benchmark::State& state) {
    BenchHome const home(false);
    std::int64_t const abschnitte = state.range(0);
    {
        std::ofstream out(std::filesystem::path(std::getenv("VOBA_HOME")) / "tdf.dii", std::ios::binary);
        for (std::int64_t i = 0; i < abschnitte - 1; ++i) out << "[S" << i << "]\r\nk=" << i << "\r\n";
        out << "[DUMP]\r\nOPEN=release\r\n";
    }
    char puffer[100];
    for (auto _ : state) benchmark::DoNotOptimize(GetKonfiguration("DUMP", "OPEN", "", puffer, sizeof puffer, 2));
    state.counters["je_Abschnitt"] = benchmark::Counter(static_cast<double>(state.iterations() * abschnitte),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_NeuaufnahmenGesperrt(benchmark::State& state) {
    BenchHome const home(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(NeuaufnahmenGesperrt(2801, 0, "10"));
}

void BM_lockedLand(benchmark::State& state) {
    BenchHome const home(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(lockedLand(28, 0, "21", ""));
}

}  // namespace

BENCHMARK(BM_GetKonfiguration)->Unit(benchmark::kMicrosecond);
// Argument 0: DUMP.OPEN "release"; 1: the override on through the release code.
BENCHMARK(BM_GetKonfigurationGrosseDatei)->Arg(1 << 10)->Arg(1 << 16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NeuaufnahmenGesperrt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_lockedLand)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
