// MDFile of a 256 MiB file from the page cache and MDChar of texts from 64
// bytes to 1 MiB, each against libcrypto's MD5 called directly on the same
// bytes.
#include "legacy/MD5.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t dateiGroesse = std::size_t{256} << 20;

std::vector<char> inhalt(std::size_t laenge) {
    std::vector<char> bytes(laenge);
    std::uint32_t x = 12345;
    for (char& b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<char>('!' + (x >> 16) % 90);  // no NUL, so MDChar reads it whole
    }
    return bytes;
}

// The file is written once per run and read once, so it lies in the page cache.
struct GrosseDatei {
    std::filesystem::path pfad = std::filesystem::temp_directory_path() / "voba-md5-bench.bin";
    std::vector<char> bytes = inhalt(dateiGroesse);

    GrosseDatei() {
        std::ofstream(pfad, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        unsigned char digest[16];
        MDFile(pfad.c_str(), digest);
    }
    ~GrosseDatei() {
        std::error_code fehler;
        std::filesystem::remove(pfad, fehler);
    }
};

GrosseDatei const& grosseDatei() {
    static GrosseDatei const datei;
    return datei;
}

void BM_MDFile(benchmark::State& state) {
    GrosseDatei const& datei = grosseDatei();
    unsigned char digest[16];
    for (auto _ : state) {
        benchmark::DoNotOptimize(MDFile(datei.pfad.c_str(), digest));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateiGroesse));
}

void BM_OpenSSL_MD5_DateiBytes(benchmark::State& state) {
    GrosseDatei const& datei = grosseDatei();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EVP_Digest(datei.bytes.data(), datei.bytes.size(), digest, &laenge, EVP_md5(), nullptr));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dateiGroesse));
}

void BM_MDChar(benchmark::State& state) {
    std::vector<char> text = inhalt(static_cast<std::size_t>(state.range(0)));
    text.push_back('\0');
    unsigned char digest[16];
    for (auto _ : state) {
        benchmark::DoNotOptimize(MDChar(text.data(), digest));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * state.range(0)));
}

void BM_OpenSSL_MD5_Text(benchmark::State& state) {
    std::vector<char> text = inhalt(static_cast<std::size_t>(state.range(0)));
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int laenge = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EVP_Digest(text.data(), text.size(), digest, &laenge, EVP_md5(), nullptr));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * state.range(0)));
}

}  // namespace

BENCHMARK(BM_MDFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSSL_MD5_DateiBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MDChar)->RangeMultiplier(16)->Range(64, 1 << 20);
BENCHMARK(BM_OpenSSL_MD5_Text)->RangeMultiplier(16)->Range(64, 1 << 20);
