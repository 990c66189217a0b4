// Checking unified tax numbers and tax ids, and converting printed tax
// numbers, as callers run them on what a person types: one call per
// iteration over a fixed set of inputs, so the time per iteration is the
// time per call.
#include "legacy/QuelsoSteuernummer.h"
#include "legacy/SteuerIdPruefung.h"
#include "legacy/SteuernummerDruckform.h"
#include "legacy/SteuernummerPruefung.h"
#include "voba/reference/FinanzamtListen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t ANZAHL_STEUERNUMMERN = 1000000;
constexpr std::size_t ANZAHL_IDS = 1000000;
constexpr std::size_t ANZAHL_DRUCKFORMEN = 100000;

// The offices of every Land's list and the test offices.
std::vector<int> alleAemter() {
    std::vector<int> aemter;
    for (_FAListe const* land = getFALandList(); land->nummer != 0; ++land) {
        if (_FAListe const* liste = getFASubList(land->nummer)) {
            for (; liste->nummer != 0; ++liste) aemter.push_back(liste->nummer);
        }
    }
    for (_FAListe const* test = getFATestList(); test->nummer != 0; ++test) aemter.push_back(test->nummer);
    return aemter;
}

// Unified numbers on offices of all Länder with random districts; about
// half get the check digit of their Land, the rest a random last digit, and
// one in twenty a flaw of shape (a letter, a wrong length, an unknown office).
std::vector<std::string> const& steuernummern() {
    static std::vector<std::string> const alle = [] {
        std::mt19937 zufall(20261227);
        std::vector<int> const aemter = alleAemter();
        std::vector<std::string> nummern;
        nummern.reserve(ANZAHL_STEUERNUMMERN);
        while (nummern.size() < ANZAHL_STEUERNUMMERN) {
            std::string nummer = std::to_string(aemter[zufall() % aemter.size()]) + "0";
            for (int i = 0; i < 8; ++i) nummer += static_cast<char>('0' + zufall() % 10);
            if (nummer[5] == '0') nummer[5] = '1';
            if (zufall() % 2 == 0) {
                std::array<char, STEUERNUMMER_PUFFER_GROESSE> erste;
                std::array<char, STEUERNUMMER_PUFFER_GROESSE> zweite;
                Pruefe_Steuernummer(nummer.c_str(), erste.data(), zweite.data());
                if (erste[1] == '\0') nummer[12] = erste[0];
            }
            switch (zufall() % 60) {
                case 0: nummer[7] = 'x'; break;
                case 1: nummer.pop_back(); break;
                case 2: nummer.replace(0, 4, "9999"); break;
                default: break;
            }
            nummern.push_back(nummer);
        }
        return nummern;
    }();
    return alle;
}

// Ten random digits with one of them repeated, and their check digit for
// about half; some with a wrong length, a letter or a first digit 0.
std::vector<std::string> const& steuerIds() {
    static std::vector<std::string> const alle = [] {
        std::mt19937 zufall(11);
        std::vector<std::string> ids;
        ids.reserve(ANZAHL_IDS);
        while (ids.size() < ANZAHL_IDS) {
            std::string ziffern = "0123456789";
            std::shuffle(ziffern.begin(), ziffern.end(), zufall);
            ziffern[zufall() % 9 + 1] = ziffern[0];
            if (ziffern[0] == '0') std::swap(ziffern[0], ziffern[9]);
            std::string id = ziffern + static_cast<char>('0' + (zufall() % 2 == 0 ? vobabasis::calcPruefzifferSteuerID(ziffern)
                                                                                : static_cast<int>(zufall() % 10)));
            if (zufall() % 20 == 0) id[zufall() % 11] = 'x';
            if (zufall() % 50 == 0) id.pop_back();
            ids.push_back(id);
        }
        return ids;
    }();
    return alle;
}

// The printed forms of valid unified numbers of every Land, each with its Land number.
struct Druckform {
    std::string gedruckt;
    std::string land;
};

std::vector<Druckform> const& druckformen() {
    static std::vector<Druckform> const alle = [] {
        std::vector<Druckform> formen;
        formen.reserve(ANZAHL_DRUCKFORMEN);
        for (std::string const& nummer : steuernummern()) {
            if (formen.size() == ANZAHL_DRUCKFORMEN) break;
            if (Pruefe_Steuernummer_no_info(nummer.c_str()) != STEUERNUMMER_GUELTIG) continue;
            std::array<char, DRUCKFORM_GROESSE> gedruckt;
            if (Format_StNr_n(nummer.c_str(), gedruckt.data(), gedruckt.size()) != DRUCKFORM_GESCHRIEBEN) continue;
            formen.push_back({gedruckt.data(), nummer.substr(0, 2)});
        }
        return formen;
    }();
    return alle;
}

void PruefeSteuernummer(benchmark::State& state) {
    std::vector<std::string> const& nummern = steuernummern();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pruefe_Steuernummer_no_info(nummern[i].c_str()));
        if (++i == nummern.size()) i = 0;
    }
}
BENCHMARK(PruefeSteuernummer);

void PruefeSteuernummerMitTexten(benchmark::State& state) {
    std::vector<std::string> const& nummern = steuernummern();
    std::array<char, STEUERNUMMER_PUFFER_GROESSE> erste;
    std::array<char, STEUERNUMMER_PUFFER_GROESSE> zweite;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pruefe_Steuernummer(nummern[i].c_str(), erste.data(), zweite.data()));
        benchmark::ClobberMemory();
        if (++i == nummern.size()) i = 0;
    }
}
BENCHMARK(PruefeSteuernummerMitTexten);

void PruefeSteuerId(benchmark::State& state) {
    std::vector<std::string> const& ids = steuerIds();
    std::array<char, STEUERID_PUFFER_GROESSE> ausgabe;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pruefe_SteuerId(ids[i].c_str(), ausgabe.data()));
        benchmark::ClobberMemory();
        if (++i == ids.size()) i = 0;
    }
}
BENCHMARK(PruefeSteuerId);

void MakeQuelsoStnr(benchmark::State& state) {
    std::vector<Druckform> const& formen = druckformen();
    std::array<char, QUELSO_STNR_GROESSE> einheitlich;
    std::array<char, QUELSO_MELDUNG_GROESSE> meldung;
    std::size_t i = 0;
    for (auto _ : state) {
        Druckform const& form = formen[i];
        benchmark::DoNotOptimize(Intern_MakeQuelsoStnr_n(form.gedruckt.c_str(), form.land.c_str(), nullptr,
                                                         einheitlich.data(), einheitlich.size(), meldung.data(),
                                                         meldung.size()));
        benchmark::ClobberMemory();
        if (++i == formen.size()) i = 0;
    }
}
BENCHMARK(MakeQuelsoStnr);

}  // namespace
