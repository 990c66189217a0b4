#include "voba/service/VobaUfaVzDatenService.h"

#include "TestFeldInfoDatenService.h"
#include "support/TempHome.h"
#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/KennzahlMetaInformation.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

using namespace voba::literals;
using voba::VobaString;
using voba::common::Formular;
using voba::service::VobaUfaVzDatenService;

static_assert(!std::is_copy_constructible_v<VobaUfaVzDatenService>);
static_assert(!std::is_copy_assignable_v<VobaUfaVzDatenService>);

namespace {

using TestErweiterung = voba::test::ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung>;

class VobaUfaVzDatenServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<VobaUfaVzDatenService> erzeuge() {
        return std::unique_ptr<VobaUfaVzDatenService>(VobaUfaVzDatenService::create(art, zeitraum));
    }

    Unterfallart const art = voba::unterfallarten::UST;
    Veranlagungszeitraum const zeitraum{2009, "YYYY"};
    voba::test::TestFeldInfoDatenService feldInfo;
    TestErweiterung erweiterung{&feldInfo};
    voba::test::Angebot const angebot{&erweiterung, art, 2009, 2009};
};

Formular formular(char const* name, std::int16_t reihenfolge) {
    return Formular(Veranlagungszeitraum(2009, "YYYY"), voba::unterfallarten::UST, name, reihenfolge, 1, 0);
}

}  // namespace

TEST_F(VobaUfaVzDatenServiceTest, PairWithoutExtensionGivesNullAndAWarning) {
    LogCapture const log("voba.service.VobaUfaVzDatenService::create");
    EXPECT_EQ(VobaUfaVzDatenService::create(Unterfallart(10), Veranlagungszeitraum(2009, "YYYY")), nullptr);
    EXPECT_EQ(voba::service::getUfaVzDatenService(Unterfallart(10), Veranlagungszeitraum(2009, "YYYY")), nullptr);
    VobaString const warnung = "FeldInfoServiceErweiterung für 10, 2009 konnte nicht gefunden werden."_latin9;
    EXPECT_EQ(log.getTexte(LogLevel::Warn), (std::vector<VobaString>{warnung, warnung}));
    EXPECT_EQ(erweiterung.geliehen, 0);
}

TEST_F(VobaUfaVzDatenServiceTest, EveryObjectBorrowsOnceAndGivesBackOnceWhenDeleted) {
    auto erstes = erzeuge();
    std::unique_ptr<VobaUfaVzDatenService> zweites(voba::service::getUfaVzDatenService(art, zeitraum));
    ASSERT_NE(erstes, nullptr);
    ASSERT_NE(zweites, nullptr);
    EXPECT_NE(erstes.get(), zweites.get());
    EXPECT_EQ(erweiterung.geliehen, 2);
    EXPECT_TRUE(erweiterung.zurueckGegeben.empty());

    FeldFormat format;
    erstes->getFormat("0100013", format);
    erstes->getFormularReihenfolge();
    EXPECT_EQ(erweiterung.geliehen, 2);

    erstes.reset();
    EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{&feldInfo});
    zweites.reset();
    EXPECT_EQ(erweiterung.zurueckGegeben, (std::vector<Service*>{&feldInfo, &feldInfo}));
}

TEST_F(VobaUfaVzDatenServiceTest, FieldQuestionsGoToThePluginWithTheObjectsPair) {
    auto service = erzeuge();
    ASSERT_NE(service, nullptr);
    feldInfo.reihenfolge = {formular("B", 2), formular("A", 1), formular("C", 3)};

    FeldFormat format;
    EXPECT_TRUE(service->getFormat("0100013", format));
    EXPECT_EQ(format.getFormat(), 'N');
    EXPECT_EQ(feldInfo.feldkennung, "0100013");

    Formular gefunden;
    EXPECT_TRUE(service->getFormularZuFeldkennung("0200013", gefunden));
    EXPECT_EQ(gefunden.getName(), "B");
    EXPECT_EQ(feldInfo.feldkennung, "0200013");

    EXPECT_TRUE(service->existertFeldkennung("0300013"));
    EXPECT_EQ(feldInfo.feldkennung, "0300013");

    std::vector<VobaString> namen;
    for (auto const& f : service->getFormularReihenfolge()) namen.push_back(f.getName());
    EXPECT_EQ(namen, (std::vector<VobaString>{"B", "A", "C"}));

    voba::data::KennzahlMetaInformation info;
    EXPECT_TRUE(service->getKennzahlMetaInformationen(FeldSchluessel(4, "0400013", 5, 6), info));
    EXPECT_EQ(info.getMaxLaenge(), 42);
    EXPECT_EQ(feldInfo.letzterSchluessel.toString(), "0400013/4.5.6");

    EXPECT_EQ(feldInfo.aufrufe, 5);
    EXPECT_EQ(feldInfo.art, "50");
    EXPECT_EQ(feldInfo.jahr, 2009);
}

TEST_F(VobaUfaVzDatenServiceTest, MetadataByPartsAsksForTheKeyOfThoseParts) {
    auto service = erzeuge();
    ASSERT_NE(service, nullptr);
    voba::data::KennzahlMetaInformation info;
    EXPECT_TRUE(service->getKennzahlMetaInformationen("0100013", 1, 2, 3, info));
    FeldSchluessel const erwartet(1, "0100013", 2, 3);
    EXPECT_TRUE(feldInfo.letzterSchluessel == erwartet);
    EXPECT_EQ(feldInfo.letzterSchluessel.toString(), "0100013/1.2.3");
}

TEST_F(VobaUfaVzDatenServiceTest, MetadataByPartsGoesThroughTheVirtualTableToTheKeyOperation) {
    struct Abgeleitet : VobaUfaVzDatenService {
        using VobaUfaVzDatenService::VobaUfaVzDatenService;
        using VobaUfaVzDatenService::getKennzahlMetaInformationen;
        bool getKennzahlMetaInformationen(FeldSchluessel const& schluessel,
                                          voba::data::KennzahlMetaInformation&) override {
            gefragt = schluessel.toString();
            return true;
        }
        VobaString gefragt;
    };
    {
        Abgeleitet abgeleitet(art, zeitraum, &erweiterung);
        VobaUfaVzDatenService& basis = abgeleitet;
        voba::data::KennzahlMetaInformation info;
        EXPECT_TRUE(basis.getKennzahlMetaInformationen("0100013", 1, 2, 3, info));
        EXPECT_EQ(abgeleitet.gefragt, "0100013/1.2.3");
    }
    EXPECT_EQ(feldInfo.aufrufe, 0);
    EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{&feldInfo});
}

TEST_F(VobaUfaVzDatenServiceTest, PluginsFalseAndEmptyAnswersArePassedOn) {
    auto service = erzeuge();
    ASSERT_NE(service, nullptr);
    feldInfo.antwort = false;
    FeldFormat format('D');
    EXPECT_FALSE(service->getFormat("0100013", format));
    EXPECT_EQ(format.getFormat(), 'D');
    Formular gefunden;
    EXPECT_FALSE(service->getFormularZuFeldkennung("0100013", gefunden));
    EXPECT_FALSE(service->existertFeldkennung("0100013"));
    EXPECT_TRUE(service->getFormularReihenfolge().empty());
    voba::data::KennzahlMetaInformation info;
    EXPECT_FALSE(service->getKennzahlMetaInformationen("0100013", 0, 1, 1, info));
}

TEST_F(VobaUfaVzDatenServiceTest, WithoutALentServiceEveryFieldQuestionAnswersNo) {
    erweiterung.service = nullptr;
    auto service = erzeuge();
    ASSERT_NE(service, nullptr);
    VobaUfaVzDatenService ohneErweiterung(art, zeitraum, nullptr);
    for (VobaUfaVzDatenService* s : {service.get(), &ohneErweiterung}) {
        FeldFormat format('D');
        EXPECT_FALSE(s->getFormat("0100013", format));
        EXPECT_EQ(format.getFormat(), 'D');
        Formular gefunden;
        EXPECT_FALSE(s->getFormularZuFeldkennung("0100013", gefunden));
        EXPECT_FALSE(s->existertFeldkennung("0100013"));
        EXPECT_TRUE(s->getFormularReihenfolge().empty());
        voba::data::KennzahlMetaInformation info;
        EXPECT_FALSE(s->getKennzahlMetaInformationen(FeldSchluessel(0, "0100013", 1, 1), info));
    }
    service.reset();
    EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{nullptr});
}

TEST_F(VobaUfaVzDatenServiceTest, PluginExceptionsPassThroughAndTheObjectStaysUsable) {
    auto service = erzeuge();
    ASSERT_NE(service, nullptr);
    feldInfo.werfen = true;
    FeldFormat format;
    EXPECT_THROW(service->getFormat("0100013", format), std::runtime_error);
    feldInfo.werfen = false;
    EXPECT_TRUE(service->getFormat("0100013", format));
    service.reset();
    EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{&feldInfo});
}

TEST_F(VobaUfaVzDatenServiceTest, TracesConstructionQuestionsAndDestructionWithTheGivingBackInside) {
    LogCapture const log("voba.data.VobaUfaVzDatenService");
    struct Merker : TestErweiterung {
        using TestErweiterung::TestErweiterung;
        void release(Service* zurueck) override {
            zeilenBeiRueckgabe = log->getZeilen().size();
            TestErweiterung::release(zurueck);
        }
        LogCapture const* log = nullptr;
        std::size_t zeilenBeiRueckgabe = 0;
    } merker(&feldInfo);
    merker.log = &log;
    {
        VobaUfaVzDatenService service(art, zeitraum, &merker);
        FeldFormat format;
        service.getFormat("0100013", format);
    }
    std::vector<VobaString> const erwartet = {
        "Beginn Konstruktor VobaUfaVzDatenService", "Ende Konstruktor VobaUfaVzDatenService",
        "Beginn Methode getFormat",                 "Ende Methode getFormat",
        "Beginn Destruktor VobaUfaVzDatenService",  "Ende Destruktor VobaUfaVzDatenService",
    };
    EXPECT_EQ(log.getTexte(LogLevel::Debug), erwartet);
    EXPECT_EQ(merker.zeilenBeiRueckgabe, 5U);
}

TEST_F(VobaUfaVzDatenServiceTest, TaxOfficeAnswersDoNotDependOnThePair) {
    auto fuerUst = erzeuge();
    std::unique_ptr<VobaUfaVzDatenService> fuerEst(
        VobaUfaVzDatenService::create(voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")));
    ASSERT_NE(fuerUst, nullptr);
    ASSERT_NE(fuerEst, nullptr);
    for (VobaUfaVzDatenService* service : {fuerUst.get(), fuerEst.get()}) {
        EXPECT_TRUE(service->existiertFinanzamt(1010));
        EXPECT_FALSE(service->existiertFinanzamt(1000));
        voba::common::Finanzamt finanzamt;
        EXPECT_TRUE(service->getFinanzamt(9101, finanzamt));
        EXPECT_EQ(finanzamt.bufaNr, 9101);
        EXPECT_FALSE(finanzamt.leer);
        EXPECT_FALSE(service->getFinanzamt(1000, finanzamt));
        EXPECT_TRUE(finanzamt.leer);
    }
}

TEST_F(VobaUfaVzDatenServiceTest, PrintTemplateOfThePairOrTheTextUntouched) {
    voba::test::TempHome const home;
    std::filesystem::create_directory(home.path() / "printxml");
    home.schreibe("printxml/2009_50.xml", "<ust/>");
    auto service = erzeuge();
    ASSERT_NE(service, nullptr);
    VobaString text = "vorher";
    EXPECT_TRUE(service->getPrintXML(text));
    EXPECT_EQ(text, "<ust/>");

    std::filesystem::remove(home.path() / "printxml" / "2009_50.xml");
    text = "vorher";
    EXPECT_FALSE(service->getPrintXML(text));
    EXPECT_EQ(text, "vorher");
}

TEST(VobaUfaVzDatenService, SamplePluginDescribesItsFieldsOfIncomeTax2024) {
    std::unique_ptr<VobaUfaVzDatenService> service(
        voba::service::getUfaVzDatenService(voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")));
    ASSERT_NE(service, nullptr);

    FeldFormat format;
    EXPECT_TRUE(service->getFormat("0100401", format));
    EXPECT_EQ(format.getFormat(), 'D');
    EXPECT_EQ(format.getFormatTyp(), FeldFormat::DATUM);
    EXPECT_FALSE(service->existertFeldkennung("9999999"));
    EXPECT_TRUE(service->existertFeldkennung("0100101"));

    Formular formularN;
    EXPECT_TRUE(service->getFormularZuFeldkennung("0200201", formularN));
    EXPECT_EQ(formularN.getName(), "N");
    EXPECT_EQ(formularN.getMaxUSB(), 2U);
    EXPECT_EQ(formularN.getMaxLfdNrVordruck(), 1U);

    std::vector<VobaString> namen;
    for (auto const& f : service->getFormularReihenfolge()) namen.push_back(f.getName());
    EXPECT_EQ(namen, (std::vector<VobaString>{"ESt1A", "N", "Kinder", "Spenden"}));

    voba::data::KennzahlMetaInformation info;
    EXPECT_TRUE(service->getKennzahlMetaInformationen("0200201", 2, 1, 1, info));
    EXPECT_EQ(info.getFeldName(), "0200201");
    EXPECT_EQ(info.getVordruckName(), "N");
    EXPECT_EQ(info.getKennzahl(), "110");
    EXPECT_TRUE(info.hatKennzahl());
    EXPECT_EQ(info.getMaxLaenge(), 12);
    EXPECT_EQ(info.getFormat().getFormat(), 'S');
    EXPECT_EQ(info.getSachbereich(), "Einkünfte aus nichtselbständiger Arbeit"_latin9);

    voba::data::KennzahlMetaInformation unbekannt;
    EXPECT_FALSE(service->getKennzahlMetaInformationen("9999999", 0, 1, 1, unbekannt));
}
