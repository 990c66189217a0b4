/*
 * Fixes the observable behaviour of the hash map and its text hashes: hash values, bucket counts,
 * iteration order and what survives growth or clearing. The order follows from two things, the
 * bucket that a key's hash selects modulo the bucket count and the place a new node takes at the
 * head of its chain. Tests with integer keys hash a key to itself, so its bucket can be worked out
 * by hand, while tests with text keys depend on the real hash values.
 */
#include "voba/common/VobaHash.h"
#include "voba/common/VobaHashmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using voba::VobaString;
using voba::common::VobaHashmap;

namespace {

// Places key k in bucket k modulo the bucket count, so tests can choose collisions.
struct Identitaet {
    std::uint32_t operator()(std::uint32_t k) const { return k; }
};

using ZahlenMap = VobaHashmap<std::uint32_t, int, Identitaet>;

// The returned order is the map's own, unsorted, since the tests compare it with the expected walk
// over buckets and chains.
std::vector<std::uint32_t> schluesselInIterationsfolge(ZahlenMap const& map) {
    std::vector<std::uint32_t> folge;
    for (auto const& [key, value] : map) folge.push_back(key);
    return folge;
}

}  // namespace

TEST(VobaHash, TextHashReadsBytesAsSigned8BitValues) {
    struct Fall {
        std::string text;
        std::uint32_t hash;
    };
    // The rows for a and \xE4 show the signed reading: their hashes differ by 0x7D, or 125, which
    // is 97 - (-28).
    std::vector<Fall> const faelle = {
        {"", 0x00000000U},
        {"a", 0x9E377A1AU},
        {"abc", 0xFB515711U},
        {"0100013", 0x7F079642U},
        {"0100013/0.1.2", 0xCF464C7AU},
        {"\xE4", 0x9E37799DU},  // -28, not 228 (which would give 0x9E377A9D)
        {"\xE4\xF6\xFC", 0xFB5A98ECU},
    };
    voba::common::hash<VobaString> const hash;
    for (auto const& fall : faelle) {
        EXPECT_EQ(hash(VobaString(fall.text)), fall.hash) << fall.text;
    }
}

TEST(VobaHashmap, TextKeyLandsInItsHashModuloBucketCount) {
    VobaHashmap<VobaString, int> map;
    map["abc"] = 1;
    map[""] = 2;
    ASSERT_EQ(map.bucket_count(), 193U);
    // "" hashes to 0 (bucket 0), "abc" to bucket 172.
    std::vector<VobaString> folge;
    // "abc" went in first, so finding the empty text ahead of it shows that the bucket and not the
    // insertion decides.
    for (auto const& eintrag : map) folge.push_back(eintrag.first);
    EXPECT_EQ(folge, (std::vector<VobaString>{"", "abc"}));
}

TEST(VobaHashmap, FieldIdsAreWalkedInTheBucketOrderOfTheirTextHash) {
    // Buckets of 193: 0100013 185, 0100014 19, 0200001 159, abc 172, \xE4rger 145
    // (with the byte read unsigned it would be another one), and 0100000,
    // 0100041, 0100104 all 119, so these three come newest first.
    std::vector<VobaString> const eingefuegt = {"0100013", "0100014", "0200001", "abc",
                                                "\xE4rger", "0100000", "0100041", "0100104"};
    VobaHashmap<VobaString, VobaString const*> map;
    // Each value points at the source text of its key, so the walk below can also show that keys
    // and values stay paired.
    for (VobaString const& kennung : eingefuegt) map[kennung] = &kennung;
    std::vector<VobaString> folge;
    for (auto const& [kennung, wert] : map) {
        folge.push_back(kennung);
        EXPECT_EQ(*wert, kennung);
    }
    EXPECT_EQ(folge, (std::vector<VobaString>{"0100014", "0100104", "0100041", "0100000", "\xE4rger", "0200001",
                                              "abc", "0100013"}));
}

TEST(VobaHashmap, AfterGrowingTheWalkStillFollowsTheBuckets) {
    VobaHashmap<VobaString, int> map;
    voba::common::hash<VobaString> const hash;
    // 400 elements pass both limits, 193 and 389, so the table has been rebuilt twice before the
    // walk.
    for (int i = 0; i < 400; ++i) map[VobaString("K" + std::to_string(i))] = i;
    ASSERT_EQ(map.bucket_count(), 769U);
    std::size_t vorigerBucket = 0;
    std::size_t anzahl = 0;
    for (auto const& eintrag : map) {
        std::size_t const bucket = hash(eintrag.first) % map.bucket_count();
        // Equal buckets are allowed because colliding keys share one; a step downwards would mean
        // that a node hangs in a chain that does not match the current bucket count.
        EXPECT_GE(bucket, vorigerBucket) << eintrag.first;
        vorigerBucket = bucket;
        ++anzahl;
    }
    // An ascending walk could still have lost nodes while growing, which the count rules out.
    EXPECT_EQ(anzahl, 400U);
}

TEST(VobaHashmap, NewMapHas193BucketsAndGrowsAtThe194thElement) {
    ZahlenMap map;
    EXPECT_EQ(map.bucket_count(), 193U);
    EXPECT_TRUE(map.empty());
    for (std::uint32_t k = 0; k < 193; ++k) map.insert({k, 0});
    EXPECT_EQ(map.size(), 193U);
    EXPECT_EQ(map.bucket_count(), 193U);
    // 193 elements fit in 193 buckets without growth; it takes one element more than there are
    // buckets. The same holds at 389: the loop below fills the table up to it, and key 5000 is the
    // 390th element.
    map.insert({1000, 0});
    EXPECT_EQ(map.bucket_count(), 389U);
    for (std::uint32_t k = 1001; map.size() < 389; ++k) map.insert({k, 0});
    EXPECT_EQ(map.bucket_count(), 389U);
    map.insert({5000, 0});
    EXPECT_EQ(map.bucket_count(), 769U);
}

TEST(VobaHashmap, SizeHintChoosesFirstListedPrimeNotBelowIt) {
    struct Fall {
        std::size_t hinweis;
        std::size_t buckets;
    };
    // A hint that is itself listed is taken as it stands, 53 for 53, while 54 moves on to 97. A
    // hint of 0 still yields 53 buckets.
    std::vector<Fall> const faelle = {{0, 53}, {53, 53}, {54, 97}, {100, 193}, {6152, 12289}};
    for (auto const& fall : faelle) {
        EXPECT_EQ(ZahlenMap(fall.hinweis).bucket_count(), fall.buckets) << fall.hinweis;
    }
}

TEST(VobaHashmap, IterationWalksBucketsUpwardAndChainsFromTheHead) {
    ZahlenMap map;
    map.insert({200, 0});  // bucket 7
    map.insert({5, 0});    // bucket 5
    map.insert({7, 0});    // bucket 7, before 200
    map.insert({193, 0});  // bucket 0
    EXPECT_EQ(schluesselInIterationsfolge(map), (std::vector<std::uint32_t>{193, 5, 7, 200}));
}

TEST(VobaHashmap, CollidingKeysComeInReverseOrderOfInsertion) {
    ZahlenMap map;
    // 1, 194 and 387 all leave the remainder 1 when divided by 193, so one chain holds all three.
    map.insert({1, 0});
    map.insert({1 + 193, 0});
    map.insert({1 + 2 * 193, 0});
    EXPECT_EQ(schluesselInIterationsfolge(map), (std::vector<std::uint32_t>{1 + 2 * 193, 1 + 193, 1}));
}

TEST(VobaHashmap, GrowingReversesTheOrderOfNodesThatShareTheirNewChain) {
    // 1 and 1 + 193 * 389 share bucket 1 both with 193 and with 389 buckets.
    std::uint32_t const erster = 1;
    std::uint32_t const zweiter = 1 + 193 * 389;
    ZahlenMap map;
    map.insert({erster, 0});
    map.insert({zweiter, 0});
    auto folgeDerBeiden = [&] {
        std::vector<std::uint32_t> folge;
        for (std::uint32_t k : schluesselInIterationsfolge(map)) {
            if (k == erster || k == zweiter) folge.push_back(k);
        }
        return folge;
    };
    EXPECT_EQ(folgeDerBeiden(), (std::vector<std::uint32_t>{zweiter, erster}));
    // Keys 2 to 193 add 192 elements, none of them in bucket 1, and the last is the 194th element,
    // so there is exactly one growth. Taking nodes from the head of the old chain and putting each
    // at the head of the new one turns the pair round; a second growth could turn it back.
    for (std::uint32_t k = 2; map.size() < 194; ++k) map.insert({k, 0});
    ASSERT_EQ(map.bucket_count(), 389U);
    EXPECT_EQ(folgeDerBeiden(), (std::vector<std::uint32_t>{erster, zweiter}));
}

TEST(VobaHashmap, GrowingKeepsElementsInPlace) {
    ZahlenMap map;
    map[3] = 33;
    // Taken before the table grows, to show that a rebuild relinks nodes and leaves their elements
    // at the same address.
    int* const wert = &map[3];
    // Starts above 3 so that the loop does not write to the element under test, and adds 990
    // elements to force several rebuilds.
    for (std::uint32_t k = 10; k < 1000; ++k) map[k] = static_cast<int>(k);
    EXPECT_GT(map.bucket_count(), 193U);
    EXPECT_EQ(&map[3], wert);
    EXPECT_EQ(*wert, 33);
    for (std::uint32_t k = 10; k < 1000; ++k) ASSERT_EQ(map.find(k)->second, static_cast<int>(k));
}

TEST(VobaHashmap, InsertingAPresentKeyChangesNothing) {
    ZahlenMap map;
    auto const [erstePosition, neu] = map.insert({4, 40});
    EXPECT_TRUE(neu);
    auto const [position, nochmalNeu] = map.insert({4, 99});
    EXPECT_FALSE(nochmalNeu);
    EXPECT_EQ(position, erstePosition);
    EXPECT_EQ(position->second, 40);
    EXPECT_EQ(map.size(), 1U);
    // The subscript creates a missing element, so a bare access to a present key has to leave both
    // size and value as they were.
    map[4];
    EXPECT_EQ(map.size(), 1U);
    EXPECT_EQ(map[4], 40);
}

TEST(VobaHashmap, FindSearchesTheChainOfTheKey) {
    ZahlenMap map;
    map.insert({2, 20});
    map.insert({2 + 193, 21});
    ZahlenMap const& lesend = map;
    EXPECT_EQ(lesend.find(2)->second, 20);
    EXPECT_EQ(lesend.find(2 + 193)->second, 21);
    // 388 falls into bucket 2, whose chain holds two other keys, so the search must compare keys
    // up to its end. Key 3 below meets an empty bucket instead.
    EXPECT_EQ(lesend.find(2 + 2 * 193), lesend.end());
    EXPECT_EQ(map.find(3), map.end());
    ZahlenMap::const_iterator const umgewandelt = map.find(2);
    EXPECT_EQ(umgewandelt->second, 20);
}

TEST(VobaHashmap, ClearEmptiesTheMapAndKeepsItsBuckets) {
    ZahlenMap map;
    for (std::uint32_t k = 0; k < 300; ++k) map.insert({k, 1});
    // 300 elements have grown the table to 389 buckets, so a clear that fell back to the initial
    // 193 would be noticed.
    std::size_t const buckets = map.bucket_count();
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    EXPECT_EQ(map.find(7), map.end());
    EXPECT_EQ(map.bucket_count(), buckets);
    // Key 7 had the value 1 before, so reading 2 shows that the old node is gone and its bucket
    // can be used again.
    map.insert({7, 2});
    EXPECT_EQ(map.find(7)->second, 2);
}

TEST(VobaHashmap, DestroyingAMapOfPointersLeavesThePointedToObjectsAlive) {
    auto wert = std::make_shared<int>(5);
    std::weak_ptr<int> const beobachter = wert;
    {
        VobaHashmap<VobaString, std::shared_ptr<int>*> map;
        map["x"] = &wert;
        // Clearing removes x, and leaving the block destroys the map while it holds y, so both
        // ways of dropping an element are covered.
        map.clear();
        map["y"] = &wert;
    }
    EXPECT_EQ(*wert, 5);
    EXPECT_FALSE(beobachter.expired());
}

TEST(VobaHash, FourBytesARoundGiveTheTextHashAtEveryLength) {
    voba::common::hash<VobaString> const einzeln;
    voba::common::TextHash const vierer;
    std::string text;
    // Lengths 0 to 20 leave a tail of zero to three bytes behind up to five full rounds of four.
    for (int laenge = 0; laenge <= 20; ++laenge) {
        EXPECT_EQ(vierer(VobaString(text)), einzeln(VobaString(text))) << laenge;
        // One byte per pass keeps the text's length equal to laenge. Odd passes up to 17 add bytes
        // from 0x87 to 0xF7, which are negative as signed values and so would expose an unsigned
        // reading.
        text += static_cast<char>(laenge % 2 == 0 ? 0x30 + laenge : 0x80 + 7 * laenge);
    }
}

TEST(VobaHash, WordEqualityFindsADifferenceInAnyByteAtLengths1To16) {
    voba::common::TextGleich const gleich;
    for (std::size_t laenge = 1; laenge <= 16; ++laenge) {
        VobaString const text(std::string("0123456789ABCDEF").substr(0, laenge));
        EXPECT_TRUE(gleich(text, VobaString(text))) << laenge;
        for (std::size_t stelle = 0; stelle < laenge; ++stelle) {
            VobaString anders = text;
            // Flipping one bit is the smallest change a byte can have, and moving it through each
            // position catches a comparison that skips bytes, for instance at the end of a word.
            anders[stelle] = static_cast<char>(anders[stelle] ^ 0x01);
            EXPECT_FALSE(gleich(text, anders)) << laenge << " at " << stelle;
            EXPECT_FALSE(gleich(anders, text)) << laenge << " at " << stelle;
        }
        // A prefix, down to the empty text for length 1, has to differ through its length alone.
        EXPECT_FALSE(gleich(text, VobaString(text.substr(0, laenge - 1)))) << laenge;
    }
    EXPECT_TRUE(gleich(VobaString(""), VobaString("")));
}

TEST(VobaHashmap, FindOrMakeCallsTheMakerOnlyForAMissingKey) {
    ZahlenMap map;
    int gerufen = 0;
    // The result depends on the number of calls, 10 for the first and 20 for the second, so a
    // stored value tells which call made it.
    auto const mache = [&gerufen] { return ++gerufen * 10; };
    auto const [position, neu] = map.findeOderLegeAn(4, mache);
    EXPECT_TRUE(neu);
    EXPECT_EQ(position->second, 10);
    auto const [wieder, nochmalNeu] = map.findeOderLegeAn(4, mache);
    EXPECT_FALSE(nochmalNeu);
    EXPECT_EQ(wieder, position);
    EXPECT_EQ(gerufen, 1);
    // Colliding keys go to the head of their chain, as an insert puts them.
    map.findeOderLegeAn(4 + 193, mache);
    EXPECT_EQ(schluesselInIterationsfolge(map), (std::vector<std::uint32_t>{4 + 193, 4}));
}

TEST(VobaHashmap, FindOrMakeGrowsOnlyForAMissingKeyAndNotWhenTheMakerThrows) {
    ZahlenMap map;
    for (std::uint32_t k = 0; k < 193; ++k) map.insert({k, 1});
    ASSERT_EQ(map.bucket_count(), 193U);
    map.findeOderLegeAn(5, [] { return 2; });
    EXPECT_EQ(map.bucket_count(), 193U);
    // The table is full, so this key needs a growth. As the bucket count is still 193 after the
    // throw, the maker has to run before the table is rebuilt or a node linked.
    EXPECT_THROW(map.findeOderLegeAn(500, []() -> int { throw std::runtime_error("mache"); }), std::runtime_error);
    EXPECT_EQ(map.bucket_count(), 193U);
    EXPECT_EQ(map.size(), 193U);
    EXPECT_EQ(map.find(500), map.end());
    map.findeOderLegeAn(500, [] { return 3; });
    EXPECT_EQ(map.bucket_count(), 389U);
    EXPECT_EQ(map.find(500)->second, 3);
}
