// The print template scan over a directory of 200 templates, and the search
// of a version in a template head with the pattern compiled once against a
// compilation at every search.
#include "voba/print/VobaPrintXMLServiceImpl.h"
#include "voba/print/VorlagenMuster.h"

#include <benchmark/benchmark.h>
#include <boost/xpressive/xpressive_dynamic.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr char const* versionsMuster = ".*produktversion=\"(.*?)\".*";

// A template head of 1024 bytes with its versions near the start.
std::string const& kopf() {
    static std::string const text = [] {
        std::string t = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n"
                        "<druckvorlage produktversion=\"1.2.3.4\" dateiversion=\"2024.1.0.0\">\n";
        t.resize(1024, ' ');
        return t;
    }();
    return text;
}

// A home directory with 200 templates of 8 KiB, named in VOBA_HOME.
class VorlagenHome {
public:
    VorlagenHome() : verzeichnis(std::filesystem::temp_directory_path() / "voba-bench-printxml") {
        std::filesystem::create_directories(verzeichnis / "printxml");
        for (int i = 0; i < 200; ++i) {
            std::ofstream out(verzeichnis / "printxml" / (std::to_string(2000 + i % 25) + "_" + std::to_string(i) + ".xml"));
            out << kopf() << std::string(7 * 1024, 'x');
        }
        setenv("VOBA_HOME", verzeichnis.c_str(), 1);
    }
    ~VorlagenHome() { std::filesystem::remove_all(verzeichnis); }

private:
    std::filesystem::path verzeichnis;
};

void BM_VorlagenScan(benchmark::State& state) {
    VorlagenHome const home;
    for (auto _ : state) {
        VobaPrintXMLServiceImpl const service;
        benchmark::DoNotOptimize(service.getVorlagenInformation(nullptr, nullptr).size());
    }
}
BENCHMARK(BM_VorlagenScan);

void BM_VersionEinmalKompiliert(benchmark::State& state) {
    voba::print::VorlagenMuster const muster(versionsMuster);
    for (auto _ : state) benchmark::DoNotOptimize(muster.extractPattern(kopf().c_str(), 1));
}
BENCHMARK(BM_VersionEinmalKompiliert);

void BM_VersionJedesMalKompiliert(benchmark::State& state) {
    for (auto _ : state) {
        voba::print::VorlagenMuster const muster(versionsMuster);
        benchmark::DoNotOptimize(muster.extractPattern(kopf().c_str(), 1));
    }
}
BENCHMARK(BM_VersionJedesMalKompiliert);

}  // namespace
