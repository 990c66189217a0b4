/*
 * Checks the table of tax offices from two sides: single lookups by number text, and conversions
 * of the whole table compared record by record with the container that holds the data. Lookup and
 * list both give independent values, and a failed lookup gives an empty value instead of an error.
 * The trace test at the end fixes that a successful lookup passes its record through the
 * conversion.
 */
#include "voba/reference/FinanzamtTabelle.h"

#include "support/FinanzamtTexte.h"
#include "voba/common/Latin9.h"
#include "voba/reference/FinanzamtData.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace voba::literals;
using voba::common::Finanzamt;
using voba::finanzaemter::FinanzamtData;

namespace {

// The trace test depends on this matching the category the table logs under.
constexpr char const* kategorie = "vobadata.voba.master.data.impl.FinanzamtTabelle";

}  // namespace

TEST(FinanzamtTabelle, FindsTheOfficeOfANumberText) {
    FinanzamtTabelle const tabelle;
    struct Fall {
        char const* text;
        std::int32_t bufaNr;
        char const* name;
    };
    // "01010" must be read as decimal: taken as octal it would be 520 and miss Saarlouis.
    for (Fall const& fall : {Fall{"1010", 1010, "Saarlouis"}, Fall{"01010", 1010, "Saarlouis"},
                             Fall{" 1010", 1010, "Saarlouis"}, Fall{"1010abc", 1010, "Saarlouis"},
                             Fall{"1040", 1040, "Saarbrücken I"_latin9},
                             Fall{"9259", 9259, "Zeil am Main mit Außenstelle Ebern"_latin9}}) {
        Finanzamt const finanzamt = tabelle.findByBufaNr(fall.text);
        EXPECT_FALSE(finanzamt.leer) << fall.text;
        EXPECT_EQ(finanzamt.bufaNr, fall.bufaNr) << fall.text;
        EXPECT_EQ(finanzamt.name, fall.name) << fall.text;
        EXPECT_TRUE(finanzamt.namenszusatz.empty()) << fall.text;
    }
}

TEST(FinanzamtTabelle, NumberWithoutOfficeGivesAnEmptyValue) {
    FinanzamtTabelle const tabelle;
    // 1096 is a test office and 9180 a training office: the table knows
    // neither. 4294968306 is 1010 + 2^32, which must not wrap onto 1010.
    for (char const* text : {"1096", "9180", "0", "", "abc", "-1010", "1000", "4294968306", "2147483648",
                             "-2147483649"}) {
        Finanzamt const finanzamt = tabelle.findByBufaNr(text);
        EXPECT_TRUE(finanzamt.leer) << text;
        // The number asked for is not kept in the empty value: 1096 goes in and 0 comes out.
        EXPECT_EQ(finanzamt.bufaNr, 0) << text;
        EXPECT_TRUE(voba::test::alleTexteLeer(finanzamt)) << text;
    }
}

TEST(FinanzamtTabelle, ConversionTakesEveryFieldOfTheRecord) {
    FinanzamtTabelle const tabelle;
    FinanzamtData::Container const* container = FinanzamtData::getFinanzamtContainer();
    for (std::int32_t index = 0; index < container->anzahl; ++index) {
        t_finanzamt const& record = container->eintraege[index];
        // Converts straight from the record, without a search, so this test stays independent of
        // how numbers are looked up.
        Finanzamt const finanzamt = tabelle.convertTypeToClass(&record);
        EXPECT_EQ(finanzamt.bufaNr, record.bufaNr);
        EXPECT_FALSE(finanzamt.leer);
        // feld.wert is a pointer to member, so one comparison serves each listed text field. A new
        // text field is covered once it is entered in recordTextFelder.
        for (auto const& feld : voba::test::recordTextFelder) {
            EXPECT_EQ(finanzamt.*feld.wert, voba::test::feldText(record, feld)) << record.bufaNr << " " << feld.name;
        }
    }
}

TEST(FinanzamtTabelle, ListHoldsEveryOfficeInTableOrder) {
    FinanzamtTabelle const tabelle;
    std::list<Finanzamt> erste = tabelle.getFinanzamtsList();
    std::list<Finanzamt> const zweite = tabelle.getFinanzamtsList();
    // Stops the test on a wrong count, since front() and back() need a list that is not empty.
    ASSERT_EQ(erste.size(), 601U);
    EXPECT_EQ(erste.front().bufaNr, 1010);
    EXPECT_EQ(erste.back().bufaNr, 9259);

    // record and andere advance in step with the loop over erste, so entries are compared position
    // by position and a changed order fails.
    t_finanzamt const* record = FinanzamtData::getFinanzamtContainer()->eintraege;
    auto andere = zweite.begin();
    for (Finanzamt const& finanzamt : erste) {
        EXPECT_FALSE(finanzamt.leer);
        EXPECT_EQ(finanzamt.bufaNr, record->bufaNr);
        EXPECT_EQ(finanzamt.name, record->name);
        EXPECT_EQ(andere->bufaNr, finanzamt.bufaNr);
        EXPECT_EQ(andere->strasse, finanzamt.strasse);
        ++record;
        ++andere;
    }
    // Changing one list must leave the other alone, which shows that each call builds its own
    // objects.
    erste.front().name = "anders";
    EXPECT_EQ(zweite.front().name, "Saarlouis");
}

TEST(FinanzamtTabelle, TracesConstructionAndSearches) {
    // Created before the table so that the constructor's lines are caught. The inner block
    // destroys the table before the texts are read, which adds the destructor's lines.
    LogCapture const capture(kategorie);
    {
        FinanzamtTabelle const tabelle;
        tabelle.findByBufaNr("1010");
    }
    std::vector<voba::VobaString> const erwartet = {
        "Beginn Konstruktor FinanzamtTabelle()", "Ende Konstruktor FinanzamtTabelle()",
        "Beginn Methode findByBufaNr",          "Beginn Methode convertTypeToClass",
        "Ende Methode convertTypeToClass",      "Ende Methode findByBufaNr",
        "Beginn Destruktor FinanzamtTabelle()", "Ende Destruktor FinanzamtTabelle()"};
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}
