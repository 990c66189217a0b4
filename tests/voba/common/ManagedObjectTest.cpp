#include "voba/common/ManagedObject.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using voba::VobaString;
using voba::exception::VobaException;

namespace {

// Records its destruction in a shared list.
struct Protokolliert {
    Protokolliert(std::vector<std::string>& protokoll, std::string name)
        : protokoll(protokoll), name(std::move(name)) {}
    virtual ~Protokolliert() { protokoll.push_back(name); }

    std::vector<std::string>& protokoll;
    std::string name;
};

// Objects of a test record into the test's own list, so the test cleans the
// registry up before that list goes.
class ObjectLifetimeManagerTest : public ::testing::Test {
protected:
    void TearDown() override { ObjectLifetimeManager::instance()->cleanup(); }
    std::vector<std::string> protokoll;
};

}  // namespace

TEST(ManagedObject, CleanupDeletesTheObjectOnce) {
    std::vector<std::string> protokoll;
    ManagedObject<Protokolliert> holder(new Protokolliert(protokoll, "a"));
    holder.cleanup();
    holder.cleanup();
    EXPECT_EQ(holder.getObject(), nullptr);
    EXPECT_EQ(protokoll, std::vector<std::string>({"a"}));
}

TEST(ManagedObject, DestructorDeletesAnObjectNotCleanedUp) {
    std::vector<std::string> protokoll;
    { ManagedObject<Protokolliert> holder(new Protokolliert(protokoll, "a")); }
    EXPECT_EQ(protokoll, std::vector<std::string>({"a"}));
}

TEST_F(ObjectLifetimeManagerTest, SameObjectTwiceChangesNothing) {
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    auto* objekt = new Protokolliert(protokoll, "a");
    registry->addObject(VobaString("test.a"), objekt);
    std::int32_t const anzahl = registry->getAnzahl();
    registry->addObject(VobaString("test.a"), objekt);
    EXPECT_EQ(registry->getAnzahl(), anzahl);
    EXPECT_EQ(registry->getErzeugungsListe().size(), 1u);
    EXPECT_EQ(findManagedObject<Protokolliert>("test.a"), objekt);
}

TEST_F(ObjectLifetimeManagerTest, AnotherObjectUnderATakenKeyRaisesCode17) {
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    auto* erstes = new Protokolliert(protokoll, "a");
    Protokolliert zweites(protokoll, "b");
    registry->addObject(VobaString("test.a"), erstes);
    std::int32_t const anzahl = registry->getAnzahl();

    std::ostringstream erwartet;
    erwartet << "ManagedObject mit Key \"test.a\" existiert schon an anderer Adresse! gefundene Addresse: "
             << static_cast<void const*>(erstes) << " neue Adresse: " << static_cast<void const*>(&zweites);
    ASSERT_NE(erwartet.str().find(" gefundene Addresse: 0x"), std::string::npos);
    ASSERT_NE(erwartet.str().find(" neue Adresse: 0x"), std::string::npos);
    try {
        registry->addObject(VobaString("test.a"), &zweites);
        FAIL() << "no exception";
    } catch (VobaException const& fehler) {
        EXPECT_EQ(fehler.getFehlerCode(), 17);
        EXPECT_EQ(fehler.getFehlerNummer(), 0);
        EXPECT_EQ(std::string(fehler.what()), erwartet.str());
    }
    EXPECT_EQ(registry->getAnzahl(), anzahl);
    EXPECT_EQ(registry->getErzeugungsListe().size(), 1u);
    EXPECT_EQ(findManagedObject<Protokolliert>("test.a"), erstes);
}

TEST_F(ObjectLifetimeManagerTest, KeyWhoseObjectWasCleanedUpKeepsItsEntry) {
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    registry->addObject(VobaString("test.a"), new Protokolliert(protokoll, "a"));
    CleanupAdapter* const alterHolder = registry->getNamenMap().at("test.a");
    alterHolder->cleanup();
    std::int32_t const anzahl = registry->getAnzahl();

    registry->addObject(VobaString("test.a"), new Protokolliert(protokoll, "b"));
    EXPECT_EQ(registry->getAnzahl(), anzahl + 1);
    EXPECT_EQ(registry->getErzeugungsListe().size(), 2u);
    EXPECT_EQ(registry->getNamenMap().at("test.a"), alterHolder);
    EXPECT_EQ(findManagedObject<Protokolliert>("test.a"), nullptr);
}

TEST_F(ObjectLifetimeManagerTest, CleanupDeletesNewestFirstAndEmptiesMapAndList) {
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    for (char const* name : {"a", "b", "c"}) {
        registry->addObject(VobaString("test.") + name, new Protokolliert(protokoll, name));
    }
    std::int32_t const anzahl = registry->getAnzahl();
    registry->cleanup();
    EXPECT_EQ(protokoll, std::vector<std::string>({"c", "b", "a"}));
    EXPECT_TRUE(registry->getNamenMap().empty());
    EXPECT_TRUE(registry->getErzeugungsListe().empty());
    EXPECT_EQ(registry->getAnzahl(), anzahl);
}

TEST_F(ObjectLifetimeManagerTest, RegistrationAfterCleanupIsFoundAgain) {
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    registry->addObject(VobaString("test.a"), new Protokolliert(protokoll, "alt"));
    registry->cleanup();
    auto* neu = new Protokolliert(protokoll, "neu");
    registry->addObject(VobaString("test.a"), neu);
    EXPECT_EQ(findManagedObject<Protokolliert>("test.a"), neu);
    registry->cleanup();
    EXPECT_EQ(protokoll, std::vector<std::string>({"alt", "neu"}));
}
