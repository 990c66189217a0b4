// The memory that loading a properties file takes follows what the file
// holds: this test program counts the bytes held through the global
// operator new, and the most held at once.
#include "support/TempHome.h"
#include "vobautil/PropertiesService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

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

// Kept out of line, so that the compiler does not take a free of what the
// operator new above handed out for a mismatch.
[[gnu::noinline]] void operator delete(void* speicher) noexcept {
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
        {"one line of both", std::string(8'000'000, '[') + std::string(8'000'000, '=')},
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

namespace {

// The n-th name of letters and digits, as short as the names before allow.
std::string kurzerName(std::size_t nummer) {
    static constexpr std::string_view zeichen = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name;
    do {
        name += zeichen[nummer % zeichen.size()];
        nummer /= zeichen.size();
    } while (nummer-- != 0);
    return name;
}

// A file of exactly the longest length, of lines that `zeile` appends in
// turn, given the number of the line; line ends fill what is left.
std::string dateiDerGroesstenLaenge(void (*zeile)(std::string& inhalt, std::size_t nummer)) {
    std::size_t const laenge = PropertiesService::groessteDateiLaenge;
    std::string inhalt;
    inhalt.reserve(laenge + 4096);
    for (std::size_t nummer = 0; inhalt.size() < laenge; ++nummer) zeile(inhalt, nummer);
    inhalt.resize(laenge - 64);
    inhalt.resize(laenge, '\n');
    return inhalt;
}

// 200 names of one byte each, for many keys of few bytes in each section.
std::string const& einBytigeNamen() {
    static std::string const namen = [] {
        std::string neu;
        for (int zeichen = 33; neu.size() < 200; ++zeichen) {
            if (zeichen != '=' && zeichen != ';' && zeichen != '#') neu += static_cast<char>(zeichen);
        }
        return neu;
    }();
    return namen;
}

struct Zeilenform {
    char const* name;
    void (*zeile)(std::string& inhalt, std::size_t nummer);
};

// Test reports name a shape by its name, not by its bytes.
void PrintTo(Zeilenform const& form, std::ostream* strom) { *strom << form.name; }

// The shapes of line that cost a load the most for their bytes.
Zeilenform const zeilenformen[] = {
    {"EmptyNames", [](std::string& inhalt, std::size_t) { inhalt += "=\n"; }},
    {"LoneCarriageReturns", [](std::string& inhalt, std::size_t) { inhalt += '\r'; }},
    {"BracketsAndEqualsSigns", [](std::string& inhalt, std::size_t) { inhalt += "[=\r"; }},
    {"EmptySections", [](std::string& inhalt, std::size_t) { inhalt += "[]\r"; }},
    {"ShortKeys", [](std::string& inhalt, std::size_t nummer) { inhalt += kurzerName(nummer) + "=\r"; }},
    {"ShortSections", [](std::string& inhalt, std::size_t nummer) { inhalt += "[" + kurzerName(nummer) + "]\r"; }},
    {"ShortSectionsOfOneEmptyName",
     [](std::string& inhalt, std::size_t nummer) { inhalt += "[" + kurzerName(nummer) + "]\r=\r"; }},
    {"ShortSectionsOfOneByteNames",
     [](std::string& inhalt, std::size_t nummer) {
         inhalt += "[" + kurzerName(nummer) + "]\r";
         for (char const name : einBytigeNamen()) (inhalt += name) += "=\r";
     }},
    // Each line counts for a header and for a key line.
    {"OneByteNamesWithValuesOfABracket",
     [](std::string& inhalt, std::size_t nummer) {
         inhalt += "[" + kurzerName(nummer) + "]\r";
         for (char const name : einBytigeNamen()) (inhalt += name) += "=[\r";
     }},
    // Just over 2^22 keys, then lines of empty names that count as key lines.
    {"OneByteNamesAndEmptyOnes",
     [](std::string& inhalt, std::size_t nummer) {
         inhalt += "[" + kurzerName(nummer) + "]\r";
         for (char const name : einBytigeNamen()) (inhalt += name) += "=\r";
         if (nummer > 21'000) inhalt += std::string(100, '=') + std::string(100, '\r');
     }},
};

class PropertiesServiceSpeicherDerGroesstenLaenge : public ::testing::TestWithParam<Zeilenform> {};

}  // namespace

TEST_P(PropertiesServiceSpeicherDerGroesstenLaenge, LoadingAndSavingTakeWellUnderOneGibibyte) {
    voba::test::TempHome const home;
    PropertiesService service;
    Messung const laden = ladeUndMiss(service, home, dateiDerGroesstenLaenge(GetParam().zeile));
    long long const vorher = gehalten.load();
    hoechstens = vorher;
    EXPECT_TRUE(service.save("vk.ini"));
    long long const speichern = hoechstens.load() - vorher;
    EXPECT_LT(laden.spitze, 512LL << 20);
    EXPECT_LT(laden.danach + speichern, 512LL << 20);
}

INSTANTIATE_TEST_SUITE_P(Zeilenformen, PropertiesServiceSpeicherDerGroesstenLaenge, ::testing::ValuesIn(zeilenformen),
                         [](::testing::TestParamInfo<Zeilenform> const& form) { return std::string(form.param.name); });
