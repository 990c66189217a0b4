#include "PruefPaar.h"
#include "PruefFall.h"
#include "voba/chk/PruefErgebnisFactory.h"
#include "voba/chk/VobaMasterValidierungsServiceImpl.h"
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobaplugin/Bedingung.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>

using voba::VobaString;
using voba::service::VobaMasterValidierungsServiceImpl;
using voba::test::PruefPaar;
using voba::test::PruefFall;
using voba::test::ZaehlendeErweiterung;
using voba::test::jahr;
using namespace voba::literals;

namespace {

constexpr char const* kategorie = "voba.service.VobaMasterValidierungsServiceImpl";
VobaString const formalFehlgeschlagen =
    "VobaMasterValidierungsService: Formale Prüfung fehlgeschlagen! Weitere Verarbeitung wird abgebrochen."_latin9;

std::unique_ptr<Bedingung> formalePruefung() { return std::make_unique<Bedingung>(Bedingung::FORMALE_PRUEFUNG); }

std::unique_ptr<Bedingung> alsUnterfallart(Unterfallart const& art) {
    return std::make_unique<UfaPruefungBedingung>(art);
}

std::unique_ptr<Bedingung> alsUnterfallart(Unterfallart const& art, std::int32_t j) {
    return std::make_unique<UfaPruefungBedingung>(art, jahr(j));
}

// A validation extension that is not of the class the road expects.
class FremdeValidierungsErweiterung : public VobaServiceErweiterung {
public:
    tag_erweiterung_typ getTyp() const override { return ERWEITERUNG_VALIDIERUNG; }
    Service* holeService() override { return nullptr; }
    void release(Service*) override {}
};

// Trade tax 2015 with field information and a validation extension, a
// declaration of it, and a check result of that case.
class Validierung : public ::testing::Test {
protected:
    int validate() { return service.validate(*fall, *ergebnis); }
    int validate(Unterfallart const& art, std::int32_t j) { return service.validate(*fall, art, jahr(j), *ergebnis); }

    PruefPaar gewst{voba::unterfallarten::GEWST, 2015};
    PruefFall fall{voba::unterfallarten::GEWST, 2015};
    std::unique_ptr<PruefErgebnis> ergebnis{PruefErgebnisFactory::createPruefErgebnis(*fall)};
    VobaMasterValidierungsServiceImpl service;
};

}  // namespace

TEST(VobaMasterValidierungsService, TheServiceFactoryHandsOutTheValidationRoad) {
    EXPECT_NE(dynamic_cast<VobaMasterValidierungsServiceImpl*>(voba::service::getMasterValidierungsService()), nullptr);
}

TEST(VobaMasterValidierungsService, SupportedKindsAndPeriodsAreEmpty) {
    VobaMasterValidierungsServiceImpl service;
    EXPECT_TRUE(service.getUnterstuetzteUnterfallarten().empty());
    EXPECT_TRUE(service.getUnterstuetzteVeranlagungszeitraeume(voba::unterfallarten::EST).empty());
}

TEST(VobaMasterValidierungsService, ConstructionAndDestructionAreTraced) {
    LogCapture const log(kategorie);
    { VobaMasterValidierungsServiceImpl const service; }
    EXPECT_EQ(log.getTexte(LogLevel::Debug).size(), 4U);
}

TEST_F(Validierung, TheCaseFormChecksTheKindAndPeriodOfTheCasesIdentity) {
    gewst.validierung.code = 2;
    EXPECT_EQ(validate(), 2);
    EXPECT_EQ(validate(voba::unterfallarten::GEWST, 2015), 2);
    ASSERT_EQ(gewst.validierung.aufrufe.size(), 2U);
    EXPECT_EQ(gewst.validierung.aufrufe[0].unterfallart, voba::unterfallarten::GEWST);
    EXPECT_EQ(gewst.validierung.aufrufe[0].zeitraum, jahr(2015));
}

TEST_F(Validierung, APairWithoutFieldInformationOrValidationExtensionIsNotSupported) {
    voba::test::PruefFeldInfoAngebot const nurFeldInfo(voba::unterfallarten::GEWSTZERL, 2016);
    ZaehlendeErweiterung<VobaValidierungsServiceErweiterung> nurValidierung;
    voba::test::Angebot const angebot(&nurValidierung, voba::unterfallarten::GEWSTZERL, 2017, 2017);
    VobaString const leer = ergebnis->getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML);
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_FALSE(service.istCheckUnterstuetzt(voba::unterfallarten::GEWSTZERL, jahr(2016)));
    EXPECT_FALSE(service.istCheckUnterstuetzt(voba::unterfallarten::GEWSTZERL, jahr(2017)));
    EXPECT_TRUE(service.istCheckUnterstuetzt(voba::unterfallarten::GEWST, jahr(2015)));
    EXPECT_EQ(validate(voba::unterfallarten::GEWSTZERL, 2016), 3);
    EXPECT_EQ(validate(voba::unterfallarten::GEWSTZERL, 2017), 3);
    EXPECT_EQ(validate(voba::unterfallarten::GEWST, 2014), 3);
    EXPECT_EQ(nurValidierung.geliehen, 0);
    EXPECT_TRUE(log.getTexte(LogLevel::Info).empty());
    EXPECT_EQ(ergebnis->getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML), leer);
}

TEST_F(Validierung, ASupportedPairWithoutValidationExtensionGivesThreeWithAMessage) {
    voba::test::PruefFeldInfoAngebot const feldInfo(voba::unterfallarten::KST, 2016);
    FremdeValidierungsErweiterung fremd;
    voba::test::Angebot const angebot(&fremd, voba::unterfallarten::KST, 2016, 2016);
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_EQ(validate(voba::unterfallarten::KST, 2016), 3);
    EXPECT_EQ(log.getTexte(LogLevel::Info),
              std::vector<VobaString>{
                  "VobaMasterValidierungsService: ValidierungsServiceErweiterung für Unterfallart=30 und VZ=2016 "
                  "nicht gefunden."_latin9});
}

TEST_F(Validierung, WithoutConditionsThePluginGetsNoServicesAndItsCodeIsReturned) {
    for (int const code : {0, 2, 7, -1}) {
        gewst.validierung.code = code;
        EXPECT_EQ(validate(), code);
        EXPECT_EQ(gewst.validierung.aufrufe.back().masterDaten, nullptr);
        EXPECT_EQ(gewst.validierung.aufrufe.back().masterValidierung, nullptr);
    }
    EXPECT_EQ(gewst.erweiterung.geliehen, 4);
    EXPECT_EQ(gewst.erweiterung.zurueckGegeben, std::vector<Service*>(4, &gewst.validierung));
}

TEST_F(Validierung, DependenciesHandInTheMasterDataServiceAndTheValidationServiceItself) {
    gewst.erweiterung.abhaengigkeiten.emplace_back(7);
    gewst.erweiterung.abhaengigkeiten.emplace_back(Abhaengigkeit::MASTER_DATEN_SERVICE);
    validate();
    EXPECT_EQ(gewst.validierung.aufrufe.back().masterDaten, voba::service::getMasterDatenService());
    EXPECT_NE(gewst.validierung.aufrufe.back().masterDaten, nullptr);
    EXPECT_EQ(gewst.validierung.aufrufe.back().masterValidierung, nullptr);
    gewst.erweiterung.abhaengigkeiten.emplace_back(Abhaengigkeit::MASTER_VALIDIERUNGS_SERVICE);
    validate();
    EXPECT_EQ(gewst.validierung.aufrufe.back().masterValidierung, &service);
}

TEST_F(Validierung, AFailedFormalPreConditionSkipsThePluginButNotThePostConditions) {
    PruefPaar kst{voba::unterfallarten::KST, 2015};
    fall->setCopyright("");
    gewst.erweiterung.vorbedingungen.push_back(formalePruefung());
    gewst.erweiterung.nachbedingungen.push_back(alsUnterfallart(voba::unterfallarten::KST));
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_EQ(validate(), 1);
    EXPECT_TRUE(log.enthaelt(formalFehlgeschlagen));
    EXPECT_EQ(gewst.erweiterung.geliehen, 0);
    EXPECT_EQ(kst.validierung.aufrufe.size(), 1U);
    EXPECT_TRUE(ergebnis->hatFehler(RegelId(1), PruefErgebnisId(6)));
}

TEST_F(Validierung, AFailedCheckStaysFailedWhenALaterConditionPasses) {
    PruefPaar kst{voba::unterfallarten::KST, 2015};
    fall->setCopyright("");
    gewst.erweiterung.vorbedingungen.push_back(formalePruefung());
    gewst.erweiterung.vorbedingungen.push_back(alsUnterfallart(voba::unterfallarten::KST));
    EXPECT_EQ(validate(), 1);
    EXPECT_EQ(kst.validierung.aufrufe.size(), 1U);
    EXPECT_EQ(gewst.validierung.aufrufe.size(), 0U);

    fall->setCopyright("(c)");
    gewst.erweiterung.vorbedingungen.clear();
    gewst.erweiterung.nachbedingungen.push_back(formalePruefung());
    gewst.validierung.code = 2;
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_EQ(validate(), 2);
    EXPECT_FALSE(log.enthaelt(formalFehlgeschlagen));
}

TEST_F(Validierung, APassingRoadReturnsZeroAndAFailedPostConditionItsCode) {
    gewst.erweiterung.vorbedingungen.push_back(formalePruefung());
    gewst.erweiterung.nachbedingungen.push_back(formalePruefung());
    EXPECT_EQ(validate(), 0);
    EXPECT_EQ(gewst.validierung.aufrufe.size(), 1U);
    gewst.erweiterung.nachbedingungen.push_back(alsUnterfallart(voba::unterfallarten::UST));
    EXPECT_EQ(validate(), 3);
}

TEST_F(Validierung, NestedRoadsTakeTheConditionsKindAndItsOwnPeriodOrTheOuterOne) {
    PruefPaar kst2015{voba::unterfallarten::KST, 2015};
    PruefPaar kst2016{voba::unterfallarten::KST, 2016};
    kst2016.validierung.code = 5;
    gewst.erweiterung.vorbedingungen.push_back(alsUnterfallart(voba::unterfallarten::KST));
    EXPECT_EQ(validate(), 0);
    ASSERT_EQ(kst2015.validierung.aufrufe.size(), 1U);
    EXPECT_EQ(kst2015.validierung.aufrufe[0].unterfallart, voba::unterfallarten::KST);
    EXPECT_EQ(kst2015.validierung.aufrufe[0].zeitraum, jahr(2015));
    EXPECT_EQ(gewst.validierung.aufrufe.size(), 1U);

    gewst.erweiterung.vorbedingungen.push_back(alsUnterfallart(voba::unterfallarten::KST, 2016));
    EXPECT_EQ(validate(), 5);
    EXPECT_EQ(kst2016.validierung.aufrufe.size(), 1U);
    EXPECT_EQ(gewst.validierung.aufrufe.size(), 1U);
}

TEST_F(Validierung, ConditionsOfOtherKindsAreSkipped) {
    gewst.erweiterung.vorbedingungen.push_back(std::make_unique<Bedingung>(7));
    gewst.erweiterung.nachbedingungen.push_back(std::make_unique<Bedingung>(-1));
    gewst.validierung.code = 4;
    EXPECT_EQ(validate(), 4);
}

TEST_F(Validierung, ANestedCheckConditionOfAnotherClassRaisesBadCast) {
    gewst.erweiterung.vorbedingungen.push_back(std::make_unique<Bedingung>(Bedingung::UFA_PRUEFUNG));
    EXPECT_THROW(validate(), std::bad_cast);
    EXPECT_EQ(gewst.erweiterung.geliehen, 0);
}

TEST_F(Validierung, BrokenConditionsAreRefusedWithThreeAndALogLine) {
    gewst.erweiterung.vorbedingungen.push_back(nullptr);
    LogCapture const log(kategorie, LogLevel::Warn);
    EXPECT_EQ(validate(), 3);
    EXPECT_EQ(log.getTexte(LogLevel::Warn).size(), 1U);

    gewst.erweiterung.vorbedingungen.clear();
    auto ohneZeitraum = std::make_unique<UfaPruefungBedingung>(voba::unterfallarten::KST);
    ohneZeitraum->mitVeranlagungszeitraum = true;
    gewst.erweiterung.nachbedingungen.push_back(std::move(ohneZeitraum));
    EXPECT_EQ(validate(), 3);
    EXPECT_EQ(log.getTexte(LogLevel::Warn).size(), 2U);
    EXPECT_EQ(gewst.validierung.aufrufe.size(), 1U);
}

TEST_F(Validierung, ANestedRoadBackToAPairBeingCheckedGivesThreeInsteadOfRecursing) {
    PruefPaar kst{voba::unterfallarten::KST, 2015};
    kst.erweiterung.vorbedingungen.push_back(alsUnterfallart(voba::unterfallarten::GEWST));
    gewst.erweiterung.vorbedingungen.push_back(alsUnterfallart(voba::unterfallarten::KST));
    LogCapture const log(kategorie, LogLevel::Warn);
    EXPECT_EQ(validate(), 3);
    EXPECT_EQ(log.getTexte(LogLevel::Warn).size(), 1U);
    EXPECT_EQ(kst.validierung.aufrufe.size(), 0U);
    EXPECT_EQ(gewst.validierung.aufrufe.size(), 0U);

    gewst.erweiterung.vorbedingungen.clear();
    gewst.erweiterung.nachbedingungen.push_back(alsUnterfallart(voba::unterfallarten::GEWST));
    EXPECT_EQ(validate(), 3);
    EXPECT_EQ(gewst.validierung.aufrufe.size(), 1U);
    // Nothing of the road survives it: the same check runs again.
    gewst.erweiterung.nachbedingungen.clear();
    EXPECT_EQ(validate(), 0);
}

TEST_F(Validierung, AnExtensionThatLendsNoValidationServiceGivesThreeAndGetsItsPointerBack) {
    ZaehlendeErweiterung<VobaValidierungsServiceErweiterung> ohneService;
    voba::test::PruefFeldInfoAngebot const feldInfo(voba::unterfallarten::UST, 2015);
    voba::test::Angebot const angebot(&ohneService, voba::unterfallarten::UST, 2015, 2015);
    LogCapture const log(kategorie, LogLevel::Warn);
    EXPECT_EQ(validate(voba::unterfallarten::UST, 2015), 3);
    EXPECT_EQ(ohneService.zurueckGegeben, std::vector<Service*>{nullptr});

    voba::test::PruefFeldInfo keinValidierungsService;
    ohneService.service = &keinValidierungsService;
    EXPECT_EQ(validate(voba::unterfallarten::UST, 2015), 3);
    EXPECT_EQ(ohneService.zurueckGegeben, (std::vector<Service*>{nullptr, &keinValidierungsService}));
    EXPECT_EQ(log.getTexte(LogLevel::Warn).size(), 2U);
}

TEST_F(Validierung, ThePluginsServiceGoesBackBeforeThePostConditionsAndWhenItThrows) {
    PruefPaar kst{voba::unterfallarten::KST, 2015};
    std::size_t zurueckBeiNachbedingung = 99;
    kst.validierung.aktion = [&](PruefErgebnis&) { zurueckBeiNachbedingung = gewst.erweiterung.zurueckGegeben.size(); };
    gewst.erweiterung.nachbedingungen.push_back(alsUnterfallart(voba::unterfallarten::KST));
    validate();
    EXPECT_EQ(zurueckBeiNachbedingung, 1U);

    gewst.validierung.aktion = [](PruefErgebnis& e) {
        e.addFehler(RegelId(5), PruefErgebnisId(77), "vorher");
        throw std::runtime_error("Regel kaputt");
    };
    EXPECT_THROW(validate(), std::runtime_error);
    EXPECT_EQ(gewst.erweiterung.geliehen, 2);
    EXPECT_EQ(gewst.erweiterung.zurueckGegeben.size(), 2U);
    EXPECT_TRUE(ergebnis->hatFehler(RegelId(5), PruefErgebnisId(77)));
    EXPECT_EQ(kst.validierung.aufrufe.size(), 1U);
}

TEST_F(Validierung, TheFormalCheckOfARegistrationTypeCaseRaisesBadCastAfterItsStartLine) {
    PruefFall const anmeldung(voba::unterfallarten::GEWST, 2015, "2181508150", voba::data::STEUERFALL_ANMELDUNG);
    std::unique_ptr<PruefErgebnis> const anmeldungsErgebnis(PruefErgebnisFactory::createPruefErgebnis(*anmeldung));
    gewst.erweiterung.vorbedingungen.push_back(formalePruefung());
    VobaString const leer = anmeldungsErgebnis->getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML);
    LogCapture const log(kategorie, LogLevel::Info);
    EXPECT_THROW(service.validate(*anmeldung, *anmeldungsErgebnis), std::bad_cast);
    EXPECT_EQ(log.getTexte(LogLevel::Info),
              std::vector<VobaString>{"VobaMasterValidierungsService: Formale Prüfung gestartet"_latin9});
    EXPECT_EQ(anmeldungsErgebnis->getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML), leer);
}
