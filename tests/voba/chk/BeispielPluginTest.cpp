#include "PruefFall.h"
#include "support/BeispielPlugin.h"
#include "voba/chk/PruefErgebnisFactory.h"
#include "voba/chk/PruefErgebnisImpl.h"
#include "voba/chk/VobaMasterValidierungsService.h"
#include "voba/common/Formular.h"
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/VobaSteuerFallFactory.h"
#include "voba/data/KennzahlMetaInformation.h"
#include "voba/service/VobaServiceFactory.h"
#include "voba/service/VobaUfaVzDatenService.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using voba::VobaString;
using namespace voba::literals;

[[maybe_unused]] auto* const umgebung = ::testing::AddGlobalTestEnvironment(new voba::test::BeispielPluginUmgebung());

namespace {

// An income-tax declaration 2024 with a good header, checked by the sample
// plug-in through the service factory's validation service.
class BeispielPlugin : public ::testing::Test {
protected:
    BeispielPlugin() {
        voba::test::setzeGutenKopf(*fall);
        setze("0100101", 1, "Erika");
    }
    ~BeispielPlugin() override { voba::data::VobaSteuerFallFactory::getFactory()->releaseSteuerFall(fall); }

    void setze(char const* id, std::uint32_t lfNr, char const* wert, std::uint32_t usb = 0) {
        ASSERT_TRUE(fall->put(FeldSchluessel(usb, id, lfNr, 1), VobaString(wert), false)) << id;
    }
    void setze(char const* id, std::uint32_t lfNr, VobaNumber const& wert, std::uint32_t usb = 0) {
        ASSERT_TRUE(fall->put(FeldSchluessel(usb, id, lfNr, 1), wert, false)) << id;
    }

    int validate() { return voba::service::getMasterValidierungsService()->validate(*fall, *ergebnis); }

    // Finding id, key and text of each entry.
    std::vector<std::pair<std::int32_t, VobaString>> befunde() const {
        std::vector<std::pair<std::int32_t, VobaString>> alle;
        for (auto const& eintrag : dynamic_cast<PruefErgebnisImpl const&>(*ergebnis).getEintraege()) {
            alle.emplace_back(eintrag.pruefErgebnisId.id, eintrag.feldSchluesselListe.at(0).toString() + " " + eintrag.text);
        }
        return alle;
    }

    voba::data::VobaSteuerFallBase* fall = voba::data::VobaSteuerFallFactory::getFactory()->createSteuerFall(
        voba::data::STEUERFALL_ERKLAERUNG,
        SteuerFallId{SteuerId{"2181508150", "", ""}, voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")});
    std::unique_ptr<PruefErgebnis> ergebnis{PruefErgebnisFactory::createPruefErgebnis(*fall)};
};

}  // namespace

TEST_F(BeispielPlugin, AGoodDeclarationPasses) {
    setze("0200201", 1, VobaNumber(4500050, 100), 1);
    setze("0500101", 1, "Max");
    setze("0500601", 1, VobaNumber(3000));
    EXPECT_EQ(validate(), 0);
    EXPECT_TRUE(befunde().empty());
}

TEST_F(BeispielPlugin, AFormatFaultStopsBeforeThePluginsRules) {
    setze("0500401", 1, "13");
    setze("0500601", 2, VobaNumber(12000));  // would break two rules
    EXPECT_EQ(validate(), 1);
    EXPECT_EQ(befunde(), (std::vector<std::pair<std::int32_t, VobaString>>{
                             {9930, "0500401/0.1.1 Der Monat muss zwischen 1 und 12 liegen."}}));
}

TEST_F(BeispielPlugin, ChildcareCostsOfAllChildrenTogetherHaveALimit) {
    setze("0500101", 1, "Max");
    setze("0500601", 1, VobaNumber(6000));
    setze("0500101", 2, "Moritz");
    setze("0500601", 2, VobaNumber(4001));
    EXPECT_EQ(validate(), 2);
    VobaString const text = "Die Kinderbetreuungskosten aller Kinder übersteigen zusammen 10.000 Euro."_latin9;
    EXPECT_EQ(befunde(), (std::vector<std::pair<std::int32_t, VobaString>>{{2001, "0500601/0.1.1 " + text},
                                                                           {2001, "0500601/0.2.1 " + text}}));
}

TEST_F(BeispielPlugin, TwoEmploymentFormsAskForJointAssessment) {
    setze("0200201", 1, VobaNumber(100), 1);
    setze("0200201", 1, VobaNumber(200), 2);
    EXPECT_EQ(validate(), 2);
    EXPECT_TRUE(ergebnis->hatFehler(RegelId(1), PruefErgebnisId(2002)));
    setze("0100201", 1, "X");
    ergebnis.reset(PruefErgebnisFactory::createPruefErgebnis(*fall));
    EXPECT_EQ(validate(), 0);
}

TEST_F(BeispielPlugin, ChildcareCostsAskForTheChildsNameInTheSameForm) {
    setze("0500101", 1, "Max");
    setze("0500601", 2, VobaNumber(100));
    EXPECT_EQ(validate(), 2);
    EXPECT_EQ(befunde(), (std::vector<std::pair<std::int32_t, VobaString>>{
                             {2003, "0500601/0.2.1 Kinderbetreuungskosten verlangen den Namen des Kindes auf derselben "
                                    "Anlage Kind."}}));
}

TEST_F(BeispielPlugin, ADonationAsksForItsRecipientInTheSameRow) {
    for (std::uint32_t zeile : {1U, 2U, 3U}) {
        ASSERT_TRUE(fall->put(FeldSchluessel(0, "0600102", 2, zeile), VobaNumber(50), false));
    }
    ASSERT_TRUE(fall->put(FeldSchluessel(0, "0600101", 2, 1), VobaString("Tierheim"), false));
    ASSERT_TRUE(fall->put(FeldSchluessel(0, "0600101", 2, 3), VobaString("Kinderhilfe"), false));
    ASSERT_TRUE(fall->put(FeldSchluessel(0, "0600101", 1, 1), VobaString("ohne Betrag"), false));
    EXPECT_EQ(validate(), 2);
    EXPECT_EQ(befunde(), (std::vector<std::pair<std::int32_t, VobaString>>{
                             {2005, "0600102/0.2.2 Eine Spende verlangt den Empfänger in derselben Zeile."_latin9}}));
}

TEST_F(BeispielPlugin, TheTaxOfficeMustBeKnownToTheMasterData) {
    fall->setFinanzamt(9999);
    EXPECT_EQ(validate(), 2);
    EXPECT_EQ(befunde(), (std::vector<std::pair<std::int32_t, VobaString>>{
                             {2004, PruefErgebnisImpl::getPlatzhalterSchluessel().toString() +
                                        " Das Finanzamt ist unbekannt."}}));
}

TEST(BeispielPluginFeldInfo, MetadataCarryThePeriodOfEachQuestion) {
    struct Fall {
        char const* beschreibung;
        Veranlagungszeitraum zeitraum;
    };
    Fall const faelle[] = {
        {"the year", Veranlagungszeitraum(2024, "YYYY")},
        {"a month of the year", Veranlagungszeitraum(VobaString("202405"), "YYYYMM")},
        {"the year again", Veranlagungszeitraum(2024, "YYYY")},
    };
    for (Fall const& fall : faelle) {
        std::unique_ptr<voba::service::VobaUfaVzDatenService> const feldInfo(
            voba::service::getUfaVzDatenService(voba::unterfallarten::EST, fall.zeitraum));
        if (feldInfo == nullptr) continue;  // a period that the plug-in does not serve
        voba::data::KennzahlMetaInformation info;
        ASSERT_TRUE(feldInfo->getKennzahlMetaInformationen(FeldSchluessel(0, "0600102", 3, 7), info))
            << fall.beschreibung;
        Veranlagungszeitraum const& erhalten = info.getVeranlagungszeitraum();
        EXPECT_EQ(erhalten.getZeitraumArt(), fall.zeitraum.getZeitraumArt()) << fall.beschreibung;
        EXPECT_EQ(erhalten.getZeitraum(), fall.zeitraum.getZeitraum()) << fall.beschreibung;
        EXPECT_EQ(erhalten.getZeitraumText(), fall.zeitraum.getZeitraumText()) << fall.beschreibung;
        EXPECT_EQ(erhalten.isUndefiniert(), fall.zeitraum.isUndefiniert()) << fall.beschreibung;
        EXPECT_EQ(info.getLfdNrVordruck(), 3U);
        EXPECT_EQ(info.getZeilenindex(), 7U);
        EXPECT_EQ(info.getMaxLaenge(), 8);
    }
}

TEST(BeispielPluginFeldInfo, KnowsExactlyItsTenFieldIds) {
    std::unique_ptr<voba::service::VobaUfaVzDatenService> const feldInfo(
        voba::service::getUfaVzDatenService(voba::unterfallarten::EST, Veranlagungszeitraum(2024, "YYYY")));
    ASSERT_NE(feldInfo, nullptr);
    struct Fall {
        char const* feldkennung;
        char format;  // ' ' for an id the plug-in does not know
    };
    Fall const faelle[] = {
        {"0100101", 'A'}, {"0100201", 'X'}, {"0100401", 'D'}, {"0100601", 'N'}, {"0200201", 'S'},
        {"0500101", 'A'}, {"0500401", 'K'}, {"0500601", 'U'}, {"0600101", 'A'}, {"0600102", 'U'},
        {"0600103", ' '}, {"1600102", ' '}, {"060010", ' '},  {"06001020", ' '}, {"", ' '},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.feldkennung);
        bool const bekannt = fall.format != ' ';
        EXPECT_EQ(feldInfo->existertFeldkennung(fall.feldkennung), bekannt);
        FeldFormat format;
        EXPECT_EQ(feldInfo->getFormat(fall.feldkennung, format), bekannt);
        if (bekannt) {
            EXPECT_EQ(format.getFormat(), fall.format);
        }
        voba::common::Formular formular;
        EXPECT_EQ(feldInfo->getFormularZuFeldkennung(fall.feldkennung, formular), bekannt);
    }
}
