#include "voba/basis/DatenartUnterstuetzung.h"

#include "support/PluginPfade.h"
#include "support/TempHome.h"
#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobautil/LogCapture.h"
#include "vobautil/ObjectLifetimeManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

using namespace voba::literals;
using voba::VobaString;
using voba::test::Angebot;
using voba::test::ZaehlendeErweiterung;

namespace {

// The sample plug-in (loaded for every test of this program) offers the
// field information of ESt 2024; a test offers the validation where it
// needs it, and test extensions for the other kinds of case.
class DatenartUnterstuetzungTest : public ::testing::Test {
protected:
    void SetUp() override {
        ObjectLifetimeManager::instance()->cleanup();
        std::filesystem::create_directory(home.path() / "printxml");
    }

    void installiereBeispielVorlage() const {
        std::filesystem::copy_file(voba::test::getBeispielVorlage(), home.path() / "printxml" / "2024_10.xml");
    }

    std::unique_ptr<Angebot> bieteValidierungAn(Unterfallart const& art, int jahr) {
        return std::make_unique<Angebot>(&validierung, art, jahr, jahr);
    }

    voba::test::TempHome const home;
    ZaehlendeErweiterung<VobaValidierungsServiceErweiterung> validierung;
    Veranlagungszeitraum const jahr2024{2024, "YYYY"};
};

}  // namespace

TEST_F(DatenartUnterstuetzungTest, PairWithBothExtensionsAndAReadableTemplateIsSupported) {
    installiereBeispielVorlage();
    auto const angebot = bieteValidierungAn(voba::unterfallarten::EST, 2024);
    EXPECT_TRUE(voba::istDatenartUnterstuetzt(voba::unterfallarten::EST, jahr2024));
}

TEST_F(DatenartUnterstuetzungTest, EachMissingPartMakesThePairUnsupported) {
    home.schreibe("printxml/2023_10.xml", "<vorlage/>");
    home.schreibe("printxml/2024_20.xml", "<vorlage/>");
    home.schreibe("printxml/2024_30.xml", "<vorlage/>");
    auto const angebot2024 = bieteValidierungAn(voba::unterfallarten::EST, 2024);
    auto const angebotGewSt = bieteValidierungAn(voba::unterfallarten::GEWST, 2024);
    ZaehlendeErweiterung<VobaFeldInfoDatenServiceErweiterung> feldInfo;
    Angebot const feldInfoKSt(&feldInfo, voba::unterfallarten::KST, 2024, 2024);
    struct Fall {
        Unterfallart art;
        Veranlagungszeitraum zeitraum;
        char const* warum;
    };
    std::vector<Fall> const faelle = {
        {voba::unterfallarten::EST, jahr2024, "no template of the pair"},
        {voba::unterfallarten::EST, Veranlagungszeitraum(2023, "YYYY"), "no plug-in for the year"},
        {voba::unterfallarten::GEWST, jahr2024, "validation and template, but no field information"},
        {voba::unterfallarten::KST, jahr2024, "field information and template, but no validation"},
        {Unterfallart("../printxml/2024_10"), jahr2024, "nothing at all"},
    };
    for (auto const& fall : faelle) {
        EXPECT_FALSE(voba::istDatenartUnterstuetzt(fall.art, fall.zeitraum)) << fall.warum;
    }
}

TEST_F(DatenartUnterstuetzungTest, TemplateIsStillReadWhenThePlugInsAlreadyDecline) {
    home.schreibe("printxml/2024_30.xml", "<vorlage/>");
    ASSERT_NE(voba::service::getPrintXMLService(), nullptr);  // its scan is not what this test reads
    LogCapture const log("voba.service.impl.VobaPrintXMLServiceImpl", LogLevel::Info);
    EXPECT_FALSE(voba::istDatenartUnterstuetzt(voba::unterfallarten::KST, jahr2024));
    EXPECT_EQ(log.getTexte(LogLevel::Info),
              (std::vector<VobaString>{
                  "Suche Druckvorlage für Unterfallart: 30 Veranlagungszeitraum: 2024"_latin9,
                  "Druckvorlage für Unterfallart: 30 Veranlagungszeitraum: 2024 gefunden"_latin9,
              }));
}

TEST_F(DatenartUnterstuetzungTest, MissingTemplateShowsInThePrintTemplateLog) {
    auto const angebot = bieteValidierungAn(voba::unterfallarten::EST, 2024);
    LogCapture const log("voba.service.impl.VobaPrintXMLServiceImpl", LogLevel::Info);
    EXPECT_FALSE(voba::istDatenartUnterstuetzt(voba::unterfallarten::EST, jahr2024));
    EXPECT_TRUE(log.enthaelt(
        "Druckvorlage für Unterfallart: 10 Veranlagungszeitraum: 2024 konnte nicht gefunden werden."_latin9));
}
