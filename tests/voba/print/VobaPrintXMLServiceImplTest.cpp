#include "voba/print/VobaPrintXMLServiceImpl.h"

#include "support/Fifo.h"
#include "support/TempHome.h"
#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>
#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

using namespace voba::literals;
using voba::VobaString;
using voba::print::DruckVorlagenInformation;

namespace {

class VobaPrintXMLServiceImplTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(home.path() / "printxml"); }

    void vorlage(std::string const& name, std::string const& inhalt) const { home.schreibe("printxml/" + name, inhalt); }

    voba::test::TempHome const home;
    Veranlagungszeitraum const jahr2009{2009, "YYYY"};
};

// A template head with both versions, filled with blanks to `laenge` bytes.
std::string kopf(std::string const& pv, std::string const& fv, std::size_t laenge = 2048) {
    std::string text = "<druck produktversion=\"" + pv + "\" dateiversion=\"" + fv + "\">";
    if (text.size() < laenge) text.append(laenge - text.size(), ' ');
    return text;
}

struct Erwartet {
    int jahr;
    bool undefiniert;
    int art;
    char const* name;
    char const* pv;
    char const* fv;
};

void pruefe(DruckVorlagenInformation const& info, Erwartet const& erwartet, std::string const& warum) {
    EXPECT_EQ(info.getVeranlagungszeitraum().getJahr(), erwartet.jahr) << warum;
    EXPECT_EQ(info.getVeranlagungszeitraum().isUndefiniert(), erwartet.undefiniert) << warum;
    EXPECT_EQ(info.getUnterfallart().getId(), erwartet.art) << warum;
    EXPECT_EQ(info.getUnterfallart().getName(), erwartet.name) << warum;
    EXPECT_EQ(info.getProduktVersion().toString(), erwartet.pv) << warum;
    EXPECT_EQ(info.getDateiVersion().toString(), erwartet.fv) << warum;
}

// Puts a named pipe in the place of a template once the scan has read the
// template before it: the directory listing named a regular file there.
class PipeNachErsterVorlage : public log4cxx::AppenderSkeleton {
public:
    explicit PipeNachErsterVorlage(std::filesystem::path ziel) : ziel(std::move(ziel)) {}
    void close() override {}
    bool requiresLayout() const override { return false; }

protected:
    void append(log4cxx::spi::LoggingEventPtr const& event, log4cxx::helpers::Pool&) override {
        if (getauscht || event->getMessage().find("Vorlageninfomation gelesen") == std::string::npos) return;
        std::filesystem::remove(ziel);
        voba::test::macheFifo(ziel);
        getauscht = true;
    }

private:
    std::filesystem::path ziel;
    bool getauscht = false;
};

}  // namespace

TEST_F(VobaPrintXMLServiceImplTest, ATemplateReplacedByAPipeDuringTheScanIsSkippedWithoutWaitingForAWriter) {
    vorlage("2009_10.xml", kopf("1", "1"));
    vorlage("2009_11.xml", kopf("2", "2"));
    std::filesystem::path const fifo = home.path() / "printxml/2009_11.xml";
    char const* const kategorie = "voba.service.impl.VobaPrintXMLServiceImpl";
    LogCapture const log(kategorie);
    auto const tausch = std::make_shared<PipeNachErsterVorlage>(fifo);
    log4cxx::LoggerPtr const logger = log4cxx::Logger::getLogger(kategorie);
    logger->addAppender(tausch);
    std::unique_ptr<VobaPrintXMLServiceImpl> service;
    EXPECT_TRUE(voba::test::kehrtOhneGegenstelleZurueck(fifo, [&] { service = std::make_unique<VobaPrintXMLServiceImpl>(); }));
    logger->removeAppender(tausch);

    ASSERT_NE(service, nullptr);
    auto const vorlagen = service->getVorlagenInformation(nullptr, nullptr);
    ASSERT_EQ(vorlagen.size(), 1U);
    EXPECT_EQ(vorlagen.front().getDateiname(), "2009_10.xml");
}

TEST_F(VobaPrintXMLServiceImplTest, RecordsComeFromTheFileNameAndTheVersionsOfItsHead) {
    std::string const langeArt(200, 'k');
    std::string const langerName = "2009_" + langeArt + ".xml";
    struct Fall {
        std::string name;
        std::string inhalt;
        Erwartet erwartet;
    };
    std::vector<Fall> const faelle = {
        {"2009_10.xml", kopf("1.2.3.4", "5.6.7.8"), {2009, false, 10, "10", "1.2.3.4", "5.6.7.8"}},
        {"2009_10.XML", kopf("1", "2"), {2009, false, 10, "10", "1.0.0.0", "2.0.0.0"}},
        {"2009_10.alt.xml", kopf("3", "4"), {2009, false, 10, "10", "3.0.0.0", "4.0.0.0"}},
        {"2009_Bilanz.XML", kopf("1", "1"), {2009, false, -99, "bilanz", "1.0.0.0", "1.0.0.0"}},
        {"2009_\xC4rger.xml", kopf("1", "1"), {2009, false, -99, "\xE4rger", "1.0.0.0", "1.0.0.0"}},
        {"2009_kurz.xml", "<d produktversion=\"7\" dateiversion=\"8\"/>", {2009, false, -99, "kurz", "7.0.0.0", "8.0.0.0"}},
        {"2009_leer.xml", "", {2009, false, -99, "leer", "0.0.0.0", "0.0.0.0"}},
        {"2009_ohne.xml", std::string(4096, 'x'), {2009, false, -99, "ohne", "0.0.0.0", "0.0.0.0"}},
        {"2009_spaet.xml", std::string(1100, ' ') + kopf("9", "9"), {2009, false, -99, "spaet", "0.0.0.0", "0.0.0.0"}},
        {"2009_null.xml", std::string("<d\0", 3) + kopf("9", "9"), {2009, false, -99, "null", "0.0.0.0", "0.0.0.0"}},
        {"2009_zweimal.xml", kopf("1", "1", 10) + kopf("2", "3"), {2009, false, -99, "zweimal", "2.0.0.0", "3.0.0.0"}},
        {"2009_rand.xml",
         kopf("1", "1", 1000) + " produktversion=\"2.0.0.0\"",
         {2009, false, -99, "rand", "1.0.0.0", "1.0.0.0"}},
        {"20091_10.xml", kopf("1", "1"), {0, true, 10, "10", "1.0.0.0", "1.0.0.0"}},
        {"abcd_10.xml", kopf("1", "1"), {0, true, 10, "10", "1.0.0.0", "1.0.0.0"}},
        {"readme.xml", kopf("1", "1"), {0, true, -99, "", "1.0.0.0", "1.0.0.0"}},
        {"2009_10xml", kopf("1", "1"), {0, true, -99, "", "1.0.0.0", "1.0.0.0"}},
        {langerName, kopf("1", "1"), {2009, false, -99, langeArt.c_str(), "1.0.0.0", "1.0.0.0"}},
    };
    for (auto const& fall : faelle) vorlage(fall.name, fall.inhalt);
    for (char const* name : {"2009_10.Xml", "2009_10.xml.bak", "2009_10", "2009_20.txt"}) vorlage(name, kopf("1", "1"));

    VobaPrintXMLServiceImpl const service;
    auto const records = service.getVorlagenInformation(nullptr, nullptr);
    ASSERT_EQ(records.size(), faelle.size());
    for (auto const& fall : faelle) {
        auto const treffer = std::find_if(records.begin(), records.end(), [&](auto const& info) {
            return info.getDateiname() == VobaString(fall.name);
        });
        ASSERT_NE(treffer, records.end()) << fall.name;
        pruefe(*treffer, fall.erwartet, fall.name);
        EXPECT_EQ(std::filesystem::path(std::string(treffer->getPath())),
                  std::filesystem::absolute(home.path() / "printxml"))
            << fall.name;
    }
}

TEST_F(VobaPrintXMLServiceImplTest, RecordsFollowTheSortedListingAndFilterByKindAndPeriod) {
    for (char const* name : {"2010_10.xml", "2009_bilanz.xml", "2009_10.XML", "2009_10.xml", "2009_30.xml"}) {
        vorlage(name, kopf("1", "1"));
    }
    VobaPrintXMLServiceImpl const service;
    auto const namen = [&](Unterfallart const* art, Veranlagungszeitraum const* zeitraum) {
        std::vector<VobaString> ergebnis;
        for (auto const& info : service.getVorlagenInformation(art, zeitraum)) ergebnis.push_back(info.getDateiname());
        return ergebnis;
    };
    using Namen = std::vector<VobaString>;
    Unterfallart const est(10);
    Unterfallart const bilanz("Bilanz");
    Veranlagungszeitraum const jahr2010(2010, "YYYY");
    Veranlagungszeitraum const maerz2009(200903, "YYYYMM");
    EXPECT_EQ(namen(nullptr, nullptr),
              (Namen{"2009_10.XML", "2009_10.xml", "2009_30.xml", "2009_bilanz.xml", "2010_10.xml"}));
    EXPECT_EQ(namen(&est, nullptr), (Namen{"2009_10.XML", "2009_10.xml", "2010_10.xml"}));
    EXPECT_EQ(namen(&bilanz, nullptr), (Namen{"2009_bilanz.xml"}));
    EXPECT_EQ(namen(nullptr, &jahr2009), (Namen{"2009_10.XML", "2009_10.xml", "2009_30.xml", "2009_bilanz.xml"}));
    EXPECT_EQ(namen(&est, &jahr2010), (Namen{"2010_10.xml"}));
    EXPECT_EQ(namen(&est, &maerz2009), Namen{});
    Unterfallart const gewst(20);
    EXPECT_EQ(namen(&gewst, nullptr), Namen{});
}

TEST_F(VobaPrintXMLServiceImplTest, RecordsAreFixedWhenTheServiceIsMade) {
    VobaPrintXMLServiceImpl const service;
    vorlage("2009_10.xml", kopf("1", "1"));
    EXPECT_TRUE(service.getVorlagenInformation(nullptr, nullptr).empty());
}

TEST_F(VobaPrintXMLServiceImplTest, MissingDirectoryGivesNoRecordsAndNoTemplate) {
    std::filesystem::remove(home.path() / "printxml");
    VobaPrintXMLServiceImpl service;
    EXPECT_TRUE(service.getVorlagenInformation(nullptr, nullptr).empty());
    VobaString text = "vorher";
    EXPECT_FALSE(service.getPrintXML(Unterfallart(10), jahr2009, text));
    EXPECT_EQ(text, "vorher");
}

TEST_F(VobaPrintXMLServiceImplTest, HandsOutEveryByteOfTheTemplateOfYearAndKind) {
    std::string const inhalt("<druck produktversion=\"1\">\0\xE4</druck>\n", 36);
    std::string const gross = kopf("1", "2", 3 * 1024 * 1024) + std::string("\0\xFF", 2);
    vorlage("2009_10.xml", inhalt);
    vorlage("2010_10.xml", "falsches Jahr");
    vorlage("2009_30.xml", gross);
    VobaPrintXMLServiceImpl service;
    VobaString text = "vorher";
    EXPECT_TRUE(service.getPrintXML(Unterfallart(10), jahr2009, text));
    EXPECT_EQ(std::string(text), inhalt);
    EXPECT_TRUE(service.getPrintXML(Unterfallart(30), jahr2009, text));
    EXPECT_EQ(std::string(text), gross);
}

TEST_F(VobaPrintXMLServiceImplTest, NoTemplateOfExactlyThatNameLeavesTheTextUntouched) {
    vorlage("2009_10.XML", "grossgeschrieben");
    vorlage("2009_Bilanz.xml", "grossgeschrieben");
    vorlage("2009_20.xml.bak", "Sicherung");
    home.schreibe("geheim.xml", "neben dem Verzeichnis");
    home.schreibe("2009_geheim.xml", "neben dem Verzeichnis");
    std::filesystem::create_directory(home.path() / "printxml" / "2009_50.xml");
    struct Fall {
        Unterfallart art;
        char const* warum;
    };
    std::vector<Fall> const faelle = {
        {Unterfallart(10), "the ending must be .xml"},
        {Unterfallart("Bilanz"), "the kind's name is lower case, the file's is not"},
        {Unterfallart(20), "a backup copy is no template"},
        {Unterfallart(30), "no template at all"},
        {Unterfallart("../../geheim"), "names never leave the directory"},
        {Unterfallart("../geheim"), "names never leave the directory"},
        {Unterfallart(50), "a directory is no template"},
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
    vorlage("2009_bilanz.xml", "<bilanz/>");
    VobaString text;
    EXPECT_TRUE(service.getPrintXML(Unterfallart("Bilanz"), jahr2009, text));
    EXPECT_EQ(text, "<bilanz/>");
}

TEST_F(VobaPrintXMLServiceImplTest, WritesTheScanTheSearchAndItsOutcomeToTheUsersLog) {
    vorlage("2009_10.xml", kopf("1.2", "3.4"));
    vorlage("abcd_Bilanz.xml", "");
    LogCapture const log("voba.service.impl.VobaPrintXMLServiceImpl");
    {
        VobaPrintXMLServiceImpl service;
        VobaString text;
        service.getPrintXML(Unterfallart(10), jahr2009, text);
        service.getPrintXML(Unterfallart(30), jahr2009, text);
    }
    std::vector<VobaString> const erwartet = {
        "VobaPrintXMLServiceImpl: Vorlageninfomation gelesen: ufa=10 vz=2009 pv=1.2.0.0 fv=3.4.0.0",
        "VobaPrintXMLServiceImpl: Vorlageninfomation gelesen: ufa=bilanz vz=0 pv=0.0.0.0 fv=0.0.0.0",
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
                                       "Ende Methode VobaPrintXMLServiceImpl::getPrintXML",
                                       "Beginn Destruktor VobaPrintXMLServiceImpl::~VobaPrintXMLServiceImpl",
                                       "Ende Destruktor VobaPrintXMLServiceImpl::~VobaPrintXMLServiceImpl"}));
}

TEST_F(VobaPrintXMLServiceImplTest, UnreadableDirectoryGivesNoRecordsAndNoTemplate) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
    vorlage("2009_10.xml", kopf("1", "1"));
    std::filesystem::permissions(home.path() / "printxml", std::filesystem::perms::none);
    VobaPrintXMLServiceImpl service;
    VobaString text;
    EXPECT_TRUE(service.getVorlagenInformation(nullptr, nullptr).empty());
    EXPECT_FALSE(service.getPrintXML(Unterfallart(10), jahr2009, text));
    std::filesystem::permissions(home.path() / "printxml", std::filesystem::perms::owner_all);
}
