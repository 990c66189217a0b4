// Printed tax numbers of every Land to the unified form and back, the
// Berlin and Bavarian short forms, the findings and the message buffer.
#include "legacy/QuelsoSteuernummer.h"

#include "legacy/SteuernummerDruckform.h"
#include "voba/common/Latin9.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using voba::literals::operator""_latin9;

namespace {

char const* const FORMAT_OST =
    "Falsches Format. Das Steuernummerformat in den Bundesländern Brandenburg, Mecklenburg-Vorpommern, Saarland, "_latin9
    "Sachsen, Sachsen-Anhalt und Thüringen ist FFF/BBB/UUUUP."_latin9;
char const* const FORMAT_BERLIN = "Falsches Format. Das Steuernummerformat in Berlin ist FF/BBB/UUUUP .";
char const* const FORMAT_BERLIN_BEZIRK = "Falsches Format. Das Steuernummerformat in Berlin ist FF/BBB/UUUUP . ";
char const* const FORMAT_RHEINLAND_PFALZ = "Falsches Format. Das Steuernummerformat in Rheinland-Pfalz ist FF/BBB/UUUU/P.";
char const* const FORMAT_HESSEN = "Falsches Format. Das Steuernummerformat in Hessen ist 0FF BBB UUUUP.";
char const* const FORMAT_BAYERN = "Falsches Format. Das Steuernummerformat in Bayern ist FFF/BBB/UUUUP bzw. BBB/UUUUP .";
char const* const UNVERAENDERT = "unveraendert";

// One call with a message buffer of 300 blanks.
struct Aufruf {
    int ergebnis;
    std::string einheitlich;
    std::string meldung;
};

Aufruf bilde(char const* steuernummer, char const* land, char const* bufa) {
    std::array<char, QUELSO_STNR_GROESSE> einheitlich{};
    std::string(UNVERAENDERT).copy(einheitlich.data(), 13);
    std::string meldung(QUELSO_MELDUNG_FUELLUNG, ' ');
    int const ergebnis = Intern_MakeQuelsoStnr(steuernummer, land, bufa, einheitlich.data(), meldung.data());
    return {ergebnis, einheitlich.data(), meldung.c_str()};
}

struct Form {
    char const* land;
    char const* gedruckt;
    char const* einheitlich;
};

// The administration's examples of the printed forms (Hamburg and
// Rheinland-Pfalz also on their test offices).
Form const FORMEN[] = {
    {"10", "010/815/08182", "1010081508182"}, {"11", "21/815/08150", "1121081508150"},
    {"21", "29 815 08158", "2129081508158"},  {"22", "93/815/08150", "2293081508150"},
    {"23", "24/815/08151", "2324081508151"},  {"24", "75 815 08152", "2475081508152"},
    {"26", "013 815 08153", "2613081508153"}, {"27", "22/815/0815/4", "2722081508154"},
    {"27", "99/815/0815/2", "2799081508152"}, {"28", "93815/08152", "2893081508152"},
    {"30", "048/815/08155", "3048081508155"}, {"31", "102/815/08151", "3102081508151"},
    {"32", "202/123/12348", "3202012312348"}, {"40", "079/815/08151", "4079081508151"},
    {"41", "151/815/08156", "4151081508156"}, {"51", "133/8150/8159", "5133081508159"},
    {"91", "181/815/08155", "9181081508155"},
    // The same forms in the other Land numbers of their rows.
    {"52", "201/8150/8154", "5201081508154"}, {"53", "333/8150/8154", "5333081508154"},
    {"54", "400/8150/8159", "5400081508159"}, {"92", "201/816/08154", "9201081608154"},
};

}  // namespace

TEST(QuelsoSteuernummer, EveryLandsPrintedFormBecomesTheUnifiedFormAndPrintsBack) {
    for (Form const& form : FORMEN) {
        std::string const bufa = std::string(form.einheitlich, 4);
        for (Aufruf const& aufruf : {bilde(form.gedruckt, form.land, nullptr), bilde(form.gedruckt, nullptr, bufa.c_str()),
                                     bilde(form.gedruckt, form.land, bufa.c_str()), bilde(form.gedruckt, form.land, "")}) {
            EXPECT_EQ(aufruf.ergebnis, QUELSO_GEBILDET) << form.gedruckt << ": " << aufruf.meldung;
            EXPECT_EQ(aufruf.einheitlich, form.einheitlich) << form.gedruckt;
            EXPECT_EQ(aufruf.meldung, "") << form.gedruckt;
        }
        std::array<char, DRUCKFORM_GROESSE> gedruckt;
        EXPECT_STREQ(Format_StNr(form.einheitlich, gedruckt.data()), form.gedruckt);
    }
}

TEST(QuelsoSteuernummer, AnySeparatorMayStandBetweenTheGroups) {
    for (char const* gedruckt : {"22/815/0815/4", "22 815 0815 4", "22-815-0815-4", "22\\815\\0815\\4", "22_815_0815_4",
                                 "22/815-0815_4", "22 815\\0815/4"}) {
        Aufruf const aufruf = bilde(gedruckt, "27", nullptr);
        EXPECT_EQ(aufruf.ergebnis, QUELSO_GEBILDET) << gedruckt;
        EXPECT_EQ(aufruf.einheitlich, "2722081508154") << gedruckt;
    }
    for (char const* gedruckt : {"22/8150815/4", "22/815/08154", "22/815/0815/", "22/815/0815.4", "22/815/0815/4/", ""}) {
        Aufruf const aufruf = bilde(gedruckt, "27", nullptr);
        EXPECT_EQ(aufruf.ergebnis, QUELSO_FEHLER) << gedruckt;
        EXPECT_EQ(aufruf.meldung, FORMAT_RHEINLAND_PFALZ) << gedruckt;
        EXPECT_EQ(aufruf.einheitlich, UNVERAENDERT);
    }
}

TEST(QuelsoSteuernummer, EachRowRefusesTextsOutsideItsFormWithItsMessage) {
    struct Fall {
        char const* gedruckt;
        char const* land;
        char const* meldung;
    };
    Fall const faelle[] = {
        {"048/815/0815", "30", FORMAT_OST},
        {"048/815/081555", "30", FORMAT_OST},
        {"048/8x5/08155", "32", FORMAT_OST},
        {"048.815.08155", "41", FORMAT_OST},
        {"29 815 0815", "21", "Falsches Format. Das Steuernummerformat in den Bundesländern Bremen und "_latin9
                               "Schleswig-Holstein ist FFF BBB UUUUP."_latin9},
        {"293/815/08158", "22", "Falsches Format. Das Steuernummerformat in den Bundesländern Hamburg und "_latin9
                                "Niedersachsen ist FF/BBB/UUUUP."_latin9},
        {"113 815 08153", "26", FORMAT_HESSEN},
        {"3 815 08153", "26", FORMAT_HESSEN},
        {"0013 815 08153", "26", FORMAT_HESSEN},
        {"93/815/08152", "28", "Falsches Format. Das Steuernummerformat in Baden-Württemberg ist FFBBB/UUUUP."_latin9},
        {"133/815/08159", "51", "Falsches Format. Das Steuernummerformat in NRW ist FFF/BBBB/UUUP."},
        {"181/815/0815", "91", FORMAT_BAYERN},
        {"815/0815", "91", FORMAT_BAYERN},
        {"815/081555", "91", FORMAT_BAYERN},
        {"815x08155", "91", FORMAT_BAYERN},
        {"815/08155", "91", "Zur Bildung der QuelsoSteuernummer wird die Angabe der Bundesfinanzamtsnummer benötigt, "_latin9
                            "wenn das bayerische Steuernummerformat BBB/UUUUP verwendet wird."_latin9},
    };
    for (Fall const& fall : faelle) {
        Aufruf const aufruf = bilde(fall.gedruckt, fall.land, nullptr);
        EXPECT_EQ(aufruf.ergebnis, QUELSO_FEHLER) << fall.gedruckt;
        EXPECT_EQ(aufruf.meldung, fall.meldung) << fall.gedruckt;
        EXPECT_EQ(aufruf.einheitlich, UNVERAENDERT) << fall.gedruckt;
    }
}

TEST(QuelsoSteuernummer, HessenAcceptsItsFormWithAndWithoutTheLeadingZero) {
    EXPECT_EQ(bilde("013 815 08153", "26", nullptr).einheitlich, "2613081508153");
    EXPECT_EQ(bilde("13 815 08153", "26", nullptr).einheitlich, "2613081508153");
    EXPECT_EQ(bilde("013/815/08153", "26", nullptr).einheitlich, "2613081508153");
}

TEST(QuelsoSteuernummer, BavariaShortFormTakesTheOfficeNumber) {
    Aufruf const lang = bilde("181/815/08155", "91", nullptr);
    Aufruf const kurz = bilde("815/08155", nullptr, "9181");
    EXPECT_EQ(kurz.ergebnis, QUELSO_GEBILDET);
    EXPECT_EQ(kurz.einheitlich, lang.einheitlich);
    EXPECT_EQ(bilde("815/08155", "91", "9181").einheitlich, "9181081508155");
}

TEST(QuelsoSteuernummer, BerlinGroupsMayOmitLeadingZeros) {
    struct Fall {
        char const* gedruckt;
        char const* bufa;
    };
    // 1113 district 050, valid by table A.
    Fall const gleich[] = {
        {"13/050/12343", nullptr}, {"13/50/12343", nullptr}, {"13 050 12343", nullptr}, {"13-50_12343", nullptr},
        {"050/12343", "1113"},     {"50/12343", "1113"},     {"50 12343", "1113"},
    };
    for (Fall const& fall : gleich) {
        Aufruf const aufruf = bilde(fall.gedruckt, "11", fall.bufa);
        EXPECT_EQ(aufruf.ergebnis, QUELSO_GEBILDET) << fall.gedruckt << ": " << aufruf.meldung;
        EXPECT_EQ(aufruf.einheitlich, "1113005012343") << fall.gedruckt;
    }
    // A distinguishing number of two to five digits, an office of one digit.
    EXPECT_EQ(bilde("21/815/8150", "11", nullptr).einheitlich, "1121081508150");
    EXPECT_EQ(bilde("21/815/08150", "11", nullptr).einheitlich, "1121081508150");
    Aufruf const einstellig = bilde("1/815/08150", "11", nullptr);
    EXPECT_EQ(einstellig.ergebnis, QUELSO_FEHLER);
    EXPECT_EQ(einstellig.meldung, "Im QuelsoSteuernummerformat ergibt sich die Steuernr: 1101081508150. Diese "_latin9
                                  "Steuernummer ist jedoch ungültig!"_latin9);
    EXPECT_EQ(einstellig.einheitlich, "");

    struct Fehler {
        char const* gedruckt;
        char const* meldung;
    };
    Fehler const fehler[] = {
        {"2/8", FORMAT_BERLIN},
        {"21/1815/08150", FORMAT_BERLIN_BEZIRK},
        {"21/815/081500", FORMAT_BERLIN},
        {"21/815/0", FORMAT_BERLIN},
        {"121/815/08150", FORMAT_BERLIN},
        {"21/815/08/150", FORMAT_BERLIN},
        {"21//08150", FORMAT_BERLIN_BEZIRK},
        {"13//050/12343", FORMAT_BERLIN},  // three separators
        {"2181508150", FORMAT_BERLIN},
        {"815/08150", "Zur Bildung der Quelsosteuernummer wird die Angabe der Bundesfinanzamtsnummer benötigt, wenn "_latin9
                      "das alte berliner Steuernummerformat BBB/UUUUP verwendet wird."_latin9},
    };
    for (Fehler const& fall : fehler) {
        Aufruf const aufruf = bilde(fall.gedruckt, "11", nullptr);
        EXPECT_EQ(aufruf.ergebnis, QUELSO_FEHLER) << fall.gedruckt;
        EXPECT_EQ(aufruf.meldung, fall.meldung) << fall.gedruckt;
        EXPECT_EQ(aufruf.einheitlich, UNVERAENDERT) << fall.gedruckt;
    }
}

TEST(QuelsoSteuernummer, FindingsOnTheArgumentsComeBeforeTheForm) {
    struct Fall {
        char const* gedruckt;
        char const* land;
        char const* bufa;
        char const* meldung;
    };
    Fall const faelle[] = {
        {nullptr, "91", nullptr, "Die Steuernummer wurde nicht angegeben, daher kann die QuelsoSteuernummer nicht "
                                 "gebildet werden!"},
        {"181/815/08155", nullptr, nullptr, "Weder Landesnummer noch Bundesfinanzamtsnummer angegeben, daher kann die "
                                            "QuelsoSteuernummer nicht gebildet werden!"},
        {"181/815/08155", "", "", "Weder Landesnummer noch Bundesfinanzamtsnummer angegeben, daher kann die "
                                  "QuelsoSteuernummer nicht gebildet werden!"},
        {"181/815/08155", "90", nullptr, "Unbekannte Landesnummer, daher kann die QuelsoSteuernummer nicht gebildet werden!"},
        {"181/815/08155", "x", nullptr, "Unbekannte Landesnummer, daher kann die QuelsoSteuernummer nicht gebildet werden!"},
        {"181/815/08155", "912", nullptr, "Unbekannte Landesnummer, daher kann die QuelsoSteuernummer nicht gebildet werden!"},
        {"181/815/08155", nullptr, "9999", "Bundesfinanzamtsnummer falsch bzw. nicht in QUELSO, daher kann die "
                                           "QuelsoSteuernummer nicht gebildet werden!"},
        {"181/815/08155", nullptr, "918", "Bundesfinanzamtsnummer falsch bzw. nicht in QUELSO, daher kann die "
                                          "QuelsoSteuernummer nicht gebildet werden!"},
        {"181/815/08155", "92", "9181", "Landesnummer passt nicht zur angegebenen Bundesfinanzamtsnummer, daher kann "
                                        "die QuelsoSteuernummer nicht gebildet werden!"},
        // A text that passes the Land number through a leading blank names no row.
        {"181/815/08155", " 91", nullptr, "Unbekannte Landesnummer, daher kann die QuelsoSteuernummer nicht gebildet "
                                          "werden!"},
    };
    for (Fall const& fall : faelle) {
        Aufruf const aufruf = bilde(fall.gedruckt, fall.land, fall.bufa);
        EXPECT_EQ(aufruf.ergebnis, QUELSO_FEHLER) << (fall.land ? fall.land : "-");
        EXPECT_EQ(aufruf.meldung, fall.meldung) << (fall.land ? fall.land : "-");
        EXPECT_EQ(aufruf.einheitlich, UNVERAENDERT);
    }
}

TEST(QuelsoSteuernummer, FindingsOnTheBuiltFormEmptyTheOutput) {
    // Sachsen-Anhalt's number with a Brandenburg office digit fits the row's form.
    Aufruf const land = bilde("048/815/08155", "31", nullptr);
    EXPECT_EQ(land.ergebnis, QUELSO_FEHLER);
    EXPECT_EQ(land.meldung, "Die angegebene Landesnummer passt nicht zur angegebenen Steuernummer laut Bescheid.");
    EXPECT_EQ(land.einheitlich, "");

    Aufruf const bufa = bilde("181/815/08155", nullptr, "9201");
    EXPECT_EQ(bufa.ergebnis, QUELSO_FEHLER);
    EXPECT_EQ(bufa.meldung, "Die angegebene Bundesfinanzamtsnummer passt nicht zur angegebenen Steuernummer laut "
                            "Bescheid.");
    EXPECT_EQ(bufa.einheitlich, "");

    Aufruf const ungueltigerBezirk = bilde("181/805/08155", "91", nullptr);
    EXPECT_EQ(ungueltigerBezirk.ergebnis, QUELSO_FEHLER);
    EXPECT_EQ(ungueltigerBezirk.einheitlich, "");

    Aufruf const ungueltig = bilde("181/815/08156", "91", nullptr);
    EXPECT_EQ(ungueltig.ergebnis, QUELSO_FEHLER);
    EXPECT_EQ(ungueltig.meldung, "Im QuelsoSteuernummerformat ergibt sich die Steuernr: 9181081508156. Diese "_latin9
                                 "Steuernummer ist jedoch ungültig!"_latin9);
    EXPECT_EQ(ungueltig.einheitlich, "");
}

TEST(QuelsoSteuernummer, MessageBufferMustHoldThreeHundredCharactersOnEntry) {
    std::array<char, QUELSO_STNR_GROESSE> einheitlich{};
    std::string(UNVERAENDERT).copy(einheitlich.data(), 13);
    std::string kurz(QUELSO_MELDUNG_FUELLUNG - 1, ' ');
    EXPECT_EQ(Intern_MakeQuelsoStnr("181/815/08155", "91", nullptr, einheitlich.data(), kurz.data()), QUELSO_PUFFER_ZU_KLEIN);
    EXPECT_EQ(kurz, std::string(QUELSO_MELDUNG_FUELLUNG - 1, ' '));
    EXPECT_STREQ(einheitlich.data(), UNVERAENDERT);
    EXPECT_EQ(Intern_MakeQuelsoStnr("181/815/08155", "91", nullptr, einheitlich.data(), nullptr), QUELSO_PUFFER_ZU_KLEIN);

    std::string genug(QUELSO_MELDUNG_FUELLUNG, ' ');
    EXPECT_EQ(Intern_MakeQuelsoStnr("181/815/08155", "91", nullptr, einheitlich.data(), genug.data()), QUELSO_GEBILDET);
    EXPECT_STREQ(einheitlich.data(), "9181081508155");
}

TEST(QuelsoSteuernummer, SizedFormNeedsRoomForTheLongestMessageAndTheThirteenDigits) {
    ASSERT_EQ(std::string(FORMAT_OST).size() + 1, QUELSO_MELDUNG_GROESSE);
    std::array<char, QUELSO_MELDUNG_GROESSE + 8> meldung;
    std::array<char, QUELSO_STNR_GROESSE + 8> einheitlich;
    meldung.fill('#');
    einheitlich.fill('#');
    EXPECT_EQ(Intern_MakeQuelsoStnr_n("x", "31", nullptr, einheitlich.data(), QUELSO_STNR_GROESSE, meldung.data(),
                                      QUELSO_MELDUNG_GROESSE - 1),
              QUELSO_PUFFER_ZU_KLEIN);
    EXPECT_EQ(meldung[0], '#');
    EXPECT_EQ(Intern_MakeQuelsoStnr_n("x", "31", nullptr, einheitlich.data(), QUELSO_STNR_GROESSE, meldung.data(),
                                      QUELSO_MELDUNG_GROESSE),
              QUELSO_FEHLER);
    EXPECT_STREQ(meldung.data(), FORMAT_OST);
    EXPECT_EQ(meldung[QUELSO_MELDUNG_GROESSE], '#');
    EXPECT_EQ(Intern_MakeQuelsoStnr_n("181/815/08155", "91", nullptr, einheitlich.data(), QUELSO_STNR_GROESSE - 1,
                                      meldung.data(), QUELSO_MELDUNG_GROESSE),
              QUELSO_PUFFER_ZU_KLEIN);
    EXPECT_EQ(einheitlich[0], '#');
    EXPECT_EQ(Intern_MakeQuelsoStnr_n("181/815/08155", "91", nullptr, einheitlich.data(), QUELSO_STNR_GROESSE,
                                      meldung.data(), QUELSO_MELDUNG_GROESSE),
              QUELSO_GEBILDET);
    EXPECT_STREQ(einheitlich.data(), "9181081508155");
    EXPECT_EQ(einheitlich[QUELSO_STNR_GROESSE], '#');
}

TEST(QuelsoSteuernummer, LongTextsFailTheirFormWithoutBeingReadToTheEnd) {
    std::string const lang = "181/815/08155" + std::string(1000, '5');
    EXPECT_EQ(bilde(lang.c_str(), "91", nullptr).meldung, FORMAT_BAYERN);
    std::string const berlin = "21/815/" + std::string(1000, '0');
    EXPECT_EQ(bilde(berlin.c_str(), "11", nullptr).meldung, FORMAT_BERLIN);
}
