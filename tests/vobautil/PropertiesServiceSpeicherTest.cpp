// The memory that loading a properties file takes follows what the file
// holds: this test program counts the bytes held through the global
// operator new, and the most held at once.
#include "support/TempHome.h"
#include "vobautil/PropertiesService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <malloc.h>

namespace {

std::atomic<long long> gehalten{0};
std::atomic<long long> hoechstens{0};

}  // namespace

void* operator new(std::size_t groesse) {
    void* speicher = std::malloc(groesse == 0 ? 1 : groesse);
    if (speicher == nullptr) throw std::bad_alloc();
    long long const jetzt = gehalten += static_cast<long long>(malloc_usable_size(speicher));
    long long bisher = hoechstens.load();
    while (jetzt > bisher && !hoechstens.compare_exchange_weak(bisher, jetzt)) {
    }
    return speicher;
}

void operator delete(void* speicher) noexcept {
    if (speicher == nullptr) return;
    gehalten -= static_cast<long long>(malloc_usable_size(speicher));
    std::free(speicher);
}

void operator delete(void* speicher, std::size_t) noexcept { ::operator delete(speicher); }

namespace {

struct Messung {
    long long spitze;
    long long danach;
};

// The most bytes held at once while the service loads the text, and what it
// holds afterwards, both counted from before the load.
Messung ladeUndMiss(PropertiesService& service, voba::test::TempHome const& home, std::string const& inhalt) {
    home.schreibe("vk.ini", inhalt);
    long long const vorher = gehalten.load();
    hoechstens = vorher;
    EXPECT_EQ(service.load("vk.ini"), "vk.ini");
    return {hoechstens.load() - vorher, gehalten.load() - vorher};
}

}  // namespace

TEST(PropertiesServiceSpeicher, TablesFollowTheLinesNotTheBytesOfEqualsSignsAndBrackets) {
    voba::test::TempHome const home;
    struct Fall {
        char const* name;
        std::string inhalt;
    };
    Fall const faelle[] = {
        {"one key of equals signs", "[S]\nk=" + std::string(10'000'000, '=')},
        {"one section name of brackets", "[S" + std::string(5'000'000, '[') + std::string(5'000'000, ']') + "]\nk=1\n"},
        {"one line of both", std::string(10'000'000, '[') + std::string(10'000'000, '=')},
    };
    for (auto const& fall : faelle) {
        PropertiesService service;
        long long const laenge = static_cast<long long>(fall.inhalt.size());
        Messung const messung = ladeUndMiss(service, home, fall.inhalt);
        // The bytes themselves, once, and a little for their few lines.
        EXPECT_LT(messung.spitze, laenge + laenge / 4 + (1 << 20)) << fall.name;
        EXPECT_LT(messung.danach, laenge + laenge / 4 + (1 << 20)) << fall.name;
    }
}

TEST(PropertiesServiceSpeicher, ASmallFileLoadedAfterALargeOneHoldsLittle) {
    voba::test::TempHome const home;
    std::string vieleSchluessel = "[S]\n";
    for (int nummer = 0; nummer < 200'000; ++nummer) vieleSchluessel += "k" + std::to_string(nummer) + "=1\n";
    std::string vieleAbschnitte;
    for (int nummer = 0; nummer < 100'000; ++nummer) vieleAbschnitte += "[S" + std::to_string(nummer) + "]\nk=1\n";
    for (std::string const& gross : {"[S]\nk=" + std::string(10'000'000, '='), vieleSchluessel, vieleAbschnitte,
                                     "[S]\n" + std::string(1'000'000, 'k') + "=1\n"}) {
        PropertiesService service;
        long long const vorher = gehalten.load();
        ladeUndMiss(service, home, gross);
        ladeUndMiss(service, home, "[S]\nk=v\n");
        EXPECT_LT(gehalten.load() - vorher, 64 << 10) << gross.substr(0, 16);
    }
}
