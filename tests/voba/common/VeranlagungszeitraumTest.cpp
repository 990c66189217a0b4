#include "voba/common/Veranlagungszeitraum.h"

#include "voba/common/Latin9.h"
#include "voba/common/VobaException.h"
#include "vobautil/LogCapture.h"
#include "vobautil/StringUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

using voba::VobaString;
using voba::exception::InvalidFormatException;
using namespace voba::literals;

TEST(Veranlagungszeitraum, YearFromNumber) {
    Veranlagungszeitraum const zeitraum(2009, "YYYY");
    EXPECT_FALSE(zeitraum.isUndefiniert());
    EXPECT_EQ(zeitraum.getJahr(), 2009);
    EXPECT_EQ(zeitraum.getZeitraumArt(), Veranlagungszeitraum::JAHR);
    EXPECT_EQ(zeitraum.getQuartal(), -1);
    EXPECT_EQ(zeitraum.getZeitraumText(), "2009");
}

namespace {

struct Erwartung {
    std::int32_t art;
    std::int32_t jahr;
    std::int32_t zeitraum;
    std::int32_t tag;
    std::int32_t quartal;
    bool undefiniert;
    char const* text;
};

void pruefe(Veranlagungszeitraum const& vz, Erwartung const& e, std::string const& fall) {
    EXPECT_EQ(vz.getZeitraumArt(), e.art) << fall;
    EXPECT_EQ(vz.getJahr(), e.jahr) << fall;
    EXPECT_EQ(vz.getZeitraum(), e.zeitraum) << fall;
    EXPECT_EQ(vz.getTag(), e.tag) << fall;
    EXPECT_EQ(vz.getQuartal(), e.quartal) << fall;
    EXPECT_EQ(vz.isUndefiniert(), e.undefiniert) << fall;
    EXPECT_EQ(vz.getZeitraumText(), e.text) << fall;
}

// The message that parseZeitraumString raises for a text, or none.
std::optional<VobaString> parseFehler(char const* text, char const* muster) {
    try {
        Veranlagungszeitraum vz;
        vz.parseZeitraumString(text, muster);
    } catch (InvalidFormatException const& fehler) {
        EXPECT_EQ(fehler.getFehlerCode(), -4);
        EXPECT_EQ(fehler.getFehlerNummer(), 0);
        return VobaString(fehler.what());
    }
    return std::nullopt;
}

}  // namespace

TEST(Veranlagungszeitraum, NumberIsLeftFilledToThePatternAndRead) {
    struct Fall {
        int wert;
        char const* muster;
        Erwartung e;
    };
    Fall const faelle[] = {
        {2009, "YYYY", {0, 2009, 0, 0, -1, false, "2009"}},
        {9, "YY", {0, 2009, 0, 0, -1, false, "9"}},
        {99, "YY", {0, 1999, 0, 0, -1, false, "99"}},
        {98, "YY", {0, 1998, 0, 0, -1, false, "98"}},
        {97, "YY", {0, 2097, 0, 0, -1, false, "97"}},
        {0, "YY", {0, 2000, 0, 0, -1, false, "0"}},
        {123, "YYY", {0, 2123, 0, 0, -1, false, "123"}},
        {200907, "YYYYMM", {2, 2009, 7, 0, 43, false, "200907"}},
        {200910, "YYYYMM", {2, 2009, 10, 0, 44, false, "200910"}},
        {200942, "YYYYZZ", {3, 2009, 42, 0, 42, false, "200942"}},
        {200942, "YYYYMM", {3, 2009, 42, 0, 42, false, "200942"}},
        {200919, "YYYYMM", {0, 2009, 19, 0, -1, false, "200919"}},
        {200900, "YYYYMM", {0, 2009, 0, 0, -1, false, "200900"}},
        {90315, "YYMMTT", {1, 2009, 3, 15, 41, false, "90315"}},
        {12345, "YYYY", {-1, 0, 0, 0, -1, true, "12345"}},
        {-5, "YYYY", {-1, 0, 0, 0, -1, true, "-5"}},
    };
    for (auto const& fall : faelle) {
        pruefe(Veranlagungszeitraum(fall.wert, fall.muster), fall.e, std::to_string(fall.wert) + " " + fall.muster);
    }
}

// Year patterns read a number without its text, so the edges of that way
// are pinned: a number too long, negative, or wider than the zero fill goes
// is undefined and keeps its unfilled text, as a text read would leave it.
TEST(Veranlagungszeitraum, NumberAgainstYearsAloneReadsAsItsFilledText) {
    std::string const breit(65, 'Y');
    std::string const breitestes(64, 'Y');
    struct Fall {
        int wert;
        char const* muster;
        Erwartung e;
    };
    Fall const faelle[] = {
        {0, "Y", {0, 2000, 0, 0, -1, false, "0"}},
        {7, "YYYY", {0, 2007, 0, 0, -1, false, "7"}},
        {7, breitestes.c_str(), {0, 2007, 0, 0, -1, false, "7"}},
        {7, breit.c_str(), {-1, 0, 0, 0, -1, true, "7"}},
        {10, "Y", {-1, 0, 0, 0, -1, true, "10"}},
        {-1, "YY", {-1, 0, 0, 0, -1, true, "-1"}},
        {1, "", {-1, 0, 0, 0, -1, true, "1"}},
        {1, "YX", {-1, 0, 0, 0, -1, true, "1"}},
    };
    for (auto const& fall : faelle) {
        pruefe(Veranlagungszeitraum(fall.wert, fall.muster), fall.e, std::to_string(fall.wert) + " " + fall.muster);
        VobaString const text = formatNumeric(std::to_string(fall.wert), static_cast<int>(std::strlen(fall.muster)));
        Veranlagungszeitraum const gelesen(text, fall.muster);
        EXPECT_EQ(gelesen.isUndefiniert(), fall.e.undefiniert) << fall.muster;
        if (!gelesen.isUndefiniert()) {
            EXPECT_EQ(gelesen.getJahr(), fall.e.jahr) << fall.muster;
        }
    }
}

TEST(Veranlagungszeitraum, TextIsReadAsItIs) {
    struct Fall {
        char const* text;
        char const* muster;
        Erwartung e;
    };
    Fall const faelle[] = {
        {"12345", "YYYY", {-1, 0, 0, 0, -1, true, "12345"}},
        {"20a9", "YYYY", {-1, 20, 0, 0, -1, true, "20a9"}},
        {"2009", "YYXY", {-1, 20, 0, 0, -1, true, "2009"}},
        {"", "", {0, 2000, 0, 0, -1, false, ""}},
        {"07", "MM", {2, 2000, 7, 0, 43, false, "07"}},
        {"09", "YY", {0, 2009, 0, 0, -1, false, "09"}},
        {"20091231", "YYYYMMTT", {1, 2009, 12, 31, 44, false, "20091231"}},
        {"2009016", "YYYYZZZ", {2, 2009, 16, 0, 45, false, "2009016"}},
        // A run of digits beyond 32 bits makes the text unreadable.
        {"99999999999", "ZZZZZZZZZZZ", {-1, 0, 999999999, 0, -1, true, "99999999999"}},
        {"2009", "yyyy", {-1, 0, 0, 0, -1, true, "2009"}},
    };
    for (auto const& fall : faelle) {
        pruefe(Veranlagungszeitraum(VobaString(fall.text), fall.muster), fall.e,
               std::string(fall.text) + " " + fall.muster);
    }
}

TEST(Veranlagungszeitraum, QuarterCodeFollowsMonth) {
    std::int32_t const erwartet[] = {41, 41, 41, 42, 42, 42, 43, 43, 43, 44, 44, 44};
    for (int monat = 1; monat <= 12; ++monat) {
        Veranlagungszeitraum const vz(200900 + monat, "YYYYMM");
        EXPECT_EQ(vz.getZeitraumArt(), Veranlagungszeitraum::MONAT) << monat;
        EXPECT_EQ(vz.getQuartal(), erwartet[monat - 1]) << monat;
        Veranlagungszeitraum const tag(20090001 + monat * 100, "YYYYMMTT");
        EXPECT_EQ(tag.getZeitraumArt(), Veranlagungszeitraum::TAG) << monat;
        EXPECT_EQ(tag.getQuartal(), erwartet[monat - 1]) << monat;
    }
    // Period numbers beyond the months keep 41 + number / 4.
    struct Fall {
        int zeitraum;
        std::int32_t quartal;
    };
    for (auto const& fall : {Fall{13, 44}, Fall{15, 44}, Fall{16, 45}, Fall{20, 46}, Fall{99, 65}}) {
        EXPECT_EQ(Veranlagungszeitraum(200900 + fall.zeitraum, "YYYYZZ").getQuartal(), fall.quartal) << fall.zeitraum;
    }
}

TEST(Veranlagungszeitraum, ParseRaisesOneOfThreeMessages) {
    struct Fall {
        char const* text;
        char const* muster;
        char const* meldung;
    };
    Fall const faelle[] = {
        {"12345", "YYYY", "Ungültige String Länge"_latin9},
        {"", "Y", "Ungültige String Länge"_latin9},
        {"20a9", "YYYY", "Zeitraum nicht numerisch."},
        {"20 9", "YYYY", "Zeitraum nicht numerisch."},
        {"2009", "YYXY", "Ungültige Formatangabe: YYXY"_latin9},
        // The digit test comes before the test of the pattern letter.
        {"20a9", "YYXY", "Zeitraum nicht numerisch."},
    };
    for (auto const& fall : faelle) {
        auto const meldung = parseFehler(fall.text, fall.muster);
        ASSERT_TRUE(meldung.has_value()) << fall.text;
        EXPECT_EQ(*meldung, fall.meldung) << fall.text;
    }
    EXPECT_FALSE(parseFehler("2009", "YYYY").has_value());
    auto const zuGross = parseFehler("99999999999", "ZZZZZZZZZZZ");
    ASSERT_TRUE(zuGross.has_value());
    EXPECT_EQ(*zuGross, "Zeitraum zu groß."_latin9);
}

TEST(Veranlagungszeitraum, ParseExtendsTheFieldsAndKeepsTextAndFlag) {
    Veranlagungszeitraum vz(2009, "YYYY");
    vz.parseZeitraumString("1", "Y");
    EXPECT_EQ(vz.getJahr(), 20091);
    EXPECT_EQ(vz.getZeitraumText(), "2009");
    EXPECT_FALSE(vz.isUndefiniert());

    Veranlagungszeitraum leer;
    leer.parseZeitraumString("2009", "YYYY");
    EXPECT_EQ(leer.getJahr(), 2009);
    EXPECT_TRUE(leer.isUndefiniert());
    EXPECT_EQ(leer.getZeitraumText(), "");
}

TEST(Veranlagungszeitraum, DefaultIsUndefinedAndCopiesCarryEverything) {
    Veranlagungszeitraum const standard;
    pruefe(standard, {-1, 0, 0, 0, -1, true, ""}, "default");

    Veranlagungszeitraum const tag(VobaString("090315"), "YYMMTT");
    Veranlagungszeitraum const kopie(tag);
    pruefe(kopie, {1, 2009, 3, 15, 41, false, "090315"}, "copy");
    Veranlagungszeitraum zugewiesen;
    zugewiesen = tag;
    pruefe(zugewiesen, {1, 2009, 3, 15, 41, false, "090315"}, "assigned");
    zugewiesen = standard;
    pruefe(zugewiesen, {-1, 0, 0, 0, -1, true, ""}, "assigned default");
}

TEST(Veranlagungszeitraum, CompareByYearQuarterPeriodAndDay) {
    auto vz = [](char const* text, char const* muster) { return Veranlagungszeitraum(VobaString(text), muster); };
    struct Fall {
        Veranlagungszeitraum links;
        Veranlagungszeitraum rechts;
        int ergebnis;
    };
    std::vector<Fall> const faelle = {
        {vz("20090315", "YYYYMMTT"), vz("20090316", "YYYYMMTT"), -1},
        {vz("2009", "YYYY"), vz("2010", "YYYY"), -1},
        {vz("2009", "YYYY"), vz("200901", "YYYYMM"), -1},   // whole year first
        {vz("200903", "YYYYMM"), vz("200941", "YYYYZZ"), -1},
        {vz("200941", "YYYYZZ"), vz("200904", "YYYYMM"), -1},
        {vz("200907", "YYYYMM"), vz("200942", "YYYYZZ"), 1},
        {vz("2009", "YYYY"), vz("200900", "YYYYMM"), 0},
        {vz("2009", "YYYY"), vz("200919", "YYYYMM"), -1},   // the period number still counts
        {vz("2009", "YYYY"), Veranlagungszeitraum(2009, "YYYY"), 0},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(faelle[i].links.compare(faelle[i].rechts), faelle[i].ergebnis) << i;
        EXPECT_EQ(faelle[i].rechts.compare(faelle[i].links), -faelle[i].ergebnis) << i;
    }
}

TEST(Veranlagungszeitraum, TracesConstructionAndDestructionAtDebugLevel) {
    LogCapture const capture("voba.common.Veranlagungszeitraum");
    {
        Veranlagungszeitraum const standard;
        Veranlagungszeitraum const kopie(standard);
    }
    std::vector<VobaString> const erwartet = {
        "Beginn Konstruktor Veranlagungszeitraum()", "Ende Konstruktor Veranlagungszeitraum()",
        "Beginn Konstruktor Veranlagungszeitraum()", "Ende Konstruktor Veranlagungszeitraum()",
        "Beginn Destruktor Veranlagungszeitraum",    "Ende Destruktor Veranlagungszeitraum",
        "Beginn Destruktor Veranlagungszeitraum",    "Ende Destruktor Veranlagungszeitraum",
    };
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
    for (auto const& zeile : capture.getZeilen()) EXPECT_EQ(zeile.kategorie, "voba.common.Veranlagungszeitraum");
}

TEST(Veranlagungszeitraum, ReadingFromAValueTracesNothingButDestruction) {
    LogCapture const capture("voba.common.Veranlagungszeitraum");
    { Veranlagungszeitraum const vz(2009, "YYYY"); }
    std::vector<VobaString> const erwartet = {"Beginn Destruktor Veranlagungszeitraum",
                                              "Ende Destruktor Veranlagungszeitraum"};
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}
