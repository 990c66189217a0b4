// Field ids that all have one text hash, as a case read from a file can
// carry them: at each of `schritte` steps one of two 5-character blocks of
// digits and capitals that lead from the hash of the steps before to the
// same hash, found by a birthday search. 2^schritte ids of 5 * schritte
// characters; also ids of the same length whose hashes spread.
#pragma once

#include "voba/common/VobaHash.h"
#include "voba/common/VobaString.h"

#include <array>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

namespace voba::test {

inline constexpr char ZEICHEN[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

inline std::array<char, 5> block(std::uint32_t nummer) {
    std::array<char, 5> b{};
    for (char& c : b) {
        c = ZEICHEN[nummer % 36];
        nummer /= 36;
    }
    return b;
}

inline std::uint32_t nachBlock(std::uint32_t h, std::array<char, 5> const& b) {
    for (char const c : b) h = voba::common::hashWeiter(h, c);
    return h;
}

inline std::vector<voba::VobaString> idsGleichenHashes(unsigned schritte) {
    std::vector<std::pair<std::array<char, 5>, std::array<char, 5>>> paare;
    std::uint32_t h = 0;
    for (unsigned schritt = 0; schritt < schritte; ++schritt) {
        std::unordered_map<std::uint32_t, std::uint32_t> gesehen;
        for (std::uint32_t nummer = 0;; ++nummer) {
            std::uint32_t const nach = nachBlock(h, block(nummer));
            auto const [it, neu] = gesehen.emplace(nach, nummer);
            if (!neu) {
                paare.emplace_back(block(it->second), block(nummer));
                h = nach;
                break;
            }
        }
    }
    std::vector<voba::VobaString> ids;
    for (std::uint32_t wahl = 0; wahl < (std::uint32_t{1} << schritte); ++wahl) {
        voba::VobaString id;
        for (unsigned schritt = 0; schritt < schritte; ++schritt) {
            auto const& b = (wahl >> schritt & 1) != 0 ? paare[schritt].second : paare[schritt].first;
            id.append(b.data(), b.size());
        }
        ids.push_back(id);
    }
    return ids;
}

inline std::vector<voba::VobaString> zufallsIds(std::size_t anzahl, std::size_t laenge, std::uint32_t saat = 1) {
    std::mt19937 zufall(saat);
    std::vector<voba::VobaString> ids;
    for (std::size_t i = 0; i < anzahl; ++i) {
        voba::VobaString id(laenge, ' ');
        for (char& c : id) c = ZEICHEN[zufall() % 36];
        ids.push_back(id);
    }
    return ids;
}

}  // namespace voba::test
