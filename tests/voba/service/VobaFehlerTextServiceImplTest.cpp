#include "voba/service/impl/VobaFehlerTextServiceImpl.h"

#include "support/ZaehlendeErweiterung.h"
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/service/FehlerTextDatenService.h"
#include "voba/service/VobaServiceFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace voba::literals;
using voba::VobaString;
using voba::service::impl::VobaFehlerTextServiceImpl;

namespace {

// Answers with a fixed text and notes the arguments of the last call.
class TestFehlerTexte : public voba::service::FehlerTextDatenService {
public:
    VobaString getFehlerText(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                             Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) override {
        if (werfen) throw std::runtime_error("plug-in failed");
        regel = regelId.id;
        ergebnis = pruefErgebnisId.id;
        art = unterfallart.getName();
        jahr = zeitraum.getJahr();
        return antwort;
    }

    VobaString antwort = "Text des Plugins";
    bool werfen = false;
    int regel = 0;
    int ergebnis = 0;
    VobaString art;
    int jahr = 0;
};

class AndererService : public Service {};

using TestErweiterung = voba::test::ZaehlendeErweiterung<VobaFTDatenServiceErweiterung>;

class VobaFehlerTextServiceImplTest : public ::testing::Test {
protected:
    Unterfallart const art = voba::unterfallarten::UST;
    Veranlagungszeitraum const zeitraum{2009, "YYYY"};
    TestFehlerTexte fehlerTexte;
    TestErweiterung erweiterung{&fehlerTexte};
    voba::test::Angebot const angebot{&erweiterung, art, 2009, 2009};
    VobaFehlerTextServiceImpl service;
    VobaString text = "vorher";
};

}  // namespace

TEST_F(VobaFehlerTextServiceImplTest, PluginReceivesRuleAndFindingBeforeKindAndPeriod) {
    EXPECT_TRUE(service.getFehlerText(art, zeitraum, RegelId(7), PruefErgebnisId(10061), text));
    EXPECT_EQ(text, "Text des Plugins");
    EXPECT_EQ(fehlerTexte.regel, 7);
    EXPECT_EQ(fehlerTexte.ergebnis, 10061);
    EXPECT_EQ(fehlerTexte.art, "50");
    EXPECT_EQ(fehlerTexte.jahr, 2009);
}

TEST_F(VobaFehlerTextServiceImplTest, EmptyTextFromThePluginEmptiesTheCallersText) {
    fehlerTexte.antwort = "";
    EXPECT_TRUE(service.getFehlerText(art, zeitraum, RegelId(1), PruefErgebnisId(6), text));
    EXPECT_EQ(text, "");
}

TEST_F(VobaFehlerTextServiceImplTest, EachCallBorrowsTheServiceOnceAndGivesItBackOnce) {
    service.getFehlerText(art, zeitraum, RegelId(1), PruefErgebnisId(6), text);
    service.getFehlerText(art, zeitraum, RegelId(1), PruefErgebnisId(6), text);
    EXPECT_EQ(erweiterung.geliehen, 2);
    EXPECT_EQ(erweiterung.zurueckGegeben, (std::vector<Service*>{&fehlerTexte, &fehlerTexte}));
}

TEST_F(VobaFehlerTextServiceImplTest, PairWithoutExtensionLeavesTheTextUntouched) {
    Veranlagungszeitraum const anderesJahr(2010, "YYYY");
    EXPECT_FALSE(service.getFehlerText(art, anderesJahr, RegelId(1), PruefErgebnisId(6), text));
    EXPECT_EQ(text, "vorher");
    EXPECT_EQ(erweiterung.geliehen, 0);
    EXPECT_TRUE(erweiterung.zurueckGegeben.empty());
}

TEST_F(VobaFehlerTextServiceImplTest, ExtensionLendingNoUsableServiceGivesFalseAndGetsItBack) {
    AndererService anderer;
    for (Service* geliehen : {static_cast<Service*>(nullptr), static_cast<Service*>(&anderer)}) {
        erweiterung.service = geliehen;
        erweiterung.zurueckGegeben.clear();
        EXPECT_FALSE(service.getFehlerText(art, zeitraum, RegelId(1), PruefErgebnisId(6), text));
        EXPECT_EQ(text, "vorher");
        EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{geliehen});
    }
}

TEST_F(VobaFehlerTextServiceImplTest, ServiceIsGivenBackWhenThePluginThrows) {
    fehlerTexte.werfen = true;
    EXPECT_THROW(service.getFehlerText(art, zeitraum, RegelId(1), PruefErgebnisId(6), text), std::runtime_error);
    EXPECT_EQ(text, "vorher");
    EXPECT_EQ(erweiterung.zurueckGegeben, std::vector<Service*>{&fehlerTexte});
}

TEST(VobaFehlerTextService, SamplePluginWordsTheFindingsOfIncomeTax2024) {
    auto* service = voba::service::getFehlerTextDatenService();
    ASSERT_NE(service, nullptr);
    Veranlagungszeitraum const jahr2024(2024, "YYYY");
    VobaString text;
    EXPECT_TRUE(service->getFehlerText(voba::unterfallarten::EST, jahr2024, RegelId(1), PruefErgebnisId(10061), text));
    EXPECT_EQ(text, "Das Feld ist in der Einkommensteuererklärung 2024 nicht vorgesehen."_latin9);
    EXPECT_TRUE(service->getFehlerText(voba::unterfallarten::EST, jahr2024, RegelId(1), PruefErgebnisId(424242), text));
    EXPECT_EQ(text, "");

    text = "vorher";
    Veranlagungszeitraum const jahr2023(2023, "YYYY");
    EXPECT_FALSE(service->getFehlerText(voba::unterfallarten::EST, jahr2023, RegelId(1), PruefErgebnisId(6), text));
    EXPECT_EQ(text, "vorher");
}
