#include "support/GleicherTextHash.h"
#include "voba/common/VobaHashmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using voba::VobaString;
using voba::common::VobaHashmap;

namespace {

// A key with a hash of its own choosing, which counts the comparisons that
// the map makes of keys.
struct Schluessel {
    std::uint32_t hash;
    std::uint32_t nummer;

    static inline std::size_t vergleiche = 0;

    friend bool operator<(Schluessel const& a, Schluessel const& b) {
        ++vergleiche;
        return a.nummer < b.nummer;
    }
};

struct SchluesselHash {
    std::uint32_t operator()(Schluessel const& s) const { return s.hash; }
};

struct SchluesselGleich {
    bool operator()(Schluessel const& a, Schluessel const& b) const {
        ++Schluessel::vergleiche;
        return a.nummer == b.nummer;
    }
};

using SchluesselMap = VobaHashmap<Schluessel, int, SchluesselHash, SchluesselGleich>;

std::vector<std::uint32_t> folge(SchluesselMap const& map) {
    std::vector<std::uint32_t> nummern;
    for (auto const& [schluessel, wert] : map) nummern.push_back(schluessel.nummer);
    return nummern;
}

// The walk order that the map's rules give, built from chains of numbers:
// growth first, relinking bucket by bucket, each chain from its head, each
// node to the head of its new chain; a new key at the head of its chain.
class Vorbild {
public:
    void einfuegen(Schluessel const& s) {
        for (auto const& kette : ketten) {
            for (Schluessel const& da : kette) {
                if (da.nummer == s.nummer) return;
            }
        }
        if (anzahl + 1 > ketten.size()) wachsen(voba::common::hashmap_detail::bucketAnzahlFuer(anzahl + 1));
        auto& kette = ketten[s.hash % ketten.size()];
        kette.insert(kette.begin(), s);
        ++anzahl;
    }
    std::vector<std::uint32_t> folge() const {
        std::vector<std::uint32_t> nummern;
        for (auto const& kette : ketten) {
            for (Schluessel const& s : kette) nummern.push_back(s.nummer);
        }
        return nummern;
    }

private:
    void wachsen(std::size_t neu) {
        std::vector<std::vector<Schluessel>> neueKetten(neu);
        for (auto const& kette : ketten) {
            for (Schluessel const& s : kette) {
                auto& ziel = neueKetten[s.hash % neu];
                ziel.insert(ziel.begin(), s);
            }
        }
        ketten.swap(neueKetten);
    }

    std::vector<std::vector<Schluessel>> ketten = std::vector<std::vector<Schluessel>>(193);
    std::size_t anzahl = 0;
};

// `anzahl` keys in one chain: all of one hash, or of hashes that meet in
// bucket 5 at the bucket count the map ends with.
std::vector<Schluessel> langeKette(std::uint32_t anzahl, bool einHash) {
    std::size_t const buckets = voba::common::hashmap_detail::bucketAnzahlFuer(anzahl);
    std::vector<Schluessel> schluessel;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        std::uint32_t const hash = einHash ? 0x9E3779B9U : static_cast<std::uint32_t>(5 + i * buckets);
        schluessel.push_back({hash, i * 7919U % anzahl});
    }
    return schluessel;
}

}  // namespace

// Each put and each look-up compares a few dozen keys at most, where a walk
// along the chain compares half of its keys.
TEST(VobaHashmapLangeKetten, KeysOfOneChainCostAFewComparisonsEach) {
    for (bool const einHash : {true, false}) {
        for (std::uint32_t const anzahl : {1000U, 8000U}) {
            std::vector<Schluessel> const schluessel = langeKette(anzahl, einHash);
            SchluesselMap map;
            Schluessel::vergleiche = 0;
            for (Schluessel const& s : schluessel) map[s] = static_cast<int>(s.nummer);
            for (Schluessel const& s : schluessel) {
                ASSERT_EQ(map.find(s)->second, static_cast<int>(s.nummer));
                ASSERT_EQ(map.findeOderLegeAn(s, [] { return -1; }).first->second, static_cast<int>(s.nummer));
            }
            EXPECT_EQ(map.find(Schluessel{schluessel[0].hash, anzahl}), map.end());
            EXPECT_TRUE(map.suchtImBaum(schluessel[0]));
            EXPECT_LT(Schluessel::vergleiche, 3 * anzahl * 40) << einHash << " " << anzahl;
        }
    }
}

TEST(VobaHashmapLangeKetten, TheWalkFollowsTheBucketRulesAlsoOverLongChains) {
    std::mt19937 zufall(7);
    for (int runde = 0; runde < 6; ++runde) {
        // Runs of one hash, hashes that meet in some bucket, and spread ones.
        std::vector<Schluessel> schluessel;
        std::uint32_t nummer = 0;
        for (std::uint32_t i = 0; i < 300; ++i) schluessel.push_back({0x1234U, nummer++});
        for (std::uint32_t i = 0; i < 200; ++i) schluessel.push_back({static_cast<std::uint32_t>(9 + i * 1543), nummer++});
        for (std::uint32_t i = 0; i < 1500; ++i) schluessel.push_back({static_cast<std::uint32_t>(zufall()), nummer++});
        std::shuffle(schluessel.begin(), schluessel.end(), zufall);
        SchluesselMap map;
        Vorbild vorbild;
        for (std::size_t i = 0; i < schluessel.size(); ++i) {
            if (i % 3 == 0) {
                map.insert({schluessel[i], 0});
            } else {
                map.findeOderLegeAn(schluessel[i], [] { return 0; });
            }
            vorbild.einfuegen(schluessel[i]);
            if (i % 97 == 0) map[schluessel[i / 2]];  // present: changes nothing
        }
        EXPECT_TRUE(map.suchtImBaum({0x1234U, 0}));
        ASSERT_EQ(folge(map), vorbild.folge()) << "round " << runde;
        for (Schluessel const& s : schluessel) ASSERT_NE(map.find(s), map.end());
        map.clear();
        EXPECT_FALSE(map.suchtImBaum({0x1234U, 0}));
        EXPECT_EQ(map.find({0x1234U, 0}), map.end());
    }
}

TEST(VobaHashmapLangeKetten, ShortChainsAreWalked) {
    SchluesselMap map;
    for (std::uint32_t i = 0; i < SchluesselMap::LANGE_KETTE + 1; ++i) map[{7, i}] = 1;
    EXPECT_FALSE(map.suchtImBaum({7, 0}));
    map[{7, 99}] = 1;
    EXPECT_TRUE(map.suchtImBaum({7, 0}));

    SchluesselMap verteilt;
    for (std::uint32_t i = 0; i < 5000; ++i) verteilt[{i * 2654435761U, i}] = 1;
    for (std::uint32_t i = 0; i < 5000; ++i) ASSERT_FALSE(verteilt.suchtImBaum({i * 2654435761U, i})) << i;
}

TEST(VobaHashmapLangeKetten, FieldIdsOfOneTextHashAreFoundAndWalkedInTheirChainsOrder) {
    std::vector<VobaString> const ids = voba::test::idsGleichenHashes(10);
    voba::common::TextHash const hash;
    for (VobaString const& id : ids) ASSERT_EQ(hash(id), hash(ids[0])) << id;
    VobaHashmap<VobaString, int, voba::common::TextHash, voba::common::TextGleich> map;
    for (std::size_t i = 0; i < ids.size(); ++i) map[ids[i]] = static_cast<int>(i);
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(map.find(ids[i])->second, static_cast<int>(i));
    EXPECT_EQ(map.find(ids[0] + "0"), map.end());
    EXPECT_TRUE(map.suchtImBaum(ids[0]));
    Vorbild vorbild;
    for (std::size_t i = 0; i < ids.size(); ++i) vorbild.einfuegen({hash(ids[i]), static_cast<std::uint32_t>(i)});
    std::vector<std::uint32_t> werte;
    for (auto const& [id, wert] : map) werte.push_back(static_cast<std::uint32_t>(wert));
    EXPECT_EQ(werte, vorbild.folge());
}

// Keys spread over the buckets meet in one chain when the map grows; the
// growth files that chain in the tree, so that the look-ups that follow,
// with no insert into it, do not walk it.
TEST(VobaHashmapLangeKetten, AChainThatAGrowthGathersGoesIntoTheTree) {
    constexpr std::uint32_t neueBuckets = 389;
    SchluesselMap map;
    Vorbild vorbild;
    std::vector<Schluessel> gesammelt;
    for (std::uint32_t i = 0; i < 193; ++i) gesammelt.push_back({5 + i * neueBuckets, i});
    for (Schluessel const& s : gesammelt) {
        map[s] = 1;
        vorbild.einfuegen(s);
    }
    ASSERT_FALSE(map.suchtImBaum(gesammelt[0]));
    // One more key elsewhere grows the map from 193 to 389 buckets.
    Schluessel const anderer{7, 1000};
    map[anderer] = 2;
    vorbild.einfuegen(anderer);
    EXPECT_TRUE(map.suchtImBaum(gesammelt[0]));
    EXPECT_FALSE(map.suchtImBaum(anderer));

    SchluesselMap const& nurLesen = map;
    for (Schluessel const& s : gesammelt) ASSERT_EQ(nurLesen.find(s)->second, 1);
    EXPECT_EQ(nurLesen.find(Schluessel{5, 5000}), nurLesen.end());
    EXPECT_EQ(folge(map), vorbild.folge());
}

// A map of keys of random hashes has no tree: neither its inserts nor its
// growths meet a long chain.
TEST(VobaHashmapLangeKetten, RandomHashesMakeNoTree) {
    std::mt19937 zufall(11);
    SchluesselMap map;
    std::vector<Schluessel> schluessel;
    for (std::uint32_t i = 0; i < 200000; ++i) schluessel.push_back({static_cast<std::uint32_t>(zufall()), i});
    for (Schluessel const& s : schluessel) map[s] = 1;
    for (Schluessel const& s : schluessel) ASSERT_FALSE(map.suchtImBaum(s)) << s.nummer;
}
