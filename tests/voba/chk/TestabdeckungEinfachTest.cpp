#include "voba/chk/TestabdeckungEinfach.h"

#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TestabdeckungEinfach record(Unterfallart const& unterfallart, std::vector<char const*> const& texte) {
    TestabdeckungEinfach abdeckung(unterfallart, Veranlagungszeitraum("2009", "YYYY"));
    std::int32_t nummer = 1;
    for (char const* text : texte) abdeckung.eintraege.push_back({nummer++, text});
    return abdeckung;
}

}  // namespace

TEST(TestabdeckungEinfach, TextNamesPeriodAndKindThenTheEntries) {
    struct Fall {
        Unterfallart unterfallart;
        std::vector<char const*> texte;
        char const* text;
    };
    for (Fall const& fall : {
             Fall{Unterfallart(10), {"1", "2"}, "TestabdeckungEinfach(VZ=2009,UFA=10): 1,2"},
             Fall{Unterfallart(10), {}, "TestabdeckungEinfach(VZ=2009,UFA=10):"},
             Fall{Unterfallart("Bilanz"), {"7"}, "TestabdeckungEinfach(VZ=2009,UFA=bilanz): 7"},
             Fall{Unterfallart(10), {"1", "", "3"}, "TestabdeckungEinfach(VZ=2009,UFA=10): 1,,3"},
             Fall{Unterfallart(10), {"", "a,b", "(c)"}, "TestabdeckungEinfach(VZ=2009,UFA=10): ,a,b,(c)"},
         }) {
        EXPECT_EQ(record(fall.unterfallart, fall.texte).toString(), fall.text);
    }
}

TEST(TestabdeckungEinfach, PeriodIsWrittenAsTheTextItWasBuiltFrom) {
    TestabdeckungEinfach const abdeckung(Unterfallart(58), Veranlagungszeitraum("200903", "YYYYMM"));
    EXPECT_EQ(abdeckung.toString(), "TestabdeckungEinfach(VZ=200903,UFA=58):");
}

TEST(TestabdeckungEinfach, ThePeriodIsReadThroughACopyWhoseLifeIsTraced) {
    TestabdeckungEinfach const abdeckung(Unterfallart(10), Veranlagungszeitraum("2009", "YYYY"));
    LogCapture const capture("voba.common.Veranlagungszeitraum");
    EXPECT_EQ(abdeckung.toString(), "TestabdeckungEinfach(VZ=2009,UFA=10):");
    std::vector<voba::VobaString> const erwartet = {
        "Beginn Konstruktor Veranlagungszeitraum()", "Ende Konstruktor Veranlagungszeitraum()",
        "Beginn Destruktor Veranlagungszeitraum", "Ende Destruktor Veranlagungszeitraum"};
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}
