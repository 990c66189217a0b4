#include "voba/basis/DatensatzConverter.h"

#include "support/CPuffer.h"
#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>
#include <string>
#include <vector>

using namespace voba::literals;
using namespace vobabasis;

namespace {

// A record of the given length: a version field "0098" at offset 1 and a
// pattern of letters elsewhere, so that shifted characters are noticed.
std::string satz(std::size_t laenge) {
    std::string text;
    for (std::size_t i = 0; i < laenge; ++i) text.push_back(static_cast<char>('a' + i % 26));
    if (laenge >= 5) text.replace(1, 4, "0098");
    return text;
}

std::string erwartetNachEinfuegen(std::string alt, std::size_t stelle, std::size_t anzahl) {
    alt.insert(stelle, anzahl, ' ');
    alt.replace(1, 4, "0005");
    return alt;
}

int d98(std::string text, char** ergebnis) {
    return convertD98toD07(reinterpret_cast<QuelsoDatensatzD98*>(text.data()),
                           reinterpret_cast<QuelsoDatensatzD07**>(ergebnis));
}

int v98(std::string text, char** ergebnis) {
    return convertV98toV07(reinterpret_cast<QuelsoDatensatzV98*>(text.data()),
                           reinterpret_cast<QuelsoDatensatzV07**>(ergebnis));
}

// NDS-D: the head of 127 characters with version "0006" at offset 7.
std::string ndsdKopf() {
    std::string kopf(127, 'K');
    kopf.replace(0, 7, "NDSDKPF");
    kopf.replace(7, 4, "0006");
    return kopf;
}

std::string dreistellig(std::size_t wert) {
    std::string text = std::to_string(wert);
    return std::string(3 - text.size(), '0') + text;
}

// One entry in the old layout and in the new one.
struct Eintrag {
    std::string alt;
    std::string neu;
};

Eintrag ndsdEintrag(std::string const& feld1, std::string const& feld2) {
    std::string const vorn = "ABCDEFGHIJKLMNO";
    std::string const mitte1 = "xyz";
    std::string const mitte2 = "123456789012";
    std::string const l1 = dreistellig(feld1.size());
    std::string const l2 = dreistellig(feld2.size());
    return {vorn + l1 + feld1 + mitte1 + mitte2 + l2 + feld2, vorn + l1 + feld1 + mitte1 + "00" + mitte2 + l2 + feld2};
}

std::string neuerKopf() {
    std::string kopf = ndsdKopf();
    kopf.replace(7, 4, "0007");
    return kopf;
}

char* const UNBERUEHRT = reinterpret_cast<char*>(0x1);

}  // namespace

TEST(DatensatzConverter, DataPartGainsTwentyBlanksAndNewVersion) {
    for (std::size_t const laenge : {69U, 70U, 200U, 5000U}) {
        std::string const alt = satz(laenge);
        char* ergebnis = nullptr;
        ASSERT_EQ(d98(alt, &ergebnis), 1) << laenge;
        voba::test::CPuffer<char> const puffer(ergebnis);
        std::string const neu(ergebnis);
        EXPECT_EQ(neu.size(), laenge + 20);
        EXPECT_EQ(neu, erwartetNachEinfuegen(alt, 55, 20));
        EXPECT_EQ(neu.substr(55, 20), std::string(20, ' '));
    }
}

TEST(DatensatzConverter, HeaderPartGainsFiftyBlanksInBufferOf2718Bytes) {
    for (std::size_t const laenge : {615U, 1000U, 2667U}) {
        std::string const alt = satz(laenge);
        char* ergebnis = nullptr;
        ASSERT_EQ(v98(alt, &ergebnis), 1) << laenge;
        voba::test::CPuffer<char> const puffer(ergebnis);
        EXPECT_GE(malloc_usable_size(ergebnis), 2718U);
        std::string const neu(ergebnis);
        EXPECT_EQ(neu.size(), laenge + 50);
        EXPECT_EQ(neu, erwartetNachEinfuegen(alt, 565, 50));
    }
}

TEST(DatensatzConverter, RecordPartsOfWrongLengthAreRefused) {
    struct Fall {
        bool kopf;
        std::size_t laenge;
        char const* zeile;
    };
    Fall const faelle[] {
        {false, 68, "convertD98toD07 Eingabegrösse zu klein: 68 statt mindestens 69"_latin9},
        {false, 0, "convertD98toD07 Eingabegrösse zu klein: 0 statt mindestens 69"_latin9},
        {true, 614, "convertV98toV07 Eingabegrösse zu klein: 614 statt 2667"_latin9},
        {true, 3, "convertV98toV07 Eingabegrösse zu klein: 3 statt 2667"_latin9},
        {true, 2668, "convertV98toV07 Eingabedaten zu gross: 2668 statt 2667"},
        {true, 10000, "convertV98toV07 Eingabedaten zu gross: 10000 statt 2667"},
    };
    for (Fall const& fall : faelle) {
        LogCapture capture("vobabasis.DatensatzConverter");
        char* ergebnis = UNBERUEHRT;
        int const ergebnisCode = fall.kopf ? v98(satz(fall.laenge), &ergebnis) : d98(satz(fall.laenge), &ergebnis);
        EXPECT_EQ(ergebnisCode, 0);
        EXPECT_EQ(ergebnis, UNBERUEHRT);
        EXPECT_EQ(capture.getTexte(LogLevel::Error), std::vector<voba::VobaString> {fall.zeile}) << fall.laenge;
    }
}

TEST(DatensatzConverter, SuccessIsReportedInTheLog) {
    LogCapture capture("vobabasis.DatensatzConverter");
    char* ergebnis = nullptr;
    ASSERT_EQ(v98(satz(615), &ergebnis), 1);
    voba::test::CPuffer<char> const puffer(ergebnis);
    char const* const groesse = "convertV98toV07 Eingabegrösse: 615"_latin9;
    std::vector<voba::VobaString> const erwartet {
        "Beginn Methode convertV98toV07",
        groesse,
        "convertV98toV07 Ergebnis in Ausgabeparameter kopieren",
        "Converted QuelsoDatensatzV98 to QuelsoDatensatzV07! Old Length=615 New Length=665",
        "Ende Methode convertV98toV07",
    };
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}

TEST(DatensatzConverter, NullArgumentsAreRefused) {
    std::string text = satz(700);
    char* ergebnis = UNBERUEHRT;
    EXPECT_EQ(convertD98toD07(nullptr, reinterpret_cast<QuelsoDatensatzD07**>(&ergebnis)), 0);
    EXPECT_EQ(convertV98toV07(nullptr, reinterpret_cast<QuelsoDatensatzV07**>(&ergebnis)), 0);
    EXPECT_EQ(convertNDSD0006toNDSD0007(nullptr, &ergebnis), 0);
    EXPECT_EQ(ergebnis, UNBERUEHRT);
    EXPECT_EQ(convertD98toD07(reinterpret_cast<QuelsoDatensatzD98*>(text.data()), nullptr), 0);
    EXPECT_EQ(convertV98toV07(reinterpret_cast<QuelsoDatensatzV98*>(text.data()), nullptr), 0);
    EXPECT_EQ(convertNDSD0006toNDSD0007(text.data(), nullptr), 0);
}

TEST(DatensatzConverter, NdsdEntriesGainTwoZeros) {
    Eintrag const eins = ndsdEintrag("A", "");
    Eintrag const leer = ndsdEintrag("", "");
    Eintrag const lang = ndsdEintrag(std::string(120, 'v'), std::string(999, 'w'));
    Eintrag const kurz = ndsdEintrag("12", "345");
    struct Fall {
        char const* name;
        std::string alt;
        std::string neu;
    };
    std::vector<Fall> const faelle {
        {"head only", ndsdKopf(), neuerKopf()},
        {"11 characters", ndsdKopf().substr(0, 11), neuerKopf().substr(0, 11)},
        {"10 characters, version cut", ndsdKopf().substr(0, 10), neuerKopf().substr(0, 11)},
        {"7 characters, no version", ndsdKopf().substr(0, 7), neuerKopf().substr(0, 11)},
        {"head and 36 characters", ndsdKopf() + leer.alt, neuerKopf() + leer.alt},
        {"one entry of 37", ndsdKopf() + eins.alt, neuerKopf() + eins.neu},
        {"two entries", ndsdKopf() + kurz.alt + lang.alt, neuerKopf() + kurz.neu + lang.neu},
        {"entry and short rest", ndsdKopf() + kurz.alt + "REST", neuerKopf() + kurz.neu + "REST"},
        {"three entries", ndsdKopf() + eins.alt + kurz.alt + eins.alt, neuerKopf() + eins.neu + kurz.neu + eins.neu},
    };
    for (Fall const& fall : faelle) {
        std::string eingabe = fall.alt;
        char* ergebnis = nullptr;
        ASSERT_EQ(convertNDSD0006toNDSD0007(eingabe.data(), &ergebnis), 1) << fall.name;
        voba::test::CPuffer<char> const puffer(ergebnis);
        EXPECT_EQ(std::string(ergebnis), fall.neu) << fall.name;
        EXPECT_EQ(eingabe, fall.alt) << fall.name;
    }
    EXPECT_EQ((ndsdKopf() + eins.alt).size(), 164U);
    EXPECT_EQ((ndsdKopf() + leer.alt).size(), 163U);
}

TEST(DatensatzConverter, NdsdVersionIsReplacedWhateverItHeld) {
    std::string eingabe = ndsdKopf();
    eingabe.replace(7, 4, "XY99");
    char* ergebnis = nullptr;
    ASSERT_EQ(convertNDSD0006toNDSD0007(eingabe.data(), &ergebnis), 1);
    voba::test::CPuffer<char> const puffer(ergebnis);
    EXPECT_EQ(std::string(ergebnis), neuerKopf());
}

TEST(DatensatzConverter, NdsdWithBadLengthFieldIsRefused) {
    Eintrag const gut = ndsdEintrag("12", "345");
    auto mitFeld = [&](std::size_t stelle, std::string const& feld) {
        std::string text = ndsdKopf() + gut.alt + gut.alt;
        text.replace(stelle, 3, feld);
        return text;
    };
    std::size_t const zweiter = 127 + gut.alt.size();
    struct Fall {
        char const* name;
        std::string text;
    };
    std::vector<Fall> const faelle {
        {"L1 with a letter", mitFeld(127 + 15, "0a2")},
        {"L1 with blanks", mitFeld(127 + 15, "  2")},
        {"L1 with a tab", mitFeld(127 + 15, "\t02")},
        {"L1 negative", mitFeld(127 + 15, "-01")},
        {"L1 negative after a blank", mitFeld(127 + 15, " -1")},
        {"L1 past the end", mitFeld(zweiter + 15, "900")},
        {"L2 with a sign", mitFeld(127 + 35, "+03")},
        {"L2 of blanks", mitFeld(127 + 35, "   ")},
        {"L2 negative", mitFeld(zweiter + 35, "-99")},
        {"L2 past the end", mitFeld(zweiter + 35, "004")},
        {"6 characters", ndsdKopf().substr(0, 6)},
        {"empty", ""},
    };
    for (Fall const& fall : faelle) {
        LogCapture capture("vobabasis.DatensatzConverter");
        std::string eingabe = fall.text;
        char* ergebnis = UNBERUEHRT;
        EXPECT_EQ(convertNDSD0006toNDSD0007(eingabe.data(), &ergebnis), 0) << fall.name;
        EXPECT_EQ(ergebnis, UNBERUEHRT) << fall.name;
        EXPECT_EQ(capture.getTexte(LogLevel::Error).size(), 1U) << fall.name;
    }
}

TEST(DatensatzConverter, NdsdRefusalNamesTheEntry) {
    LogCapture capture("vobabasis.DatensatzConverter");
    std::string eingabe = ndsdKopf() + ndsdEintrag("A", "").alt;
    eingabe.replace(127 + 15, 3, "xx1");
    char* ergebnis = UNBERUEHRT;
    EXPECT_EQ(convertNDSD0006toNDSD0007(eingabe.data(), &ergebnis), 0);
    EXPECT_EQ(capture.getTexte(LogLevel::Error),
              std::vector<voba::VobaString> {
                  "convertNDSD0006toNDSD0007 fehlerhaftes Laengenfeld im Eintrag ab Position 127"});
}

TEST(DatensatzConverter, EachConverterReportsItsSuccessAndHandsOutABufferLargeEnough) {
    struct Fall {
        char const* name;
        std::function<int(std::string&, char**)> umwandeln;
        std::string alt;
        std::size_t neueLaenge;
        std::size_t puffer;  // bytes the buffer holds at least
        std::vector<voba::VobaString> spur;
    };
    auto const ndsd = [](std::string& text, char** ergebnis) {
        return convertNDSD0006toNDSD0007(text.data(), ergebnis);
    };
    auto const daten = [](std::string& text, char** ergebnis) { return d98(text, ergebnis); };
    std::vector<Fall> const faelle {
        {"NDS-D", ndsd, ndsdKopf() + ndsdEintrag("A", "").alt, 166, 168,
         {"Beginn Methode convertNDSD0006toNDSD0007",
          "Converted NDS-D 0006 to NDS-D 0007! Old Length=164 New Length=166",
          "Ende Methode convertNDSD0006toNDSD0007"}},
        {"NDS-D head only", ndsd, ndsdKopf(), 127, 129,
         {"Beginn Methode convertNDSD0006toNDSD0007",
          "Converted NDS-D 0006 to NDS-D 0007! Old Length=127 New Length=127",
          "Ende Methode convertNDSD0006toNDSD0007"}},
        {"data part", daten, satz(69), 89, 90,
         {"Beginn Methode convertD98toD07",
          "Converted QuelsoDatensatzD98 to QuelsoDatensatzD07! Old Length=69 New Length=89",
          "Ende Methode convertD98toD07"}},
    };
    for (Fall const& fall : faelle) {
        LogCapture capture("vobabasis.DatensatzConverter");
        std::string eingabe = fall.alt;
        char* ergebnis = nullptr;
        ASSERT_EQ(fall.umwandeln(eingabe, &ergebnis), 1) << fall.name;
        voba::test::CPuffer<char> const puffer(ergebnis);
        EXPECT_EQ(std::string(ergebnis).size(), fall.neueLaenge) << fall.name;
        EXPECT_GE(malloc_usable_size(ergebnis), fall.puffer) << fall.name;
        EXPECT_EQ(capture.getTexte(LogLevel::Debug), fall.spur) << fall.name;
        EXPECT_TRUE(capture.getTexte(LogLevel::Error).empty()) << fall.name;
    }
}

TEST(DatensatzConverter, NothingIsLoggedWhenTheLevelsAreOff) {
    LogCapture capture("vobabasis.DatensatzConverter", LogLevel::Off);
    char* ergebnis = nullptr;
    ASSERT_EQ(v98(satz(700), &ergebnis), 1);
    voba::test::CPuffer<char> const puffer(ergebnis);
    ergebnis = UNBERUEHRT;
    EXPECT_EQ(d98(satz(10), &ergebnis), 0);
    EXPECT_EQ(ergebnis, UNBERUEHRT);
    EXPECT_TRUE(capture.getZeilen().empty());
}
