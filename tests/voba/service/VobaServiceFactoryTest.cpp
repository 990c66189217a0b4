#include "voba/service/VobaServiceFactory.h"

#include "voba/chk/VobaMasterValidierungsService.h"
#include "voba/common/ManagedObject.h"
#include "voba/print/VobaPrintXMLService.h"
#include "voba/service/VobaFehlerTextDatenService.h"
#include "voba/service/VobaFinanzamtsDatenService.h"
#include "voba/service/VobaMasterDatenService.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace voba::service;

namespace {

struct ServiceFall {
    voba_service_typ_t nummer;
    char const* registryName;
    Service* (*accessor)();
};

// Every number with its registry name and its accessor.
std::vector<ServiceFall> const serviceFaelle = {
    {SERVICE_MASTER_VALIDIERUNG, "voba.service.VobaMasterValidierungsService",
     [] { return static_cast<Service*>(getMasterValidierungsService()); }},
    {SERVICE_MASTER_DATEN, "voba.service.VobaMasterDatenService",
     [] { return static_cast<Service*>(getMasterDatenService()); }},
    {SERVICE_PRINT_XML, "voba.service.VobaPrintXMLService", [] { return static_cast<Service*>(getPrintXMLService()); }},
    {SERVICE_FEHLER_TEXT, "voba.service.VobaFehlerTextService",
     [] { return static_cast<Service*>(getFehlerTextDatenService()); }},
    {SERVICE_FINANZAMTS_DATEN, "voba.service.VobaFinanzamtsDatenService",
     [] { return static_cast<Service*>(getFinanzamtsDatenService()); }},
};

}  // namespace

TEST(VobaServiceFactory, EachNumberGivesOneRegisteredServiceThatItsAccessorHandsOut) {
    for (auto const& fall : serviceFaelle) {
        Service* const erster = VobaServiceFactory::getService(fall.nummer);
        ASSERT_NE(erster, nullptr) << fall.registryName;
        EXPECT_TRUE(erster->initialisiert);
        EXPECT_EQ(VobaServiceFactory::getService(fall.nummer), erster) << fall.registryName;
        EXPECT_EQ(fall.accessor(), erster) << fall.registryName;
        EXPECT_EQ(findManagedObject<Service>(fall.registryName), erster) << fall.registryName;
    }
}

TEST(VobaServiceFactory, ErrorTextServiceIsFiledUnderItsServiceNameNotItsInterfaceName) {
    Service* const service = VobaServiceFactory::getService(SERVICE_FEHLER_TEXT);
    EXPECT_EQ(findManagedObject<Service>("voba.service.VobaFehlerTextService"), service);
    EXPECT_EQ(findManagedObject<Service>("voba.service.VobaFehlerTextDatenService"), nullptr);
}

TEST(VobaServiceFactory, NumbersOutsideZeroToFourGiveNullAndMakeNothing) {
    auto& anzahl = ObjectLifetimeManager::instance()->getAnzahl();
    std::int32_t const vorher = anzahl;
    for (std::int32_t const nummer : {5, 1000, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(VobaServiceFactory::getService(static_cast<voba_service_typ_t>(nummer)), nullptr) << nummer;
    }
    EXPECT_EQ(anzahl, vorher);
}

TEST(VobaServiceFactory, EveryRequestOfAKnownNumberWritesTheDebugLine) {
    LogCapture const log("voba.service.VobaServiceFactory");
    VobaServiceFactory::getService(SERVICE_FEHLER_TEXT);
    VobaServiceFactory::getService(SERVICE_FEHLER_TEXT);
    VobaServiceFactory::getService(static_cast<voba_service_typ_t>(5));
    std::vector<voba::VobaString> const erwartet = {
        "Beginn Methode getService", "Erzeuge Service: VobaFehlerTextService",
        "Beginn Methode getService", "Erzeuge Service: VobaFehlerTextService",
        "Beginn Methode getService",
    };
    EXPECT_EQ(log.getTexte(LogLevel::Debug), erwartet);
    EXPECT_TRUE(log.getTexte(LogLevel::Warn).empty());
}

TEST(VobaServiceFactory, AfterTheRegistryCleanedUpARequestMakesOneNewServiceFoundAgain) {
    VobaServiceFactory::getService(SERVICE_FEHLER_TEXT);
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    registry->cleanup();
    EXPECT_EQ(findManagedObject<Service>("voba.service.VobaFehlerTextService"), nullptr);

    std::int32_t const vorher = registry->getAnzahl();
    Service* const neu = VobaServiceFactory::getService(SERVICE_FEHLER_TEXT);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(registry->getAnzahl(), vorher + 1);
    EXPECT_EQ(VobaServiceFactory::getService(SERVICE_FEHLER_TEXT), neu);
    EXPECT_EQ(getFehlerTextDatenService(), neu);
    EXPECT_EQ(registry->getAnzahl(), vorher + 1);
}

TEST(VobaServiceFactory, AfterTheCleanUpEveryNumberGetsOneNewServiceThatItsAccessorFindsAgain) {
    for (auto const& fall : serviceFaelle) VobaServiceFactory::getService(fall.nummer);
    ObjectLifetimeManager* registry = ObjectLifetimeManager::instance();
    registry->cleanup();
    for (auto const& fall : serviceFaelle) {
        EXPECT_EQ(findManagedObject<Service>(fall.registryName), nullptr) << fall.registryName;
        std::int32_t const vorher = registry->getAnzahl();
        Service* const neu = fall.accessor();
        ASSERT_NE(neu, nullptr) << fall.registryName;
        EXPECT_EQ(findManagedObject<Service>(fall.registryName), neu) << fall.registryName;
        EXPECT_EQ(VobaServiceFactory::getService(fall.nummer), neu) << fall.registryName;
        EXPECT_EQ(fall.accessor(), neu) << fall.registryName;
        EXPECT_EQ(registry->getAnzahl(), vorher + 1) << fall.registryName;
    }
}

TEST(VobaServiceFactory, TaxOfficeServiceAnswersFromTheBuiltInTable) {
    VobaFinanzamtsDatenService* finanzaemter = getFinanzamtsDatenService();
    ASSERT_NE(finanzaemter, nullptr);
    EXPECT_TRUE(finanzaemter->existiertFinanzamt(1010));
    EXPECT_FALSE(finanzaemter->existiertFinanzamt(1000));
}
