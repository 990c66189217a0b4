#include "voba/data/KennzahlMetaInformation.h"

#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using voba::VobaString;
using voba::data::KennzahlMetaInformation;
using voba::data::voba_eingef_kennzahl_t;

namespace {

constexpr char const* kategorie = "voba.data.common.KennzahlMetaInformation";

}  // namespace

TEST(KennzahlMetaInformation, DefaultRecordIsEmptyWithKindNotset) {
    KennzahlMetaInformation const info;
    EXPECT_EQ(info.getUnterfallart().getId(), -99);
    EXPECT_EQ(info.getUnterfallart().getName(), "notset");
    EXPECT_TRUE(info.getUnterfallart() == Unterfallart("notset"));
    for (VobaString const* text : {&info.getFeldName(), &info.getSonderDruck(), &info.getSachbereich(),
                                   &info.getUntersachbereich(), &info.getKennzahl(), &info.getVordruckName()}) {
        EXPECT_EQ(*text, "");
    }
    EXPECT_EQ(info.getFormat().getFormat(), ' ');
    EXPECT_EQ(info.getFormat().getFormatTyp(), 0);
    EXPECT_EQ(info.getLfdNrVordruck(), 0U);
    EXPECT_EQ(info.getMaxLaenge(), 0);
    EXPECT_EQ(info.getMaxMZI(), 0U);
    EXPECT_EQ(info.getEingefKZ(), voba_eingef_kennzahl_t {0});
    EXPECT_EQ(info.getZeilenindex(), 0U);
    EXPECT_FALSE(info.getHatFuehrende0());
    EXPECT_FALSE(info.hatKennzahl());
}

TEST(KennzahlMetaInformation, FullConstructorTakesNineFieldsInItsOrder) {
    KennzahlMetaInformation const info(Unterfallart(10), Veranlagungszeitraum(2009, "YYYY"), "0100013", 2, 3,
                                       FeldFormat('P'), 4, "ESt1A", 12);
    EXPECT_EQ(info.getUnterfallart().getId(), 10);
    EXPECT_EQ(info.getVeranlagungszeitraum().getJahr(), 2009);
    EXPECT_EQ(info.getFeldName(), "0100013");
    EXPECT_EQ(info.getLfdNrVordruck(), 2U);
    EXPECT_EQ(info.getZeilenindex(), 3U);
    EXPECT_EQ(info.getFormat().getFormat(), 'P');
    EXPECT_EQ(info.getMaxMZI(), 4U);
    EXPECT_EQ(info.getVordruckName(), "ESt1A");
    EXPECT_EQ(info.getMaxLaenge(), 12);
    EXPECT_EQ(info.getSonderDruck(), "");
    EXPECT_EQ(info.getSachbereich(), "");
    EXPECT_EQ(info.getUntersachbereich(), "");
    EXPECT_EQ(info.getKennzahl(), "");
    EXPECT_EQ(info.getEingefKZ(), voba_eingef_kennzahl_t {0});
    EXPECT_FALSE(info.getHatFuehrende0());
    EXPECT_FALSE(info.hatKennzahl());
}

TEST(KennzahlMetaInformation, EachSetterReplacesItsFieldAndTracesUnderItsName) {
    struct Fall {
        char const* trace;
        std::function<void(KennzahlMetaInformation&)> setzen;
        std::function<bool(KennzahlMetaInformation const&)> gesetzt;
    };
    std::vector<Fall> const faelle = {
        {"setVordruckName", [](auto& i) { i.setVordruckName("KAP"); },
         [](auto const& i) { return i.getVordruckName() == "KAP"; }},
        {"setZeilenindex", [](auto& i) { i.setZeilenindex(7); }, [](auto const& i) { return i.getZeilenindex() == 7; }},
        {"setMZI", [](auto& i) { i.setMaxMZI(9); }, [](auto const& i) { return i.getMaxMZI() == 9; }},
        {"setEingefKZ", [](auto& i) { i.setEingefKZ(voba_eingef_kennzahl_t {1}); },
         [](auto const& i) { return i.getEingefKZ() == voba_eingef_kennzahl_t {1}; }},
        {"setMaxLaenge", [](auto& i) { i.setMaxLaenge(35); }, [](auto const& i) { return i.getMaxLaenge() == 35; }},
        {"setSonderDruck", [](auto& i) { i.setSonderDruck("S"); },
         [](auto const& i) { return i.getSonderDruck() == "S"; }},
        {"setHatFuehrende0", [](auto& i) { i.setHatFuehrende0(true); },
         [](auto const& i) { return i.getHatFuehrende0(); }},
        {"setFormat", [](auto& i) { i.setFormat(FeldFormat('K')); },
         [](auto const& i) { return i.getFormat().getFormat() == 'K' && i.getFormat().getFormatTyp() == 1; }},
        {"setKennzahl", [](auto& i) { i.setKennzahl("12"); },
         [](auto const& i) { return i.getKennzahl() == "12" && i.hatKennzahl(); }},
        {"setUntersachbereich", [](auto& i) { i.setUntersachbereich("U"); },
         [](auto const& i) { return i.getUntersachbereich() == "U"; }},
        {"setSachbereich", [](auto& i) { i.setSachbereich("B"); },
         [](auto const& i) { return i.getSachbereich() == "B"; }},
        {"setLfdNrVordruck", [](auto& i) { i.setLfdNrVordruck(4); },
         [](auto const& i) { return i.getLfdNrVordruck() == 4; }},
        {"setFeldName", [](auto& i) { i.setFeldName("0100013"); },
         [](auto const& i) { return i.getFeldName() == "0100013"; }},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.trace);
        KennzahlMetaInformation info;
        LogCapture const capture(kategorie);
        fall.setzen(info);
        EXPECT_TRUE(fall.gesetzt(info));
        std::string const methode = std::string("KennzahlMetaInformation::") + fall.trace;
        EXPECT_EQ(capture.getTexte(LogLevel::Debug),
                  (std::vector<VobaString> {"Beginn Methode " + methode, "Ende Methode " + methode}));
    }
}

TEST(KennzahlMetaInformation, SetVeranlagungszeitraumTracesNothing) {
    KennzahlMetaInformation info;
    LogCapture const capture(kategorie);
    info.setVeranlagungszeitraum(Veranlagungszeitraum(2011, "YYYY"));
    EXPECT_EQ(info.getVeranlagungszeitraum().getJahr(), 2011);
    EXPECT_TRUE(capture.getZeilen().empty());
}

TEST(KennzahlMetaInformation, SettersDoNotTraceWhenDebugIsOff) {
    KennzahlMetaInformation info;
    LogCapture const capture(kategorie, LogLevel::Info);
    info.setFeldName("0100013");
    info.setMaxMZI(3);
    EXPECT_TRUE(capture.getZeilen().empty());
    EXPECT_EQ(info.getMaxMZI(), 3U);
}

TEST(KennzahlMetaInformation, EmptyKennzahlClearsTheFlag) {
    KennzahlMetaInformation info;
    info.setKennzahl("77");
    EXPECT_TRUE(info.hatKennzahl());
    info.setKennzahl("");
    EXPECT_FALSE(info.hatKennzahl());
    EXPECT_EQ(info.getKennzahl(), "");
}

TEST(KennzahlMetaInformation, MaxLaengeZeroIsStoredAsZero) {
    KennzahlMetaInformation info;
    info.setMaxLaenge(35);
    info.setMaxLaenge(0);
    EXPECT_EQ(info.getMaxLaenge(), 0);
}

TEST(KennzahlMetaInformation, ConstructorsAccessorsAndDestructorTraceNothing) {
    LogCapture const capture(kategorie);
    {
        KennzahlMetaInformation const leer;
        KennzahlMetaInformation const voll(Unterfallart(10), Veranlagungszeitraum(2009, "YYYY"), "0100013", 1, 1,
                                           FeldFormat('N'), 1, "ESt1A", 10);
        for (KennzahlMetaInformation const* info : {&leer, &voll}) {
            (void)info->getUnterfallart();
            (void)info->getVeranlagungszeitraum();
            (void)info->getFeldName();
            (void)info->getLfdNrVordruck();
            (void)info->getMaxLaenge();
            (void)info->getSonderDruck();
            (void)info->getMaxMZI();
            (void)info->getEingefKZ();
            (void)info->getSachbereich();
            (void)info->getUntersachbereich();
            (void)info->getKennzahl();
            (void)info->getZeilenindex();
            (void)info->getVordruckName();
            (void)info->getHatFuehrende0();
            (void)info->hatKennzahl();
            (void)info->getFormat();
        }
    }
    EXPECT_TRUE(capture.getZeilen().empty());
}

namespace {

KennzahlMetaInformation gefuellt(char const* art, char const* feldName, char const* sachbereich, int jahr) {
    KennzahlMetaInformation info(Unterfallart(art), Veranlagungszeitraum(jahr, "YYYY"), feldName, 2, 3,
                                 FeldFormat('N'), 4, "Spenden", 12);
    info.setSonderDruck("S1");
    info.setSachbereich(sachbereich);
    info.setUntersachbereich("Unterbereich");
    info.setKennzahl("110");
    info.setHatFuehrende0(true);
    info.setEingefKZ(voba_eingef_kennzahl_t {1});
    return info;
}

void erwarteGleich(KennzahlMetaInformation const& ist, KennzahlMetaInformation const& soll) {
    EXPECT_EQ(ist.getUnterfallart().getId(), soll.getUnterfallart().getId());
    EXPECT_EQ(ist.getUnterfallart().getName(), soll.getUnterfallart().getName());
    EXPECT_EQ(ist.getVeranlagungszeitraum().getZeitraumText(), soll.getVeranlagungszeitraum().getZeitraumText());
    EXPECT_EQ(ist.getVeranlagungszeitraum().getJahr(), soll.getVeranlagungszeitraum().getJahr());
    EXPECT_EQ(ist.getVeranlagungszeitraum().isUndefiniert(), soll.getVeranlagungszeitraum().isUndefiniert());
    EXPECT_EQ(ist.getFeldName(), soll.getFeldName());
    EXPECT_EQ(ist.getLfdNrVordruck(), soll.getLfdNrVordruck());
    EXPECT_EQ(ist.getMaxLaenge(), soll.getMaxLaenge());
    EXPECT_EQ(ist.getSonderDruck(), soll.getSonderDruck());
    EXPECT_EQ(ist.getMaxMZI(), soll.getMaxMZI());
    EXPECT_EQ(ist.getEingefKZ(), soll.getEingefKZ());
    EXPECT_EQ(ist.getSachbereich(), soll.getSachbereich());
    EXPECT_EQ(ist.getUntersachbereich(), soll.getUntersachbereich());
    EXPECT_EQ(ist.getKennzahl(), soll.getKennzahl());
    EXPECT_EQ(ist.getZeilenindex(), soll.getZeilenindex());
    EXPECT_EQ(ist.getVordruckName(), soll.getVordruckName());
    EXPECT_EQ(ist.getHatFuehrende0(), soll.getHatFuehrende0());
    EXPECT_EQ(ist.hatKennzahl(), soll.hatKennzahl());
    EXPECT_EQ(ist.getFormat().getFormat(), soll.getFormat().getFormat());
}

}  // namespace

// The formal check resets a record by assigning a default one and the
// plug-in fills it by assigning its own; either way every member must end
// up as the source's, whatever the target held.
TEST(KennzahlMetaInformation, AssignmentCopiesEveryMemberWhateverTheTargetHolds) {
    struct Fall {
        char const* name;
        KennzahlMetaInformation ziel;
        KennzahlMetaInformation quelle;
    };
    KennzahlMetaInformation const leer;
    KennzahlMetaInformation const voll = gefuellt("est", "0600101", "Spenden und Mitgliedsbeitraege", 2024);
    std::vector<Fall> const faelle = {
        {"filled onto default", leer, voll},
        {"default onto filled", voll, leer},
        {"equal onto equal", voll, voll},
        {"kind of the same number, other name",
         gefuellt("notset", "0600101", "Spenden und Mitgliedsbeitraege", 2024), voll},
        {"texts of the same length, other letters", gefuellt("ust", "0600102", "Spenden und Mitgliedsbeitraegx", 2023),
         voll},
        {"longer texts onto shorter", gefuellt("est", "01", "S", 2024), voll},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.name);
        KennzahlMetaInformation ziel = fall.ziel;
        LogCapture const capture(kategorie);
        ziel = fall.quelle;
        erwarteGleich(ziel, fall.quelle);
        EXPECT_TRUE(capture.getZeilen().empty());
    }
}
