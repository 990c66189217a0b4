#include "voba/service/impl/VobaMasterDatenServiceImpl.h"

#include "TestFeldInfoDatenService.h"
#include "support/TempHome.h"
#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Latin9.h"
#include "voba/common/ManagedObject.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/KennzahlMetaInformation.h"
#include "voba/service/VobaFinanzamtsDatenService.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace voba::literals;
using voba::VobaString;
using voba::common::Formular;
using voba::service::VobaMasterDatenService;

namespace {

constexpr char const* kategorie = "voba::service::impl::VobaMasterDatenServiceImpl";
constexpr char const* kategorieCreate = "voba.service.VobaUfaVzDatenService::create";

using TestErweiterung = voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung>;

class FremderService : public Service {};

// Files an object that is no service of the number under its registry name,
// so that the factory hands out nothing usable for it.
void verstelle(char const* registryName) {
    ObjectLifetimeManager::instance()->addObject<Service>(registryName, new FremderService());
}

class VobaMasterDatenServiceImplTest : public ::testing::Test {
protected:
    void SetUp() override {
        service = voba::service::getMasterDatenService();
        ASSERT_NE(service, nullptr);
    }

    VobaMasterDatenService* service = nullptr;
    Unterfallart const ust = voba::unterfallarten::UST;
    Veranlagungszeitraum const jahr2009{2009, "YYYY"};
    voba::test::TestFeldInfoDatenService feldInfo;
    TestErweiterung erweiterung{&feldInfo};
    voba::test::Angebot const angebot{&erweiterung, ust, 2009, 2009};
};

}  // namespace

TEST_F(VobaMasterDatenServiceImplTest, IsServiceOneOfTheFactory) {
    EXPECT_EQ(voba::service::VobaServiceFactory::getService(voba::service::SERVICE_MASTER_DATEN), service);
    EXPECT_EQ(findManagedObject<Service>("voba.service.VobaMasterDatenService"), service);
    EXPECT_NE(dynamic_cast<voba::service::impl::VobaMasterDatenServiceImpl*>(service), nullptr);
}

TEST_F(VobaMasterDatenServiceImplTest, TaxOfficesAreTheSameForEveryPair) {
    auto* finanzaemter = voba::service::getFinanzamtsDatenService();
    ASSERT_NE(finanzaemter, nullptr);
    auto const alle = finanzaemter->getFinanzaemter(voba::service::VobaFinanzamtsDatenService::KEIN_FILTER);
    ASSERT_FALSE(alle.empty());
    for (auto const& [art, zeitraum] : std::vector<std::pair<Unterfallart, Veranlagungszeitraum>>{
             {voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")},
             {ust, jahr2009},
             {Unterfallart("unbekannt"), Veranlagungszeitraum()}}) {
        voba::common::Finanzamt finanzamt;
        EXPECT_TRUE(service->getFinanzamt(9101, finanzamt, art, zeitraum));
        EXPECT_EQ(finanzamt.bufaNr, 9101);
        auto const liste = service->getFinanzamtList(art, zeitraum);
        ASSERT_EQ(liste.size(), alle.size());
        EXPECT_EQ(liste.front().bufaNr, alle.front().bufaNr);
        EXPECT_EQ(liste.back().bufaNr, alle.back().bufaNr);
    }
    EXPECT_TRUE(service->existiertFinanzamt(1010));
    EXPECT_FALSE(service->existiertFinanzamt(0));
}

TEST_F(VobaMasterDatenServiceImplTest, WithoutTaxOfficeServiceTaxOfficeQuestionsAndSupportAnswerNo) {
    verstelle("voba.service.VobaFinanzamtsDatenService");
    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    EXPECT_FALSE(service->istUnterfallartUndJahrUnterstuetzt(voba::unterfallarten::EST, jahr2024));
    EXPECT_FALSE(service->existiertFinanzamt(1010));
    voba::common::Finanzamt finanzamt;
    EXPECT_FALSE(service->getFinanzamt(1010, finanzamt, ust, jahr2009));
    EXPECT_TRUE(finanzamt.leer);
    EXPECT_TRUE(service->getFinanzamtList(ust, jahr2009).empty());
}

TEST_F(VobaMasterDatenServiceImplTest, SupportFollowsTheFieldInformationExtensions) {
    EXPECT_TRUE(service->istUnterfallartUndJahrUnterstuetzt(voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")));
    EXPECT_TRUE(service->istUnterfallartUndJahrUnterstuetzt(ust, jahr2009));
    EXPECT_FALSE(service->istUnterfallartUndJahrUnterstuetzt(voba::unterfallarten::EST, Veranlagungszeitraum(2023, "YYYY")));
    EXPECT_FALSE(service->istUnterfallartUndJahrUnterstuetzt(ust, Veranlagungszeitraum()));
}

TEST_F(VobaMasterDatenServiceImplTest, FieldQuestionsGoToANewFieldInformationOfThePairEachCall) {
    FeldFormat format;
    EXPECT_TRUE(service->getFormat(ust, jahr2009, "0100013", format));
    EXPECT_EQ(format.getFormat(), 'N');
    EXPECT_EQ(erweiterung.geliehen, 1);
    EXPECT_EQ(erweiterung.zurueckGegeben.size(), 1U);

    feldInfo.reihenfolge = {Formular(jahr2009, ust, "B", 2, 1, 0), Formular(jahr2009, ust, "A", 1, 1, 0)};
    Formular formular;
    EXPECT_TRUE(service->getFormularZuFeldkennung(ust, jahr2009, "0200013", formular));
    EXPECT_EQ(formular.getName(), "B");
    auto const reihenfolge = service->getFormularReihenfolge(ust, jahr2009);
    ASSERT_EQ(reihenfolge.size(), 2U);
    EXPECT_EQ(reihenfolge.front().getName(), "B");
    EXPECT_TRUE(service->existertFeldkennung("0300013", ust, jahr2009));
    EXPECT_EQ(feldInfo.feldkennung, "0300013");

    EXPECT_EQ(erweiterung.geliehen, 4);
    EXPECT_EQ(erweiterung.zurueckGegeben.size(), 4U);
    EXPECT_EQ(feldInfo.art, "50");
    EXPECT_EQ(feldInfo.jahr, 2009);
}

TEST_F(VobaMasterDatenServiceImplTest, MetadataByPartsAsksForTheKeyOnUsbZero) {
    voba::data::KennzahlMetaInformation info;
    EXPECT_TRUE(service->getKennzahlMetaInformationen(ust, jahr2009, "0100013", 3, 2, info));
    EXPECT_EQ(feldInfo.letzterSchluessel.toString(), "0100013/0.3.2");
    EXPECT_EQ(info.getMaxLaenge(), 42);

    feldInfo.antwort = false;
    voba::data::KennzahlMetaInformation leer;
    EXPECT_FALSE(service->getKennzahlMetaInformationen(ust, jahr2009, FeldSchluessel(1, "0100013", 1, 1), leer));
    EXPECT_EQ(erweiterung.geliehen, 2);
    EXPECT_EQ(erweiterung.zurueckGegeben.size(), 2U);
}

TEST_F(VobaMasterDatenServiceImplTest, PairWithoutExtensionWarnsTwiceAndLeavesTheArgumentsUntouched) {
    LogCapture const eigene(kategorie);
    LogCapture const create(kategorieCreate);
    Veranlagungszeitraum const jahr2010(2010, "YYYY");

    FeldFormat format('D');
    EXPECT_FALSE(service->getFormat(ust, jahr2010, "0100013", format));
    EXPECT_EQ(format.getFormat(), 'D');
    Formular formular;
    EXPECT_FALSE(service->getFormularZuFeldkennung(ust, jahr2010, "0100013", formular));
    EXPECT_TRUE(formular.isNichtGesetzt());
    EXPECT_TRUE(service->getFormularReihenfolge(ust, jahr2010).empty());
    EXPECT_FALSE(service->existertFeldkennung("0100013", ust, jahr2010));
    voba::data::KennzahlMetaInformation info;
    EXPECT_FALSE(service->getKennzahlMetaInformationen(ust, jahr2010, "0100013", 1, 1, info));

    std::vector<VobaString> const erwartet = {
        "getFormat(): Service für angeforderte Daten nicht verfügbar!"_latin9,
        "getFormularZuFeldkennung():Erweiterung für angeforderte Daten nicht verfügbar!"_latin9,
        "getFormularReihenfolge(): Erweiterung für angeforderte Daten nicht verfügbar!"_latin9,
        "existiertFeldkennung(): Erweiterung für angeforderte Daten nicht verfügbar!"_latin9,
        "getKennzahlMetaInformationen(): Erweiterung für angeforderte Daten nicht verfügbar!"_latin9,
    };
    EXPECT_EQ(eigene.getTexte(LogLevel::Warn), erwartet);
    EXPECT_EQ(create.getTexte(LogLevel::Warn).size(), 5U);
    EXPECT_EQ(erweiterung.geliehen, 0);
}

TEST_F(VobaMasterDatenServiceImplTest, EachFieldQuestionLooksTheExtensionUpAgain) {
    Veranlagungszeitraum const jahr2010(2010, "YYYY");
    FeldFormat format('D');
    EXPECT_FALSE(service->getFormat(ust, jahr2010, "0100013", format));
    EXPECT_TRUE(service->getFormularReihenfolge(ust, jahr2010).empty());
    {
        TestErweiterung spaete(&feldInfo);
        voba::test::Angebot const angebot2010(&spaete, ust, 2010, 2010);
        feldInfo.reihenfolge = {Formular(jahr2010, ust, "A", 1, 1, 0)};
        EXPECT_TRUE(service->getFormat(ust, jahr2010, "0100013", format));
        EXPECT_EQ(format.getFormat(), 'N');
        EXPECT_EQ(service->getFormularReihenfolge(ust, jahr2010).size(), 1U);
        EXPECT_EQ(spaete.geliehen, 2);
        EXPECT_EQ(spaete.zurueckGegeben, (std::vector<Service*>{&feldInfo, &feldInfo}));
    }
    format = FeldFormat('D');
    EXPECT_FALSE(service->getFormat(ust, jahr2010, "0100013", format));
    EXPECT_EQ(format.getFormat(), 'D');
    EXPECT_EQ(erweiterung.geliehen, 0);
}

TEST_F(VobaMasterDatenServiceImplTest, MetadataByPartsGoesThroughTheVirtualTableToTheKeyOperation) {
    struct Abgeleitet : voba::service::impl::VobaMasterDatenServiceImpl {
        bool getKennzahlMetaInformationen(Unterfallart const&, Veranlagungszeitraum const&,
                                          FeldSchluessel const& schluessel,
                                          voba::data::KennzahlMetaInformation&) override {
            gefragt = schluessel.toString();
            return true;
        }
        using VobaMasterDatenServiceImpl::getKennzahlMetaInformationen;
        VobaString gefragt;
    } abgeleitet;
    voba::data::KennzahlMetaInformation info;
    VobaMasterDatenService& schnittstelle = abgeleitet;
    EXPECT_TRUE(schnittstelle.getKennzahlMetaInformationen(ust, jahr2009, "0100013", 3, 2, info));
    EXPECT_EQ(abgeleitet.gefragt, "0100013/0.3.2");
    EXPECT_EQ(erweiterung.geliehen, 0);
}

TEST_F(VobaMasterDatenServiceImplTest, PrintTemplateOfTheCallersPair) {
    voba::test::TempHome const home;
    std::filesystem::create_directory(home.path() / "printxml");
    home.schreibe("printxml/2024_10.xml", "<est/>");
    VobaString text = "vorher";
    EXPECT_TRUE(service->getPrintXML(voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY"), text));
    EXPECT_EQ(text, "<est/>");
    text = "vorher";
    EXPECT_FALSE(service->getPrintXML(ust, jahr2009, text));
    EXPECT_EQ(text, "vorher");
}

TEST_F(VobaMasterDatenServiceImplTest, WithoutPrintTemplateServiceItSaysSoAsAnError) {
    verstelle("voba.service.VobaPrintXMLService");
    LogCapture const log(kategorie);
    VobaString text = "vorher";
    EXPECT_FALSE(service->getPrintXML(ust, jahr2009, text));
    EXPECT_EQ(text, "vorher");
    EXPECT_EQ(log.getTexte(LogLevel::Error), std::vector<VobaString>{"getPrintXML(): PrintXMLService nicht gefunden!"});
}

TEST_F(VobaMasterDatenServiceImplTest, SamplePluginAnswersThroughTheMasterDataService) {
    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    FeldFormat format;
    EXPECT_TRUE(service->getFormat(voba::unterfallarten::EST, jahr2024, "0100601", format));
    EXPECT_EQ(format.getFormat(), 'N');
    voba::data::KennzahlMetaInformation info;
    EXPECT_TRUE(service->getKennzahlMetaInformationen(voba::unterfallarten::EST, jahr2024, "0100601", 1, 1, info));
    EXPECT_TRUE(info.getHatFuehrende0());
    EXPECT_EQ(info.getMaxLaenge(), 5);
    EXPECT_EQ(info.getVordruckName(), "ESt1A");
}

TEST(VobaMasterDatenServiceImpl, TracesConstructionAndDestruction) {
    LogCapture const log(kategorie);
    { voba::service::impl::VobaMasterDatenServiceImpl const service; }
    std::vector<VobaString> const erwartet = {
        "Beginn Konstruktor VobaMasterDatenServiceImpl()", "Ende Konstruktor VobaMasterDatenServiceImpl()",
        "Beginn Destruktor VobaMasterDatenServiceImpl()", "Ende Destruktor VobaMasterDatenServiceImpl()"};
    EXPECT_EQ(log.getTexte(LogLevel::Debug), erwartet);
}
