/*
 * Checks the tax office data service in its two forms: one answering from the built-in table, and
 * one passing calls on to a service lent by a plug-in's extension. For the second form a recording
 * service and a counting extension stand in for the plug-in, so a test can see which values
 * arrived and what was lent and returned. The lent service is held from construction to
 * destruction, which is why many tests put the service in an inner block and look at the returns
 * after it. Both forms share one rule for the state in which they are not ready: calls give false
 * or empty lists and leave output arguments untouched.
 */
#include "voba/service/VobaDataFinanzamtsDatenServiceErweiterungImpl.h"
#include "voba/service/impl/VobaFinanzamtsDatenServiceImpl.h"
#include "voba/service/impl/VobaFinanzamtsDatenServiceImplLocal.h"

#include "support/FinanzamtTexte.h"
#include "support/ZaehlendeErweiterung.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

using voba::common::Bundesland;
using voba::common::Finanzamt;
using voba::service::FinanzamtsDatenService;
using voba::service::VobaFinanzamtsDatenService;
using voba::service::impl::VobaFinanzamtsDatenServiceImpl;
using voba::service::impl::VobaFinanzamtsDatenServiceImplLocal;

namespace {

using Filter = VobaFinanzamtsDatenService::voba_finanzamt_filter_t;

// Lets the tests pass plain numbers such as 7 or -2 as a filter, to show that the value itself is
// handed on or makes no difference.
Filter filter(int wert) { return static_cast<Filter>(wert); }

// A plug-in's tax-office data service that records what it is asked and
// answers with fixed values.
class AufzeichnenderService : public FinanzamtsDatenService {
public:
    bool existiertFinanzamt(std::int32_t const& bufaNr) override {
        // Throws before the number is recorded, so a failed query leaves no trace in nummern. With
        // the default of -1, a query for -1 would throw as well.
        if (wirftBei == bufaNr) throw std::runtime_error("Plug-in-Fehler");
        nummern.push_back(bufaNr);
        return bufaNr == 4711;
    }
    bool getFinanzamt(std::int32_t const& bufaNr, Finanzamt& finanzamt) override {
        nummern.push_back(bufaNr);
        // Replaces the caller's whole object before the name is set, so nothing from an earlier
        // office can remain in it.
        finanzamt = Finanzamt(bufaNr);
        finanzamt.name = "vom Plug-in";
        return true;
    }
    std::list<Finanzamt> getFinanzamter(Bundesland const& bundesland, voba_finanzamt_filter_t filter) override {
        bundeslaender.push_back(bundesland.getId());
        filter_.push_back(filter);
        // Two offices here and one in getFinanzaemter, so the size of the result tells which of
        // the two operations was reached.
        return {Finanzamt(std::int32_t{1}), Finanzamt(std::int32_t{2})};
    }
    std::list<Finanzamt> getFinanzaemter(voba_finanzamt_filter_t filter) override {
        filter_.push_back(filter);
        return {Finanzamt(std::int32_t{3})};
    }
    bool getBundesland(int nummer, Bundesland& bundesland) override {
        nummern.push_back(nummer);
        bundesland = Bundesland(Bundesland::HE);
        return true;
    }

    // Shared by the three operations that take a number, so it also shows the order of calls
    // across them.
    std::vector<std::int32_t> nummern;
    std::vector<int> bundeslaender;
    // Holds the filters as int, which lets a test compare them directly with the numbers it passed
    // in.
    std::vector<int> filter_;
    std::int32_t wirftBei = -1;
};

// A service that is no tax-office data service.
class FremderService : public Service {};

// The plug-in's extension: lends the service it is given (possibly null),
// records every lending and every return, and may fail to lend.
class TestErweiterung : public voba::test::ZaehlendeErweiterung<VobaFADatenServiceErweiterung> {
public:
    using ZaehlendeErweiterung::ZaehlendeErweiterung;

    Service* holeService() override {
        // Leaves before the base class is reached, so a failed lending is not recorded as one.
        if (wirft) throw std::runtime_error("holeService");
        return ZaehlendeErweiterung::holeService();
    }

    bool wirft = false;
};

// Expects a service that is not ready. The output arguments are filled with recognisable values
// beforehand, 1234 with "alt" and the state SL, because only then can an untouched argument be
// told from one that was cleared.
void erwarteNichtBereit(VobaFinanzamtsDatenService& service) {
    Finanzamt finanzamt(std::int32_t{1234});
    finanzamt.name = "alt";
    Bundesland bundesland(Bundesland::SL);
    EXPECT_FALSE(service.existiertFinanzamt(1010));
    EXPECT_FALSE(service.getFinanzamt(1010, finanzamt));
    EXPECT_TRUE(service.getFinanzamter(Bundesland(), filter(0)).empty());
    EXPECT_TRUE(service.getFinanzaemter(filter(0)).empty());
    EXPECT_FALSE(service.getBundesland(28, bundesland));
    EXPECT_EQ(finanzamt.bufaNr, 1234);
    EXPECT_FALSE(finanzamt.leer);
    EXPECT_EQ(finanzamt.name, "alt");
    EXPECT_EQ(bundesland.getId(), Bundesland::SL);
}

// Gives each test a fresh plug-in service and an extension that lends it. The extension is not
// registered by the fixture: a test either hands it to the constructor or registers it itself.
class FinanzamtsDatenServiceImplTest : public ::testing::Test {
protected:
    // The manager is shared by all tests and holds on to a registered extension by address. It has
    // to be taken out here, before the fixture and the extension in it are destroyed, or later
    // tests would find a dangling pointer.
    void TearDown() override { VobaErweiterungsManager::getInstanz()->entferne(&erweiterung); }

    // Declared ahead of erweiterung, which takes its address; members are destroyed in reverse
    // order, so the lent service outlives the extension.
    AufzeichnenderService pluginService;
    TestErweiterung erweiterung{&pluginService};
};

}  // namespace

// The built-in service, as the factory hands it out.

TEST(FinanzamtsDatenServiceLocal, KnowsExactlyTheOfficesOfTheTable) {
    // create() hands over ownership, so the result goes straight into a unique_ptr.
    std::unique_ptr<VobaFinanzamtsDatenServiceImplLocal> const service(VobaFinanzamtsDatenServiceImplLocal::create());
    EXPECT_TRUE(service->initialisiert);
    for (std::int32_t bufaNr : {1010, 9259, 5101, 9101}) EXPECT_TRUE(service->existiertFinanzamt(bufaNr)) << bufaNr;
    // 1096 is a test office and no entry of the table. The last value is the smallest 32-bit
    // number, written as a subtraction because 2147483648 does not fit into an int before the
    // minus sign is applied.
    for (std::int32_t bufaNr : {0, 1000, 9999, -1010, 1096, 2147483647, -2147483647 - 1}) {
        EXPECT_FALSE(service->existiertFinanzamt(bufaNr)) << bufaNr;
    }
}

TEST(FinanzamtsDatenServiceLocal, GetFinanzamtFillsTheOfficeOrAnEmptyValue) {
    std::unique_ptr<VobaFinanzamtsDatenServiceImplLocal> const service(VobaFinanzamtsDatenServiceImplLocal::create());
    Finanzamt finanzamt;
    EXPECT_TRUE(service->getFinanzamt(9101, finanzamt));
    EXPECT_EQ(finanzamt.bufaNr, 9101);
    EXPECT_FALSE(finanzamt.leer);
    EXPECT_EQ(finanzamt.name, "Augsburg-Stadt Arbeitnehmerbereich");

    // An office held before is overwritten with the empty value.
    EXPECT_FALSE(service->getFinanzamt(1000, finanzamt));
    // A miss in a ready service clears the argument, unlike a call to a service that is not ready,
    // which leaves it alone.
    EXPECT_TRUE(finanzamt.leer);
    EXPECT_TRUE(voba::test::alleTexteLeer(finanzamt));
}

TEST(FinanzamtsDatenServiceLocal, ListsHoldEveryOfficeWhateverStateAndFilter) {
    std::unique_ptr<VobaFinanzamtsDatenServiceImplLocal> const service(VobaFinanzamtsDatenServiceImplLocal::create());
    for (int wert : {0, 1, 7, -3}) {
        std::list<Finanzamt> const alle = service->getFinanzaemter(filter(wert));
        ASSERT_EQ(alle.size(), 601U) << wert;
        EXPECT_EQ(alle.front().bufaNr, 1010);
        EXPECT_EQ(alle.back().bufaNr, 9259);
        // One known state and one default-constructed state: both must give the full list, so the
        // state does not narrow the result.
        for (Bundesland const& land : {Bundesland::getByLandesNr(91), Bundesland()}) {
            std::list<Finanzamt> const liste = service->getFinanzamter(land, filter(wert));
            ASSERT_EQ(liste.size(), alle.size());
            EXPECT_EQ(liste.front().bufaNr, 1010);
            EXPECT_EQ(liste.back().bufaNr, 9259);
        }
    }
}

TEST(FinanzamtsDatenServiceLocal, KnowsNoFederalState) {
    std::unique_ptr<VobaFinanzamtsDatenServiceImplLocal> const service(VobaFinanzamtsDatenServiceImplLocal::create());
    for (int nummer : {0, 28, 91, 2801, -1}) {
        Bundesland bundesland = Bundesland::getByLandesNr(28);
        EXPECT_FALSE(service->getBundesland(nummer, bundesland));
        // The argument starts as BW, from state number 28, and must still be BW afterwards: a
        // refusal does not clear it.
        EXPECT_EQ(bundesland.getId(), Bundesland::BW);
    }
}

TEST(FinanzamtsDatenServiceLocal, AnswersNothingWhileNotInitialised) {
    VobaFinanzamtsDatenServiceImplLocal service;
    // Construction sets the flag, so it is switched off by hand to reach the state in which calls
    // are refused.
    service.initialisiert = false;
    erwarteNichtBereit(service);
}

TEST(FinanzamtsDatenServiceLocal, TracesItsConstruction) {
    LogCapture const capture("voba.service.VobaFinanzamtsDatenServiceImplLocal");
    VobaFinanzamtsDatenServiceImplLocal const service;
    std::vector<voba::VobaString> const erwartet = {"Beginn Konstruktor VobaFinanzamtsDatenServiceImplLocal",
                                                    "Ende Konstruktor VobaFinanzamtsDatenServiceImplLocal"};
    // The service is still alive when the texts are read, so just the two constructor lines are
    // expected.
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}

TEST(FinanzamtsDatenServiceBuiltIn, AnswersFromTheTable) {
    voba::VobaDataFinanzamtsDatenServiceErweiterungImpl service;
    EXPECT_TRUE(service.initialisiert);
    EXPECT_TRUE(service.existiertFinanzamt(1010));
    EXPECT_FALSE(service.existiertFinanzamt(1096));
    EXPECT_EQ(service.getFinanzaemter(FinanzamtsDatenService::KEIN_FILTER).size(), 601U);
}

// The service over a plug-in's extension.

TEST_F(FinanzamtsDatenServiceImplTest, ForwardsEveryOperationUnchanged) {
    {
        // The block ends the service's life before the returns are counted below.
        VobaFinanzamtsDatenServiceImpl service(&erweiterung);
        EXPECT_TRUE(service.initialisiert);

        EXPECT_TRUE(service.existiertFinanzamt(4711));
        EXPECT_FALSE(service.existiertFinanzamt(1010));

        Finanzamt finanzamt;
        EXPECT_TRUE(service.getFinanzamt(815, finanzamt));
        EXPECT_EQ(finanzamt.bufaNr, 815);
        EXPECT_EQ(finanzamt.name, "vom Plug-in");

        EXPECT_EQ(service.getFinanzamter(Bundesland::getByLandesNr(28), filter(7)).size(), 2U);
        EXPECT_EQ(service.getFinanzaemter(filter(-2)).size(), 1U);

        Bundesland bundesland;
        EXPECT_TRUE(service.getBundesland(42, bundesland));
        EXPECT_EQ(bundesland.getId(), Bundesland::HE);

        // One entry for each call with a number, in the order made: two queries for existence, one
        // office and one state. Extra or repeated calls to the plug-in would show up here.
        EXPECT_EQ(pluginService.nummern, (std::vector<std::int32_t>{4711, 1010, 815, 42}));
        EXPECT_EQ(pluginService.bundeslaender, (std::vector<int>{Bundesland::BW}));
        EXPECT_EQ(pluginService.filter_, (std::vector<int>{7, -2}));
        // Nothing may go back while the service still uses what it was lent.
        EXPECT_TRUE(erweiterung.zurueckGegeben.empty());
    }
    // Six calls were made through one lending: the service is fetched at construction and not
    // again for each call.
    EXPECT_EQ(erweiterung.geliehen, 1);
    EXPECT_EQ(erweiterung.zurueckGegeben, (std::vector<Service*>{&pluginService}));
}

TEST_F(FinanzamtsDatenServiceImplTest, CreateUsesTheOfferedExtension) {
    VobaErweiterungsManager::getInstanz()->registriere(&erweiterung);
    std::unique_ptr<VobaFinanzamtsDatenServiceImpl> service(VobaFinanzamtsDatenServiceImpl::create());
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->existiertFinanzamt(4711));
    // Destroys the service explicitly, because the return can be checked only after that.
    service.reset();
    EXPECT_EQ(erweiterung.zurueckGegeben, (std::vector<Service*>{&pluginService}));
}

TEST_F(FinanzamtsDatenServiceImplTest, CreateWithoutExtensionGivesNullAndWarns) {
    LogCapture const capture("voba.service.VobaFinanzamtsDatenServiceImpl::create");
    // Nothing is registered in this test, so there is no extension to build on and the caller gets
    // null, which it has to test for.
    EXPECT_EQ(VobaFinanzamtsDatenServiceImpl::create(), nullptr);
    EXPECT_EQ(capture.getTexte(LogLevel::Warn),
              (std::vector<voba::VobaString>{"FinanzamtsDatenService konnte nicht gefunden werden."}));
}

TEST_F(FinanzamtsDatenServiceImplTest, ExtensionLendingNoUsableServiceLeavesItNotReady) {
    FremderService fremder;
    // Covers both ways a lending can be useless: no service at all, and a service of another type,
    // which must be recognised as such and not called.
    for (Service* geliehen : {static_cast<Service*>(nullptr), static_cast<Service*>(&fremder)}) {
        TestErweiterung leer(geliehen);
        {
            LogCapture const capture("voba.service.VobaFinanzamtsDatenServiceImpl", LogLevel::Warn);
            VobaFinanzamtsDatenServiceImpl service(&leer);
            EXPECT_FALSE(service.initialisiert);
            EXPECT_EQ(capture.getTexte(LogLevel::Warn),
                      (std::vector<voba::VobaString>{"Service konnte nicht von Erweiterung geladen werden."}));
            erwarteNichtBereit(service);
            // Setting the flag from outside does not make a call through a missing service.
            service.initialisiert = true;
            // Readiness therefore depends on the held pointer as well as on the flag. The output
            // arguments must stay untouched here too.
            erwarteNichtBereit(service);
        }
        // What was lent, null included, goes back once.
        EXPECT_EQ(leer.zurueckGegeben, (std::vector<Service*>{geliehen}));
    }
}

TEST_F(FinanzamtsDatenServiceImplTest, NullExtensionLeavesItNotReadyWithoutACall) {
    VobaFinanzamtsDatenServiceImpl service(nullptr);
    EXPECT_FALSE(service.initialisiert);
    erwarteNichtBereit(service);
}

TEST_F(FinanzamtsDatenServiceImplTest, LentServiceGoesBackOnceAlsoWhenThePluginThrows) {
    pluginService.wirftBei = 13;
    {
        VobaFinanzamtsDatenServiceImpl service(&erweiterung);
        EXPECT_THROW(service.existiertFinanzamt(13), std::runtime_error);
        // The exception reaches the caller but does not end the lending; the service goes back
        // when the block is left, and just once.
        EXPECT_TRUE(erweiterung.zurueckGegeben.empty());
    }
    EXPECT_EQ(erweiterung.zurueckGegeben, (std::vector<Service*>{&pluginService}));

    // A lending that fails lends nothing, so nothing goes back.
    TestErweiterung wirft(&pluginService);
    wirft.wirft = true;
    // The exception leaves the constructor, so the object never comes into being and its
    // destructor does not run.
    EXPECT_THROW(VobaFinanzamtsDatenServiceImpl{&wirft}, std::runtime_error);
    EXPECT_TRUE(wirft.zurueckGegeben.empty());
}

TEST(FinanzamtsDatenServiceImpl, CannotBeCopied) {
    // Two copies would each give back the same lent service. These checks are made at compile
    // time, so a violation stops the build and not the test run.
    static_assert(!std::is_copy_constructible_v<VobaFinanzamtsDatenServiceImpl>);
    static_assert(!std::is_copy_assignable_v<VobaFinanzamtsDatenServiceImpl>);
    static_assert(!std::is_copy_constructible_v<VobaFinanzamtsDatenServiceImplLocal>);
}
