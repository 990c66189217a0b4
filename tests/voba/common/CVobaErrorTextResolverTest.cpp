/*
 * Checks how a pair of component and code becomes an error text. A known pair yields a prefix with
 * both numbers followed by the text of its row; an unknown pair yields one fixed sentence without
 * a prefix. Each resolve also stores its result, which getErrorText reads back and setErrorText
 * replaces, so the tests share that state through static calls and their order matters for the
 * first one. The last tests read the trace that these calls write at debug level.
 */
#include "voba/common/CVobaErrorTextResolver.h"

#include "voba/common/Latin9.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace voba::literals;
using voba::VobaString;
using voba::common::CVobaErrorTextResolver;

namespace {

// Texts with umlauts carry the _latin9 suffix because the comparisons go byte by byte and an
// umlaut is a single byte in Latin-9. Pure ASCII texts have the same bytes either way and need no
// suffix.
char const* const KEIN_TEXT = "Sorry, kein Fehlertext für diesen Fehlercode vorhanden."_latin9;

// Builds the expected start of a found text; praefix(3, 6) gives "Fehler: Komponente/Kode: [3|6],
// Text: ".
std::string praefix(int komponente, int kode) {
    return "Fehler: Komponente/Kode: [" + std::to_string(komponente) + "|" + std::to_string(kode) + "], Text: ";
}

}  // namespace

// Needs to run before any call that leaves a text behind, since the stored text outlives a single
// test. GoogleTest runs the tests of a suite in the order of definition, so keep this one first.
TEST(CVobaErrorTextResolver, StoredTextIsEmptyBeforeAnyCall) {
    EXPECT_STREQ(CVobaErrorTextResolver::getErrorText(), "");
}

TEST(CVobaErrorTextResolver, KnownPairGivesPrefixAndRowText) {
    struct Fall {
        int komponente;
        int kode;
        char const* text;
    };
    // The text hangs on the whole pair, not on the code alone: code 22 has one text under
    // component 0 and another under 3, and code 6 differs between 3 and 5. Conversely, 0|1, 3|-1
    // and 5|1 share the same text and differ only in the prefix.
    Fall const faelle[] {
        {0, 0, "Verarbeitung fehlerfrei."},
        {3, 0, "Verarbeitung fehlerfrei."},
        {0, 1, "Verarbeitung fehlerhaft, keine genaueren Informationen vorhanden."},
        {3, -1, "Verarbeitung fehlerhaft, keine genaueren Informationen vorhanden."},
        {5, 1, "Verarbeitung fehlerhaft, keine genaueren Informationen vorhanden."},
        {0, 3, "Der übergebende Fehlerspeicher ist zu klein."_latin9},
        {0, 13, "Es ist eine unbekannte bzw. in dem Verfahren nicht unterstützte Datenart angeben."_latin9},
        {0, 22, "Die angegeben Parameter sind ungültig oder unvollständig."_latin9},
        {3, 6, "Die Eingabedaten konnten nicht geparsed werden."},
        {3, 17, "Die Größe des übergebenen Ausgabestrings ist inkorrekt."_latin9},
        {3, 22, "Interner Fehler, die Initialisierung des XERXES ist fehlgeschlagen."},
        {3, 102, "Eine Feldkennung ist doppelt angegeben."},
        {3, 107, "Es wurden formale Fehler in der Eingabedatei gefunden."},
        {5, 6, "Das angeforderte Artefakt existert nicht."},
        {5, 9, "Der Beginn des Ausdruckprozesses schlug fehl.Eventuell koennen notwendig Ressourcen nicht allokiert "
               "werden."},
        {5, 11, "Die Kombination aus Unterfallart und Veranlagungszeitraum wird nicht unterstuetzt."},
    };
    for (Fall const& fall : faelle) {
        std::string const erwartet = praefix(fall.komponente, fall.kode) + fall.text;
        EXPECT_EQ(CVobaErrorTextResolver::resolveVobaErrorText({fall.komponente, fall.kode}), erwartet);
        // The second read shows that the resolved text was stored, not merely returned.
        EXPECT_EQ(CVobaErrorTextResolver::getErrorText(), erwartet);
    }
}

TEST(CVobaErrorTextResolver, UnknownPairGivesFixedText) {
    // These pairs lie close to known ones: 3|22 has a text but 3|23 has none, and 3|-1 is known
    // while 0|-1 is not. Even code 0 has no text under components 1 and 4.
    std::vector<voba_fehler_t> const faelle {{3, 23}, {3, 101}, {5, 12}, {4, 0}, {1, 0}, {0, -1}, {-3, 0}};
    for (voba_fehler_t const& fehler : faelle) {
        EXPECT_STREQ(CVobaErrorTextResolver::resolveVobaErrorText(fehler), KEIN_TEXT);
        EXPECT_STREQ(CVobaErrorTextResolver::getErrorText(), KEIN_TEXT);
    }
}

// The table holds 65 pairs whose texts have 4031 bytes in all.
TEST(CVobaErrorTextResolver, TableHoldsSixtyFiveTexts) {
    std::set<std::pair<int, int>> gefunden;
    std::size_t bytes = 0;
    // The scan covers 13 components by 306 codes, well beyond the known rows on both sides, so
    // that a row added at an unexpected pair changes the count.
    for (int komponente = -2; komponente <= 10; ++komponente) {
        for (int kode = -5; kode <= 300; ++kode) {
            std::string const text = CVobaErrorTextResolver::resolveVobaErrorText({komponente, kode});
            if (text == KEIN_TEXT) continue;
            std::string const anfang = praefix(komponente, kode);
            // Stops the test on a mismatch, because the subtraction below is unsigned and only
            // meaningful when the text really starts with the prefix.
            ASSERT_EQ(text.compare(0, anfang.size(), anfang), 0) << text;
            gefunden.emplace(komponente, kode);
            // Counts the row text without its prefix. The sum is in bytes, so a text stored in
            // another encoding than Latin-9 would change it even if it read the same.
            bytes += text.size() - anfang.size();
        }
    }
    EXPECT_EQ(gefunden.size(), 65U);
    EXPECT_EQ(bytes, 4031U);
    int proKomponente[6] = {};
    for (auto const& [komponente, kode] : gefunden) ++proKomponente[komponente];
    // 23, 30 and 12 add up to the 65 pairs, which leaves nothing for components 1, 2 and 4.
    EXPECT_EQ(proKomponente[0], 23);
    EXPECT_EQ(proKomponente[3], 30);
    EXPECT_EQ(proKomponente[5], 12);
}

TEST(CVobaErrorTextResolver, SetTextIsReadBackUntilNextResolve) {
    CVobaErrorTextResolver::setErrorText("eigener Text");
    EXPECT_STREQ(CVobaErrorTextResolver::getErrorText(), "eigener Text");
    // An unknown pair overwrites the text set by hand too; the old text does not survive a failed
    // search.
    CVobaErrorTextResolver::resolveVobaErrorText({4, 0});
    EXPECT_STREQ(CVobaErrorTextResolver::getErrorText(), KEIN_TEXT);
    // Null is accepted and clears the stored text, so the reader gets an empty string and not a
    // null pointer.
    CVobaErrorTextResolver::setErrorText(nullptr);
    EXPECT_STREQ(CVobaErrorTextResolver::getErrorText(), "");
}

TEST(CVobaErrorTextResolver, FoundTextIsTracedAtDebugLevel) {
    LogCapture capture("voba.common.CVobaErrorTextResolver");
    CVobaErrorTextResolver::resolveVobaErrorText({3, 6});
    CVobaErrorTextResolver::resolveVobaErrorText({3, 23});
    // The first call finds a row and writes three lines; the second finds none and writes only its
    // begin and end. The traced class name lacks the leading C of the real one, and the comparison
    // is exact.
    std::vector<VobaString> const erwartet {
        "Beginn Methode VobaErrorTextResolver::resolveVobaErrorText",
        "Klartextfehler gefunden: Fehler: Komponente/Kode: [3|6], Text: Die Eingabedaten konnten nicht geparsed "
        "werden.",
        "Ende Methode VobaErrorTextResolver::resolveVobaErrorText",
        "Beginn Methode VobaErrorTextResolver::resolveVobaErrorText",
        "Ende Methode VobaErrorTextResolver::resolveVobaErrorText",
    };
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}

TEST(CVobaErrorTextResolver, SetAndGetAreTracedByName) {
    LogCapture capture("voba.common.CVobaErrorTextResolver");
    CVobaErrorTextResolver::setErrorText("x");
    CVobaErrorTextResolver::getErrorText();
    std::vector<VobaString> const erwartet {
        "Beginn Methode VobaErrorTextResolver::setErrorText",
        "Ende Methode VobaErrorTextResolver::setErrorText",
        "Beginn Methode VobaErrorTextResolver::getErrorText",
        "Ende Methode VobaErrorTextResolver::getErrorText",
    };
    EXPECT_EQ(capture.getTexte(LogLevel::Debug), erwartet);
}

TEST(CVobaErrorTextResolver, NothingIsWrittenWhenDebugIsOff) {
    // With the capture at info level both the found and the unknown pair, as well as set and get,
    // must leave no line at all.
    LogCapture capture("voba.common.CVobaErrorTextResolver", LogLevel::Info);
    CVobaErrorTextResolver::resolveVobaErrorText({3, 6});
    CVobaErrorTextResolver::resolveVobaErrorText({3, 23});
    CVobaErrorTextResolver::setErrorText("x");
    CVobaErrorTextResolver::getErrorText();
    EXPECT_TRUE(capture.getZeilen().empty());
}
