// The benchmarks' main: it points the plug-in library at the build's sample
// plug-in before any benchmark runs, since the library looks for its
// plug-ins only once, at its first use, whichever benchmark makes it.
#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("VOBA_PLUGIN_DIR", VOBA_BENCH_PLUGIN_DIR, 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
