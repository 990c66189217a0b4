#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Unterfallarten.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobaplugin/VobaPluginManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace voba::unterfallarten;

namespace {

using voba::test::ZaehlendeErweiterung;
using FeldInfo = ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung>;
using Fehlertext = ZaehlendeErweiterung<VobaFTDatenServiceErweiterung>;
using Validierung = ZaehlendeErweiterung<VobaValidierungsServiceErweiterung>;
using Finanzamt = ZaehlendeErweiterung<VobaFADatenServiceErweiterung>;

Veranlagungszeitraum jahr(int j) { return Veranlagungszeitraum(j, "YYYY"); }

}  // namespace

TEST(VobaErweiterungsManager, FindsAnExtensionByTypeKindAndYearRange) {
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    ASSERT_EQ(manager, VobaErweiterungsManager::getInstanz());
    FeldInfo feldInfo;
    manager->registriere(&feldInfo, EST, 2008, 2010);

    struct Fall {
        Unterfallart art;
        Veranlagungszeitraum zeitraum;
        bool gefunden;
    };
    std::vector<Fall> const faelle = {
        {EST, jahr(2008), true},          {EST, jahr(2010), true},   {EST, jahr(2007), false},
        {EST, jahr(2011), false},         {Unterfallart("10"), jahr(2009), true},
        {UST, jahr(2009), false},         {EST, Veranlagungszeitraum(200907, "YYYYMM"), true},
        {EST, Veranlagungszeitraum(), false},
    };
    for (auto const& fall : faelle) {
        bool const gefunden = manager->findeFeldInfoDatenServiceErweiterung(fall.art, fall.zeitraum) == &feldInfo;
        EXPECT_EQ(gefunden, fall.gefunden) << fall.art.getName() << " " << fall.zeitraum.getZeitraumText();
        EXPECT_EQ(manager->istUnterfallartUndJahrUnterstuetzt(ERWEITERUNG_FELDINFO, fall.art, fall.zeitraum),
                  fall.gefunden);
    }
    // Other kinds of extension are not served by it.
    EXPECT_EQ(manager->findeFehlertextDatenServiceErweiterung(EST, jahr(2009)), nullptr);
    EXPECT_EQ(manager->findeValidierungsServiceErweiterung(EST, jahr(2009)), nullptr);
    EXPECT_FALSE(manager->istUnterfallartUndJahrUnterstuetzt(ERWEITERUNG_VALIDIERUNG, EST, jahr(2009)));
    manager->entferne(&feldInfo);
}

TEST(VobaErweiterungsManager, EarlierOfferWinsAndRemovalTakesEveryOfferOut) {
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    Fehlertext erste;
    Fehlertext zweite;
    manager->registriere(&erste, USTVA, 2009, 2009);
    manager->registriere(&erste, USTVA, 2011, 2011);
    manager->registriere(&zweite, USTVA, 2000, 2020);
    EXPECT_EQ(manager->findeFehlertextDatenServiceErweiterung(USTVA, jahr(2009)), &erste);
    EXPECT_EQ(manager->findeFehlertextDatenServiceErweiterung(USTVA, jahr(2010)), &zweite);
    manager->entferne(&erste);
    EXPECT_EQ(manager->findeFehlertextDatenServiceErweiterung(USTVA, jahr(2009)), &zweite);
    EXPECT_EQ(manager->findeFehlertextDatenServiceErweiterung(USTVA, jahr(2011)), &zweite);
    manager->entferne(&zweite);
    EXPECT_EQ(manager->findeFehlertextDatenServiceErweiterung(USTVA, jahr(2009)), nullptr);
}

TEST(VobaErweiterungsManager, TaxOfficeExtensionIsOneAndLaterReplacesEarlier) {
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    EXPECT_EQ(manager->findeFADatenServiceErweiterung(), nullptr);
    Finanzamt erste;
    Finanzamt zweite;
    manager->registriere(&erste);
    manager->registriere(&zweite);
    EXPECT_EQ(manager->findeFADatenServiceErweiterung(), &zweite);
    manager->entferne(&erste);
    EXPECT_EQ(manager->findeFADatenServiceErweiterung(), &zweite);
    manager->entferne(&zweite);
    EXPECT_EQ(manager->findeFADatenServiceErweiterung(), nullptr);
}

TEST(VobaErweiterungsManager, KindsOfCaseOfAnExtensionTypeEachOnce) {
    VobaErweiterungsManager* manager = VobaErweiterungsManager::getInstanz();
    Validierung a;
    Validierung b;
    FeldInfo c;
    manager->registriere(&a, UST, 2009, 2009);
    manager->registriere(&b, EST, 2009, 2009);
    manager->registriere(&a, UST, 2010, 2010);
    manager->registriere(&c, KST, 2009, 2009);
    std::vector<Unterfallart> const arten = manager->getUnterfallarten(ERWEITERUNG_VALIDIERUNG);
    ASSERT_EQ(arten.size(), 2u);
    EXPECT_EQ(arten[0], UST);
    EXPECT_EQ(arten[1], EST);
    for (auto* e : std::vector<VobaServiceErweiterung*>{&a, &b, &c}) manager->entferne(e);
}

TEST(VobaServiceErweiterung, LentServiceIsGivenBackToTheLender) {
    Service verliehen;
    Validierung erweiterung(&verliehen);
    Service* const service = erweiterung.holeService();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->initialisiert);
    erweiterung.release(service);
    EXPECT_EQ(erweiterung.geliehen, 1);
    EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{&verliehen});
}

TEST(VobaValidierungsServiceErweiterung, HoldsDependenciesAndConditionsInOrder) {
    Validierung erweiterung;
    erweiterung.abhaengigkeiten.emplace_back(Abhaengigkeit::MASTER_DATEN_SERVICE);
    erweiterung.vorbedingungen.push_back(std::make_unique<Bedingung>(Bedingung::FORMALE_PRUEFUNG));
    erweiterung.vorbedingungen.push_back(std::make_unique<UfaPruefungBedingung>(EST));
    erweiterung.nachbedingungen.push_back(std::make_unique<UfaPruefungBedingung>(UST, jahr(2008)));

    EXPECT_EQ(erweiterung.abhaengigkeiten.front(), Abhaengigkeit(1));
    EXPECT_EQ(erweiterung.vorbedingungen.front()->typ, 1);
    auto const* eigene = dynamic_cast<UfaPruefungBedingung const*>(erweiterung.vorbedingungen.back().get());
    ASSERT_NE(eigene, nullptr);
    EXPECT_EQ(eigene->typ, 0);
    EXPECT_FALSE(eigene->mitVeranlagungszeitraum);
    EXPECT_EQ(eigene->veranlagungszeitraum, nullptr);
    auto const* mitJahr = dynamic_cast<UfaPruefungBedingung const*>(erweiterung.nachbedingungen.front().get());
    ASSERT_NE(mitJahr, nullptr);
    EXPECT_TRUE(mitJahr->mitVeranlagungszeitraum);
    ASSERT_NE(mitJahr->veranlagungszeitraum, nullptr);
    EXPECT_EQ(mitJahr->veranlagungszeitraum->getJahr(), 2008);
    EXPECT_EQ(mitJahr->unterfallart, UST);
}
