#include "SpeicherFixture.h"
#include "support/GleicherTextHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

using voba::VobaString;
using voba::test::SpeicherTest;

namespace {

// Seconds for the puts of one value under each id into a new store and
// for the questions whether each is there, the best of three.
double putsUndFragen(std::vector<VobaString> const& ids) {
    double beste = 1e9;
    for (int runde = 0; runde < 3; ++runde) {
        auto const anfang = std::chrono::steady_clock::now();
        voba::test::OffenerSpeicher speicher(voba::test::ustIdentitaet());
        for (VobaString const& id : ids) speicher.put(FeldSchluessel(0, id, 1, 1), VobaString("w"), false);
        std::size_t gefunden = 0;
        for (VobaString const& id : ids) gefunden += speicher.existiertFeld(0, id, 1, 1) ? 1 : 0;
        std::chrono::duration<double> const dauer = std::chrono::steady_clock::now() - anfang;
        EXPECT_EQ(gefunden, ids.size());
        beste = std::min(beste, dauer.count());
    }
    return beste;
}

}  // namespace

// 32,768 ids of one text hash cost about what as many random ids of their
// length cost: the limit leaves a factor of 10 to a shared machine, where a
// walk along their chain takes a hundred times as long.
TEST_F(SpeicherTest, FieldIdsOfOneTextHashCostWhatRandomIdsCost) {
    std::vector<VobaString> const gleich = voba::test::idsGleichenHashes(15);
    std::vector<VobaString> const zufall = voba::test::zufallsIds(gleich.size(), gleich[0].size());
    double const zeitZufall = putsUndFragen(zufall);
    double const zeitGleich = putsUndFragen(gleich);
    EXPECT_LT(zeitGleich, 10 * zeitZufall + 0.05) << zeitGleich << " s against " << zeitZufall << " s";
}

TEST_F(SpeicherTest, FieldIdsOfOneTextHashAreEachWalkedOnceAndFound) {
    std::vector<VobaString> const ids = voba::test::idsGleichenHashes(9);
    for (VobaString const& id : ids) speicher->put(key(id.c_str()), id, false);
    std::vector<VobaString> namen;
    for (auto* it = speicher->getFeldNamenIterator(); it->isGueltig(); it->next()) namen.push_back(it->getFeldName());
    std::sort(namen.begin(), namen.end());
    std::vector<VobaString> sortiert = ids;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(namen, sortiert);
    bool gefunden = false;
    for (VobaString const& id : ids) EXPECT_EQ(speicher->getWert(gefunden, 0, id, 1, 1), id);
    EXPECT_FALSE(speicher->existiertFeld(0, ids[0] + "X", 1, 1));
}
