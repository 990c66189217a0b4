#include "voba/data/NummernListe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace {

using Nummern = std::vector<std::uint32_t>;

// The list after making entries in the given order, each holding its number.
struct Gefuellt {
    explicit Gefuellt(Nummern const& reihenfolge) {
        for (std::uint32_t const nummer : reihenfolge) {
            liste.anlegen(nummer) = nummer;
            erwartet[nummer] = nummer;
        }
    }
    NummernListe<std::uint32_t> liste;
    std::map<std::uint32_t, std::uint32_t> erwartet;
};

Nummern aufsteigend(std::uint32_t von, std::uint32_t bis, std::uint32_t schritt) {
    Nummern n;
    for (std::uint32_t i = von; i <= bis; i += schritt) n.push_back(i);
    return n;
}

Nummern absteigend(std::uint32_t von, std::uint32_t bis, std::uint32_t schritt) {
    Nummern n = aufsteigend(von, bis, schritt);
    return {n.rbegin(), n.rend()};
}

Nummern verbunden(std::vector<Nummern> const& teile) {
    Nummern n;
    for (Nummern const& teil : teile) n.insert(n.end(), teil.begin(), teil.end());
    return n;
}

}  // namespace

// Close numbers are found through a table, far ones through a sorted list,
// and the list changes between the two as entries come; every order of
// making gives the same entries, found alike and walked by ascending number.
TEST(NummernListe, EveryOrderAndSpacingGivesTheSameEntriesByAscendingNumber) {
    struct Fall {
        char const* name;
        Nummern reihenfolge;
    };
    Fall const faelle[] = {
        {"one entry", {7}},
        {"number 0", {0, 1}},
        {"dense, ascending", aufsteigend(1, 999, 1)},
        {"dense, descending", absteigend(1, 999, 1)},
        {"one far number", {65535}},
        {"a far number, then close ones", verbunden({{65535}, aufsteigend(1, 300, 1)})},
        {"close ones, then a far one", verbunden({aufsteigend(1, 300, 1), {65535}})},
        {"far apart, descending", absteigend(4095, 65535, 4096)},
        {"far apart, then filled in", verbunden({aufsteigend(100, 65535, 100), aufsteigend(1, 65535, 7)})},
        {"repeated numbers", {5, 3, 5, 3, 40000, 3}},
    };
    for (Fall const& fall : faelle) {
        Gefuellt const f(fall.reihenfolge);
        ASSERT_EQ(f.liste.size(), f.erwartet.size()) << fall.name;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> gelaufen;
        f.liste.fuerJeden([&](std::uint32_t nummer, std::uint32_t wert) { gelaufen.emplace_back(nummer, wert); });
        using Paare = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
        EXPECT_EQ(gelaufen, Paare(f.erwartet.begin(), f.erwartet.end())) << fall.name;
        EXPECT_EQ(f.liste.hoechsteNummer(), f.erwartet.rbegin()->first) << fall.name;
        for (std::uint32_t probe : {0U, 1U, 2U, 99U, 100U, 101U, 4095U, 65534U, 65535U, 65536U}) {
            auto const soll = f.erwartet.find(probe);
            std::uint32_t const* const ist = f.liste.finde(probe);
            if (soll == f.erwartet.end()) {
                EXPECT_EQ(ist, nullptr) << fall.name << " " << probe;
            } else {
                ASSERT_NE(ist, nullptr) << fall.name << " " << probe;
                EXPECT_EQ(*ist, soll->second) << fall.name << " " << probe;
            }
            std::uint32_t ab = probe;
            auto const danach = f.erwartet.lower_bound(probe);
            std::uint32_t const* const nachfolger = f.liste.ab(ab);
            EXPECT_EQ(nachfolger != nullptr, danach != f.erwartet.end()) << fall.name << " " << probe;
            if (nachfolger != nullptr && danach != f.erwartet.end()) {
                EXPECT_EQ(ab, danach->first) << fall.name;
            }
            std::uint32_t bis = probe;
            auto const davor = f.erwartet.upper_bound(probe);
            std::uint32_t const* const vorgaenger = f.liste.bis(bis);
            EXPECT_EQ(vorgaenger != nullptr, davor != f.erwartet.begin()) << fall.name << " " << probe;
            if (vorgaenger != nullptr && davor != f.erwartet.begin()) {
                EXPECT_EQ(bis, std::prev(davor)->first) << fall.name;
            }
        }
    }
}

TEST(NummernListe, EntriesStayInPlaceWhileTheListGrows) {
    NummernListe<std::uint32_t> liste;
    std::uint32_t const* const erstes = &liste.anlegen(65535);
    std::uint32_t const* const zweites = &liste.anlegen(3);
    for (std::uint32_t nummer = 1; nummer <= 5000; ++nummer) liste.anlegen(nummer * 13);
    EXPECT_EQ(liste.finde(65535), erstes);
    EXPECT_EQ(liste.finde(3), zweites);
}
