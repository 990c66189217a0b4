#include "voba/print/VobaPrintXMLServiceImpl.h"

#include "support/TempHome.h"
#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace voba::literals;
using voba::VobaString;

namespace {

class VobaPrintXMLServiceImplTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(home.path() / "printxml"); }

    voba::test::TempHome const home;
    Veranlagungszeitraum const jahr2009{2009, "YYYY"};
};

}  // namespace

TEST_F(VobaPrintXMLServiceImplTest, HandsOutEveryByteOfTheTemplateOfYearAndKind) {
    std::string const inhalt("<druck produktversion=\"1\">\0\xE4</druck>\n", 36);
    home.schreibe("printxml/2009_10.xml", inhalt);
    home.schreibe("printxml/2010_10.xml", "falsches Jahr");
    VobaPrintXMLServiceImpl service;
    VobaString text = "vorher";
    EXPECT_TRUE(service.getPrintXML(Unterfallart(10), jahr2009, text));
    EXPECT_EQ(std::string(text), inhalt);
}

TEST_F(VobaPrintXMLServiceImplTest, NoTemplateOfExactlyThatNameLeavesTheTextUntouched) {
    home.schreibe("printxml/2009_10.XML", "grossgeschrieben");
    home.schreibe("printxml/2009_bilanz.xml.bak", "Sicherung");
    home.schreibe("geheim.xml", "neben dem Verzeichnis");
    std::filesystem::create_directory(home.path() / "printxml" / "2009_20.xml");
    struct Fall {
        Unterfallart art;
        char const* warum;
    };
    std::vector<Fall> const faelle = {
        {Unterfallart(10), "the ending must be .xml"},
        {Unterfallart("Bilanz"), "only the exact name counts"},
        {Unterfallart(30), "no template at all"},
        {Unterfallart("../../geheim"), "names never leave the directory"},
        {Unterfallart(20), "a directory is no template"},
    };
    VobaPrintXMLServiceImpl service;
    for (auto const& fall : faelle) {
        VobaString text = "vorher";
        EXPECT_FALSE(service.getPrintXML(fall.art, jahr2009, text)) << fall.warum;
        EXPECT_EQ(text, "vorher") << fall.warum;
    }
}

TEST_F(VobaPrintXMLServiceImplTest, TemplatesAddedAfterConstructionAreFound) {
    VobaPrintXMLServiceImpl service;
    home.schreibe("printxml/2009_bilanz.xml", "<bilanz/>");
    VobaString text;
    EXPECT_TRUE(service.getPrintXML(Unterfallart("Bilanz"), jahr2009, text));
    EXPECT_EQ(text, "<bilanz/>");
}

TEST_F(VobaPrintXMLServiceImplTest, WritesTheSearchAndItsOutcomeToTheUsersLog) {
    home.schreibe("printxml/2009_10.xml", "<est/>");
    LogCapture const log("voba.service.impl.VobaPrintXMLServiceImpl");
    VobaPrintXMLServiceImpl service;
    VobaString text;
    service.getPrintXML(Unterfallart(10), jahr2009, text);
    service.getPrintXML(Unterfallart(30), jahr2009, text);
    std::vector<VobaString> const erwartet = {
        "Suche Druckvorlage für Unterfallart: 10 Veranlagungszeitraum: 2009"_latin9,
        "Druckvorlage für Unterfallart: 10 Veranlagungszeitraum: 2009 gefunden"_latin9,
        "Suche Druckvorlage für Unterfallart: 30 Veranlagungszeitraum: 2009"_latin9,
        "Druckvorlage für Unterfallart: 30 Veranlagungszeitraum: 2009 konnte nicht gefunden werden."_latin9,
    };
    EXPECT_EQ(log.getTexte(LogLevel::Info), erwartet);
    EXPECT_EQ(log.getTexte(LogLevel::Debug),
              (std::vector<VobaString>{"Beginn Konstruktor VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl",
                                       "Ende Konstruktor VobaPrintXMLServiceImpl::VobaPrintXMLServiceImpl",
                                       "Beginn Methode VobaPrintXMLServiceImpl::getPrintXML",
                                       "Ende Methode VobaPrintXMLServiceImpl::getPrintXML",
                                       "Beginn Methode VobaPrintXMLServiceImpl::getPrintXML",
                                       "Ende Methode VobaPrintXMLServiceImpl::getPrintXML"}));
}
