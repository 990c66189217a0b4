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
