#include "voba/data/SteuerFallFeldObjektIteratorVerwalter.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>
#include <vector>

static_assert(!std::is_copy_constructible_v<SteuerFallFeldObjektIteratorVerwalter>);

namespace {

// An iterator that notes its deletion.
class Zaehler : public SteuerFallFeldObjektIterator {
public:
    Zaehler(std::set<int>& geloescht, int nummer, Ungueltigkeitsgrund zustand = GUELTIG)
        : geloescht(geloescht), nummer(nummer) {
        setZustand(zustand);
    }
    ~Zaehler() override { geloescht.insert(nummer); }
    void next() override { setZustand(ENDE); }

private:
    std::set<int>& geloescht;
    int nummer;
};

}  // namespace

TEST(SteuerFallFeldObjektIteratorVerwalterTest, KeepsOnlyPositionedIterators) {
    std::set<int> geloescht;
    SteuerFallFeldObjektIteratorVerwalter verwalter(10);
    EXPECT_FALSE(verwalter.add(nullptr));
    Zaehler ende(geloescht, 0, SteuerFallFeldObjektIterator::ENDE);
    EXPECT_FALSE(verwalter.add(&ende));
    EXPECT_TRUE(ende.isZustandGelesen());
    EXPECT_EQ(verwalter.deleteAll(), 0);
    EXPECT_TRUE(geloescht.empty());
}

TEST(SteuerFallFeldObjektIteratorVerwalterTest, CleansUpFinishedAndSeenIteratorsOnceAboveTheLimit) {
    std::set<int> geloescht;
    SteuerFallFeldObjektIteratorVerwalter verwalter(10);
    std::vector<Zaehler*> iteratoren;
    for (int i = 0; i < 11; ++i) {
        iteratoren.push_back(new Zaehler(geloescht, i));
        ASSERT_TRUE(verwalter.add(iteratoren.back()));
    }
    iteratoren[0]->next();
    iteratoren[0]->isGueltig();
    iteratoren[1]->next();
    iteratoren[2]->next();
    iteratoren[2]->isGueltig();
    verwalter.invalidateAll(SteuerFallFeldObjektIterator::GEAENDERT);
    iteratoren[3]->isGueltig();
    EXPECT_EQ(iteratoren[4]->getZustand(), SteuerFallFeldObjektIterator::GEAENDERT);
    EXPECT_FALSE(iteratoren[4]->isZustandGelesen());
    ASSERT_TRUE(verwalter.add(new Zaehler(geloescht, 11)));
    // Seen: 0 and 2 finished, 3 invalidated; 1 finished unseen, the rest invalidated unseen.
    EXPECT_EQ(geloescht, (std::set<int>{0, 2, 3}));
    EXPECT_EQ(verwalter.deleteAll(), 9);
    EXPECT_EQ(geloescht.size(), 12U);
}

TEST(SteuerFallFeldObjektIteratorVerwalterTest, CleanUpStartsOnlyWhenMoreThanTheLimitAreKept) {
    struct Fall {
        std::uint32_t limit;
        int fertig;  // kept iterators walked to their end and seen so
        std::size_t geloescht;
    };
    Fall const faelle[] = {{10, 10, 0}, {10, 11, 11}, {0, 1, 1}, {0, 0, 0}, {3, 3, 0}, {3, 4, 4}};
    for (Fall const& fall : faelle) {
        std::set<int> geloescht;
        {
            SteuerFallFeldObjektIteratorVerwalter verwalter(fall.limit);
            for (int i = 0; i < fall.fertig; ++i) {
                auto* const iterator = new Zaehler(geloescht, i);
                ASSERT_TRUE(verwalter.add(iterator));
                iterator->next();
                EXPECT_FALSE(iterator->isGueltig());
            }
            ASSERT_TRUE(verwalter.add(new Zaehler(geloescht, 100)));
            EXPECT_EQ(geloescht.size(), fall.geloescht) << fall.limit << "/" << fall.fertig;
            EXPECT_EQ(geloescht.count(100), 0U);
        }
        EXPECT_EQ(geloescht.size(), static_cast<std::size_t>(fall.fertig) + 1);
    }
}

TEST(SteuerFallFeldObjektIteratorVerwalterTest, PositionedIteratorsAreKeptHoweverMany) {
    std::set<int> geloescht;
    {
        SteuerFallFeldObjektIteratorVerwalter verwalter(10);
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(verwalter.add(new Zaehler(geloescht, i)));
        EXPECT_TRUE(geloescht.empty());
    }
    EXPECT_EQ(geloescht.size(), 12U);
}

TEST(SteuerFallFeldObjektIteratorVerwalterTest, InvalidationChangesOnlyPositionedIteratorsAndCountsAllKept) {
    std::set<int> geloescht;
    SteuerFallFeldObjektIteratorVerwalter verwalter(10);
    auto* a = new Zaehler(geloescht, 1);
    auto* b = new Zaehler(geloescht, 2);
    auto* c = new Zaehler(geloescht, 3);
    verwalter.add(a);
    verwalter.add(b);
    verwalter.add(c);
    c->next();
    EXPECT_EQ(verwalter.invalidateAll(SteuerFallFeldObjektIterator::GEAENDERT), 3);
    EXPECT_EQ(a->getZustand(), SteuerFallFeldObjektIterator::GEAENDERT);
    EXPECT_EQ(b->getZustand(), SteuerFallFeldObjektIterator::GEAENDERT);
    EXPECT_EQ(c->getZustand(), SteuerFallFeldObjektIterator::ENDE);
}

TEST(SteuerFallFeldObjektIteratorTest, StateChangesClearTheReadMarkAndTheSameStateKeepsIt) {
    std::set<int> geloescht;
    Zaehler iterator(geloescht, 0);
    EXPECT_TRUE(iterator.isGueltig());
    iterator.setZustand(SteuerFallFeldObjektIterator::GUELTIG);
    EXPECT_TRUE(iterator.isZustandGelesen());
    iterator.setZustand(SteuerFallFeldObjektIterator::ENDE);
    EXPECT_FALSE(iterator.isZustandGelesen());
}
