// The tax id check by today's structure rule, through both interfaces.
#include "legacy/SteuerIdPruefung.h"

#include "voba/common/Latin9.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using voba::literals::operator""_latin9;

namespace {

struct Fall {
    char const* id;
    int ergebnis;
};

constexpr int UNBERUEHRT = -7;

}  // namespace

TEST(SteuerIdPruefung, PublishedAndTodaysValidIdsPassWithTheirCheckDigit) {
    // Published examples, and ids that today's rule issues: first digits 1
    // to 3, a digit three times but not in a row.
    for (char const* id : {"86095742719", "47036892816", "65929970489", "57549285017", "26954371827", "98765432198",
                           "12345678995", "25768131411", "12131456787"}) {
        int pz = UNBERUEHRT;
        EXPECT_EQ(vobabasis::checkSteuerID(id, &pz), vobabasis::STEUERID_GUELTIG) << id;
        EXPECT_EQ(pz, id[10] - '0') << id;
    }
}

TEST(SteuerIdPruefung, EachFindingHasItsCodeAndTheFirstFindingDecides) {
    Fall const faelle[] = {
        {"", 2},
        {"8609574271", 2},     // 10 characters
        {"860957427190", 2},   // 12 characters
        {"8609574271a9", 2},   // 12 characters with a letter
        {"86095742 19", 1},    // a blank
        {"8609574271x", 1},    // a letter as check digit
        {"-8609574271", 1},    // a sign
        {"860/5742719", 1},    // a separator
        {"06095742715", 4},    // first digit 0
        {"01234567888", 4},
        {"86095742711", 3},    // wrong check digit
        {"12345678903", 5},    // ten distinct digits
        {"98765432109", 5},
        {"11234567883", 6},    // two digits twice
        {"22333456787", 6},    // a second digit repeated before the third time of another
        {"12131455674", 6},    // three times, then another digit twice
        {"22233456787", 7},    // three times in a row
        {"11123456786", 7},
        {"12345677789", 7},
        {"12131415674", 7},    // four times
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(vobabasis::checkSteuerID(fall.id, nullptr), fall.ergebnis) << fall.id;
    }
}

TEST(SteuerIdPruefung, CheckDigitIsDeliveredOnlyOnceTheCheckReachesIt) {
    int pz = UNBERUEHRT;
    EXPECT_EQ(vobabasis::checkSteuerID("86095742711", &pz), vobabasis::STEUERID_FALSCHE_PRUEFZIFFER);
    EXPECT_EQ(pz, 9);
    for (char const* id : {"8609574271", "8609574271x", "06095742715", "12345678903", "11234567883", "22233456787"}) {
        pz = UNBERUEHRT;
        EXPECT_NE(vobabasis::checkSteuerID(id, &pz), vobabasis::STEUERID_GUELTIG) << id;
        EXPECT_EQ(pz, UNBERUEHRT) << id;
    }
}

TEST(SteuerIdPruefung, OnlyTheTwoTestMarkersLetAnIdBeginWithZero) {
    for (char const* merker : {"700000001", "700000004"}) {
        EXPECT_EQ(vobabasis::checkSteuerID("01234567888", merker, nullptr), vobabasis::STEUERID_GUELTIG) << merker;
        EXPECT_EQ(vobabasis::checkSteuerID("06095742715", merker, nullptr), vobabasis::STEUERID_MEHRERE_ZIFFERN_DOPPELT);
    }
    for (char const* merker : {"", "000000000", "70000000", "7000000010", "700000002", " 700000001"}) {
        EXPECT_EQ(vobabasis::checkSteuerID("01234567888", merker, nullptr), vobabasis::STEUERID_ERSTE_ZIFFER) << merker;
    }
}

TEST(SteuerIdPruefung, CheckDigitOfAnyTextCountsOtherCharactersAsZero) {
    EXPECT_EQ(vobabasis::calcPruefzifferSteuerID(""), 1);
    EXPECT_EQ(vobabasis::calcPruefzifferSteuerID("8609574271"), 9);
    EXPECT_EQ(vobabasis::calcPruefzifferSteuerID("a"), vobabasis::calcPruefzifferSteuerID("0"));
    EXPECT_EQ(vobabasis::formatSteuerId(""), "");
    EXPECT_EQ(vobabasis::formatSteuerId("86 095 742 719"), "86 095 742 719");
}

TEST(SteuerIdPruefung, PlainCheckWritesTheDigitOrTheExactMessage) {
    struct Text {
        char const* id;
        short ergebnis;
        char const* text;
    };
    Text const faelle[] = {
        {"86095742719", 0, "9"},
        {"8609574271x", 1, "SteuerId nicht im numerischen Format."},
        {"8609574271", 2, "Ungueltige Laenge der SteuerId."},
        {"86095742711", 3, "Pruefziffer nicht korrekt."},
        {"06095742715", 4, "Erste Ziffer der SteuerId muss grösser als 3 sein."_latin9},
        {"12345678903", 5, "Keine Ziffer doppelt vorhanden."},
        {"11234567883", 6, "Mehr als eine Ziffer doppelt vorhanden."},
        {"22233456787", 7, "Eine Ziffer mehr als 2mal vorhanden."},
    };
    for (Text const& fall : faelle) {
        std::array<char, 64> puffer;
        puffer.fill('#');
        EXPECT_EQ(Pruefe_SteuerId(fall.id, puffer.data()), fall.ergebnis) << fall.id;
        EXPECT_STREQ(puffer.data(), fall.text) << fall.id;
        EXPECT_EQ(puffer[std::string(fall.text).size() + 1], '#') << "written past the text of " << fall.id;
    }
    EXPECT_STREQ(vobabasis::steuerIdMeldung(8), "Unbekannter Fehler");
    EXPECT_STREQ(vobabasis::steuerIdMeldung(-1), "Unbekannter Fehler");
}

TEST(SteuerIdPruefung, PlainCheckWithMarkerAndNullMarker) {
    char puffer[STEUERID_PUFFER_GROESSE];
    EXPECT_EQ(Pruefe_SteuerId_TestMerker("01234567888", "700000004", puffer), 0);
    EXPECT_STREQ(puffer, "8");
    EXPECT_EQ(Pruefe_SteuerId_TestMerker("01234567888", nullptr, puffer), 4);
    EXPECT_EQ(Pruefe_SteuerId_TestMerker("86095742719", nullptr, puffer), 0);
}

TEST(SteuerIdPruefung, SizedCheckRefusesWhatDoesNotFitAndLeavesTheBufferAlone) {
    std::string const laengste = "Erste Ziffer der SteuerId muss grösser als 3 sein."_latin9;
    ASSERT_EQ(laengste.size() + 1, STEUERID_PUFFER_GROESSE);
    struct Grenze {
        char const* id;
        std::size_t groesse;
        short ergebnis;
    };
    Grenze const faelle[] = {
        {"86095742719", 2, 0},   {"86095742719", 1, STEUERID_ABGEWIESEN}, {"86095742719", 0, STEUERID_ABGEWIESEN},
        {"06095742715", 51, 4}, {"06095742715", 50, STEUERID_ABGEWIESEN},
    };
    for (Grenze const& fall : faelle) {
        std::array<char, 64> puffer;
        puffer.fill('#');
        EXPECT_EQ(Pruefe_SteuerId_n(fall.id, puffer.data(), fall.groesse), fall.ergebnis) << fall.groesse;
        if (fall.ergebnis == STEUERID_ABGEWIESEN) {
            EXPECT_EQ(puffer[0], '#');
        }
        EXPECT_EQ(puffer[fall.groesse], '#');
    }
    char puffer[STEUERID_PUFFER_GROESSE] = "unberuehrt";
    EXPECT_EQ(Pruefe_SteuerId(nullptr, puffer), STEUERID_ABGEWIESEN);
    EXPECT_STREQ(puffer, "unberuehrt");
    EXPECT_EQ(Pruefe_SteuerId("86095742719", nullptr), STEUERID_ABGEWIESEN);
}

TEST(SteuerIdPruefung, AnUnterminatedIdIsReadNoFurtherThanOnePastItsLength) {
    // Twelve digits with no NUL after them: the check must not look further.
    char const ohneEnde[12] = {'8', '6', '0', '9', '5', '7', '4', '2', '7', '1', '9', '9'};
    char puffer[STEUERID_PUFFER_GROESSE];
    EXPECT_EQ(Pruefe_SteuerId(ohneEnde, puffer), vobabasis::STEUERID_FALSCHE_LAENGE);
}

TEST(SteuerIdPruefung, EveryLengthButElevenAndEveryNonDigitInEveryPlaceAreRefused) {
    std::string const gueltig = "86095742719";
    for (std::size_t laenge = 0; laenge <= 20; ++laenge) {
        if (laenge == gueltig.size()) continue;
        std::string const id = (gueltig + gueltig).substr(0, laenge);
        EXPECT_EQ(vobabasis::checkSteuerID(id, nullptr), vobabasis::STEUERID_FALSCHE_LAENGE) << id;
    }
    for (std::size_t pos = 0; pos < gueltig.size(); ++pos) {
        for (char const fremd : {' ', '/', '-', 'a', '\t', '\xe4'}) {
            std::string id = gueltig;
            id[pos] = fremd;
            EXPECT_EQ(vobabasis::checkSteuerID(id, nullptr), vobabasis::STEUERID_NICHT_NUMERISCH) << id;
        }
    }
}

TEST(SteuerIdPruefung, DeliveredCheckDigitIsTheCheckDigitOfTheFirstTenDigits) {
    // Ids of every shape the rule admits, with every last digit.
    for (char const* nummer : {"8609574271", "4703689281", "1234567899", "2576813141", "1213145678", "9876543219"}) {
        int const erwartet = vobabasis::calcPruefzifferSteuerID(nummer);
        for (char letzte = '0'; letzte <= '9'; ++letzte) {
            int pz = UNBERUEHRT;
            int const ergebnis = vobabasis::checkSteuerID(std::string(nummer) + letzte, &pz);
            EXPECT_EQ(pz, erwartet) << nummer;
            EXPECT_EQ(ergebnis == vobabasis::STEUERID_GUELTIG, letzte - '0' == erwartet) << nummer << letzte;
        }
    }
}
