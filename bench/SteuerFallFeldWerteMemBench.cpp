// Puts, reads and walks of the in-memory field value store against a plain
// std::unordered_map<FeldSchluessel, VobaString> holding the same values.
// 1,000 fields of the number format 'N' (field information registered
// in-process) take the values; a shape gives their USB numbers, form running
// numbers and rows. The paired rows (`store...`/`textMap...`) fill and walk
// the store and a std::unordered_map<std::string, std::string> keyed by the
// keys' texts, for 1,000 fields with one value each and for 100 fields with
// 1,000 values each; `storeDump` times the dump of values at the highest row
// and `storeMemory` gives the heap bytes a stored value costs. The crafted
// rows stand beside their ordinary twins: field ids of one text hash against
// random ids of their length (`storeIds`), and the dump of values at the
// highest numbers against values at 1/1/1 (`storeDumpFelder`).
#include "support/GleicherTextHash.h"
#include "voba/common/FeldSchluessel.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/SteuerFallFeldWerteMem.h"
#include "voba/service/FeldInfoDatenService.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaServiceErweiterung.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using voba::VobaString;
using PlainMap = std::unordered_map<FeldSchluessel, VobaString, FeldSchluessel>;

// Every field is a number field of a form without USB numbers.
class BenchFeldInfo : public voba::service::FeldInfoDatenService {
public:
    bool getFormat(Unterfallart const&, Veranlagungszeitraum const&, VobaString const&, FeldFormat& format) override {
        format = FeldFormat('N');
        return true;
    }
    bool getKennzahlMetaInformationen(Unterfallart const&, Veranlagungszeitraum const&, FeldSchluessel const&,
                                      voba::data::KennzahlMetaInformation&) override {
        return false;
    }
    bool existertFeldkennung(Unterfallart const&, Veranlagungszeitraum const&, VobaString const&) override {
        return true;
    }
    std::list<voba::common::Formular> getFormularReihenfolge(Unterfallart const&, Veranlagungszeitraum const&) override {
        return {};
    }
    // The form is made once, as a plug-in keeps its forms.
    bool getFormularZuFeldkennung(Unterfallart const& art, Veranlagungszeitraum const& zeitraum, VobaString const&,
                                  voba::common::Formular& formular) override {
        if (!vordruck) vordruck.emplace(zeitraum, art, "ESt1A", 1, 99, 0);
        formular = *vordruck;
        return true;
    }

private:
    std::optional<voba::common::Formular> vordruck;
};

class BenchErweiterung : public VobaFeldInfoDatenServiceErweiterung {
public:
    Service* holeService() override { return &feldInfo; }
    void release(Service*) override {}

    BenchFeldInfo feldInfo;
};

SteuerFallId const& identitaet() {
    static BenchErweiterung erweiterung;
    static bool const registriert = [] {
        VobaErweiterungsManager::getInstanz()->registriere(&erweiterung, voba::unterfallarten::UST, 2009, 2009);
        return true;
    }();
    static SteuerFallId const id{SteuerId{"1", "", ""}, voba::unterfallarten::UST, Veranlagungszeitraum(2009, "YYYY")};
    benchmark::DoNotOptimize(registriert);
    return id;
}

// The keys of `anzahl` values over 1,000 fields: `proFeld` values a field,
// either all rows of form 1 at USB 0 ("flat") or spread over USB numbers,
// form running numbers and rows ("spread": 1/5/20 of the values per field).
std::vector<FeldSchluessel> schluessel(std::size_t anzahl, bool verteilt) {
    std::size_t const proFeld = anzahl / 1000;
    std::vector<FeldSchluessel> keys;
    keys.reserve(anzahl);
    for (std::size_t wert = 0; wert < proFeld; ++wert) {
        for (std::size_t feld = 0; feld < 1000; ++feld) {
            VobaString const id = std::to_string(100000 + feld * 37);
            if (!verteilt) {
                keys.emplace_back(0, id, 1, static_cast<std::uint32_t>(wert + 1));
            } else {
                std::size_t const zeilen = std::max<std::size_t>(proFeld / 20, 1);
                std::size_t const vordrucke = 4;
                auto const zeile = static_cast<std::uint32_t>(wert % zeilen + 1);
                auto const lfNr = static_cast<std::uint32_t>(wert / zeilen % vordrucke + 1);
                auto const usb = static_cast<std::uint32_t>(wert / zeilen / vordrucke + 1);
                keys.emplace_back(usb, id, lfNr, zeile);
            }
        }
    }
    return keys;
}

std::vector<FeldSchluessel> const& keysFuer(benchmark::State const& state) {
    static std::vector<FeldSchluessel> flach100k = schluessel(100000, false);
    static std::vector<FeldSchluessel> verteilt100k = schluessel(100000, true);
    static std::vector<FeldSchluessel> verteilt10k = schluessel(10000, true);
    static std::vector<FeldSchluessel> verteilt1m = schluessel(1000000, true);
    switch (state.range(0)) {
        case 0: return flach100k;
        case 1: return verteilt100k;
        case 2: return verteilt10k;
        default: return verteilt1m;
    }
}

std::vector<VobaNumber> const& zahlen() {
    static std::vector<VobaNumber> const alle = [] {
        std::vector<VobaNumber> z;
        for (int i = 0; i < 1000; ++i) z.emplace_back(i * 7 + 1);
        return z;
    }();
    return alle;
}

std::vector<VobaString> const& texte() {
    static std::vector<VobaString> const alle = [] {
        std::vector<VobaString> t;
        for (VobaNumber const& zahl : zahlen()) t.push_back(zahl.toString());
        return t;
    }();
    return alle;
}

void fuelle(SteuerFallFeldWerteMem& speicher, std::vector<FeldSchluessel> const& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) speicher.put(keys[i], texte()[i % 1000], false);
}

void fuelle(PlainMap& map, std::vector<FeldSchluessel> const& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) map.emplace(keys[i], texte()[i % 1000]);
}

// Fills a new store with the keys at every run.
void fuelleNeu(benchmark::State& state, std::vector<FeldSchluessel> const& keys) {
    for (auto _ : state) {
        SteuerFallFeldWerteMem speicher(identitaet());
        fuelle(speicher, keys);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

// Walks all values of a store filled with the keys once, reading each text.
void geheWerteDurch(benchmark::State& state, std::vector<FeldSchluessel> const& keys) {
    SteuerFallFeldWerteMem speicher(identitaet());
    fuelle(speicher, keys);
    for (auto _ : state) {
        std::size_t laenge = 0;
        for (auto* it = speicher.getFeldWerteIterator(); it->isGueltig(); it->next()) laenge += it->getWert().size();
        benchmark::DoNotOptimize(laenge);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void storeTextPut(benchmark::State& state) { fuelleNeu(state, keysFuer(state)); }

void mapTextPut(benchmark::State& state) {
    auto const& keys = keysFuer(state);
    for (auto _ : state) {
        PlainMap map;
        fuelle(map, keys);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

// The map takes the text that the store makes of the number.
void storeNumberPut(benchmark::State& state) {
    auto const& keys = keysFuer(state);
    for (auto _ : state) {
        SteuerFallFeldWerteMem speicher(identitaet());
        for (std::size_t i = 0; i < keys.size(); ++i) speicher.put(keys[i], zahlen()[i % 1000], false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void mapNumberPut(benchmark::State& state) {
    auto const& keys = keysFuer(state);
    for (auto _ : state) {
        PlainMap map;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            map.emplace(keys[i], zahlen()[i % 1000].toString(0, false, VobaNumber::KAUFMAENNISCH));
        }
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void storeRead(benchmark::State& state) {
    auto const& keys = keysFuer(state);
    SteuerFallFeldWerteMem speicher(identitaet());
    fuelle(speicher, keys);
    for (auto _ : state) {
        std::size_t laenge = 0;
        bool gefunden = false;
        for (FeldSchluessel const& key : keys) {
            laenge += speicher.getWert(gefunden, key.usb, key.Feldkennung, key.lfdNrVordruck, key.mzi).size();
        }
        benchmark::DoNotOptimize(laenge);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void mapRead(benchmark::State& state) {
    auto const& keys = keysFuer(state);
    PlainMap map;
    fuelle(map, keys);
    for (auto _ : state) {
        std::size_t laenge = 0;
        for (FeldSchluessel const& key : keys) laenge += map.find(key)->second.size();
        benchmark::DoNotOptimize(laenge);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void storeValueWalk(benchmark::State& state) { geheWerteDurch(state, keysFuer(state)); }

void storeNameWalk(benchmark::State& state) {
    auto const& keys = keysFuer(state);
    SteuerFallFeldWerteMem speicher(identitaet());
    fuelle(speicher, keys);
    for (auto _ : state) {
        std::size_t laenge = 0;
        for (auto* it = speicher.getFeldNamenIterator(); it->isGueltig(); it->next()) laenge += it->getFeldName().size();
        benchmark::DoNotOptimize(laenge);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 1000));
}

void mapWalk(benchmark::State& state) {
    auto const& keys = keysFuer(state);
    PlainMap map;
    fuelle(map, keys);
    for (auto _ : state) {
        std::size_t laenge = 0;
        for (auto const& [key, wert] : map) laenge += VobaString(wert).size();
        benchmark::DoNotOptimize(laenge);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

// The shape of a paired row: `felder` fields with `proFeld` values each,
// at USB 0, forms 1 to 10 and rows from 1 (one value: form 1, row 1).
struct Form {
    std::size_t felder;
    std::size_t proFeld;
};

std::vector<FeldSchluessel> formSchluessel(Form f) {
    std::vector<FeldSchluessel> keys;
    keys.reserve(f.felder * f.proFeld);
    std::size_t const zeilen = f.proFeld < 10 ? f.proFeld : f.proFeld / 10;
    for (std::size_t feld = 0; feld < f.felder; ++feld) {
        VobaString const id = std::to_string(100000 + feld * 37);
        for (std::size_t wert = 0; wert < f.proFeld; ++wert) {
            keys.emplace_back(0, id, static_cast<std::uint32_t>(wert / zeilen + 1),
                              static_cast<std::uint32_t>(wert % zeilen + 1));
        }
    }
    return keys;
}

std::vector<FeldSchluessel> const& formKeys(benchmark::State const& state) {
    static std::vector<FeldSchluessel> const einzeln = formSchluessel({1000, 1});
    static std::vector<FeldSchluessel> const viele = formSchluessel({100, 1000});
    return state.range(0) == 0 ? einzeln : viele;
}

std::vector<std::string> const& formTexte(benchmark::State const& state) {
    static auto const texteVon = [](std::vector<FeldSchluessel> const& keys) {
        std::vector<std::string> t;
        t.reserve(keys.size());
        for (FeldSchluessel const& key : keys) t.push_back(key.toString());
        return t;
    };
    static std::vector<std::string> const einzeln = texteVon(formSchluessel({1000, 1}));
    static std::vector<std::string> const viele = texteVon(formSchluessel({100, 1000}));
    return state.range(0) == 0 ? einzeln : viele;
}

using TextMap = std::unordered_map<std::string, std::string>;

void fuelle(TextMap& map, std::vector<std::string> const& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) map.emplace(keys[i], texte()[i % 1000]);
}

void storePut(benchmark::State& state) { fuelleNeu(state, formKeys(state)); }

void textMapPut(benchmark::State& state) {
    auto const& keys = formTexte(state);
    for (auto _ : state) {
        TextMap map;
        fuelle(map, keys);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void storeWalk(benchmark::State& state) { geheWerteDurch(state, formKeys(state)); }

void textMapWalk(benchmark::State& state) {
    auto const& keys = formTexte(state);
    TextMap map;
    fuelle(map, keys);
    for (auto _ : state) {
        std::size_t laenge = 0;
        for (auto const& [key, wert] : map) laenge += std::string(wert).size();
        benchmark::DoNotOptimize(laenge);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

std::size_t belegt() {
    struct mallinfo2 const info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// 200 texts under different field ids, each at one key: argument 0 at USB 0,
// form 1, row 1; argument 1 at USB, form and row 65535. Reports the heap
// bytes the store holds a value ("bytes/value"); the time is the fill.
void storeMemory(benchmark::State& state) {
    std::uint32_t const nummer = state.range(0) == 0 ? 0 : SteuerFallFeldWerteMem::MAX_NUMMER;
    std::vector<FeldSchluessel> keys;
    for (std::size_t feld = 0; feld < 200; ++feld) {
        keys.emplace_back(nummer, std::to_string(100000 + feld * 37), std::max<std::uint32_t>(nummer, 1),
                          std::max<std::uint32_t>(nummer, 1));
    }
    double proWert = 0;
    for (auto _ : state) {
        SteuerFallFeldWerteMem speicher(identitaet());
        std::size_t const vorher = belegt();
        fuelle(speicher, keys);
        proWert = static_cast<double>(belegt() - vorher) / static_cast<double>(keys.size());
        benchmark::ClobberMemory();
    }
    state.counters["bytes/value"] = proWert;
}

// The dump of a store whose one field holds a value at row 65535 in each of
// forms 1 to `range(0)`: 65,535 places a form, each looked at once.
void storeDump(benchmark::State& state) {
    SteuerFallFeldWerteMem speicher(identitaet());
    auto const vordrucke = static_cast<std::uint32_t>(state.range(0));
    for (std::uint32_t lfNr = 1; lfNr <= vordrucke; ++lfNr) {
        speicher.put(FeldSchluessel(0, "100000", lfNr, SteuerFallFeldWerteMem::MAX_NUMMER), texte()[lfNr], false);
    }
    SteuerFallFeldWerteMem const& lesend = speicher;
    for (auto _ : state) benchmark::DoNotOptimize(lesend.toString());
    auto const plaetze = std::int64_t{vordrucke} * SteuerFallFeldWerteMem::MAX_NUMMER;
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * plaetze);
}

// Puts of one value under each of 65,536 field ids into a new store and the
// question whether each is there: argument 0 random ids of 80 characters,
// 1 ids of one text hash.
void storeIds(benchmark::State& state) {
    static std::vector<VobaString> const gleich = voba::test::idsGleichenHashes(16);
    static std::vector<VobaString> const zufall = voba::test::zufallsIds(gleich.size(), gleich[0].size());
    std::vector<VobaString> const& ids = state.range(0) == 0 ? zufall : gleich;
    for (auto _ : state) {
        SteuerFallFeldWerteMem speicher(identitaet());
        for (VobaString const& id : ids) speicher.put(FeldSchluessel(0, id, 1, 1), texte()[0], false);
        std::size_t da = 0;
        for (VobaString const& id : ids) da += speicher.existiertFeld(0, id, 1, 1) ? 1 : 0;
        benchmark::DoNotOptimize(da);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ids.size()));
}

// The dump of 1,000 fields with one value each: argument 0 at USB, form and
// row 1, argument 1 at 65535/65535/65535.
void storeDumpFelder(benchmark::State& state) {
    std::uint32_t const nummer = state.range(0) == 0 ? 1 : SteuerFallFeldWerteMem::MAX_NUMMER;
    SteuerFallFeldWerteMem speicher(identitaet());
    for (std::size_t feld = 0; feld < 1000; ++feld) {
        speicher.put(FeldSchluessel(nummer, std::to_string(100000 + feld * 37), nummer, nummer), texte()[feld], false);
    }
    SteuerFallFeldWerteMem const& lesend = speicher;
    for (auto _ : state) benchmark::DoNotOptimize(lesend.toString());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 1000);
}

// The best of the repetitions, as the machine is shared.
double kleinste(std::vector<double> const& werte) { return *std::min_element(werte.begin(), werte.end()); }

}  // namespace

// Argument: 0 = 1,000 fields with one value each, 1 = 100 fields with 1,000 values each.
BENCHMARK(storePut)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinste);
BENCHMARK(textMapPut)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinste);
BENCHMARK(storeWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinste);
BENCHMARK(textMapWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", kleinste);
// Argument: the number of forms with a value at row 65535.
BENCHMARK(storeDump)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kleinste);
// Argument: 0 = random ids, 1 = ids of one text hash.
BENCHMARK(storeIds)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kleinste);
// Argument: 0 = values at 1/1/1, 1 = at 65535/65535/65535.
BENCHMARK(storeDumpFelder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", kleinste);
// Argument: 0 = keys 0/1/1, 1 = keys 65535/65535/65535.
BENCHMARK(storeMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Argument: 0 = 100,000 values flat, 1 = 100,000 spread, 2 = 10,000 spread, 3 = 1,000,000 spread.
BENCHMARK(storeTextPut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(mapTextPut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(storeNumberPut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(mapNumberPut)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(storeRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(mapRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(storeValueWalk)->Arg(2)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(mapWalk)->Arg(2)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(storeNameWalk)->Arg(1)->Unit(benchmark::kMicrosecond);
