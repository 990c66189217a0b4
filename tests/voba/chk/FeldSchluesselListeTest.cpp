#include "voba/chk/FeldSchluesselListe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Teile {
    std::string feldkennung;
    std::uint32_t usb;
    std::uint32_t lfdNrVordruck;
    std::uint32_t mzi;
};

std::vector<Teile> teile(FeldSchluesselListe const& liste) {
    std::vector<Teile> ergebnis;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        FeldSchluessel const& schluessel = liste.at(i);
        ergebnis.push_back({schluessel.Feldkennung, schluessel.usb, schluessel.lfdNrVordruck, schluessel.mzi});
    }
    return ergebnis;
}

void erwarteTeile(FeldSchluesselListe const& liste, std::vector<Teile> const& erwartet, std::string const& text) {
    std::vector<Teile> const ist = teile(liste);
    ASSERT_EQ(ist.size(), erwartet.size()) << "text '" << text << "'";
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_EQ(ist[i].feldkennung, erwartet[i].feldkennung) << "text '" << text << "', key " << i;
        EXPECT_EQ(ist[i].usb, erwartet[i].usb) << "text '" << text << "', key " << i;
        EXPECT_EQ(ist[i].lfdNrVordruck, erwartet[i].lfdNrVordruck) << "text '" << text << "', key " << i;
        EXPECT_EQ(ist[i].mzi, erwartet[i].mzi) << "text '" << text << "', key " << i;
    }
}

FeldSchluessel schluessel(char const* feldkennung, std::uint32_t usb, std::uint32_t lfdNrVordruck, std::uint32_t mzi) {
    return FeldSchluessel(usb, feldkennung, lfdNrVordruck, mzi);
}

}  // namespace

TEST(FeldSchluesselListe, ParsesEveryShapeOfKeyText) {
    struct Fall {
        std::string text;
        int angehaengt;
        std::vector<Teile> schluessel;
    };
    std::string const name120(120, 'n');
    std::string const name99(99, 'n');
    std::vector<Fall> const faelle = {
        {"0100013@2/3.4", 1, {{"0100013", 2, 3, 4}}},
        {" 0100013 / 3 ", 1, {{"0100013", 0, 3, 0}}},
        {"0100013 @ 2", 1, {{"0100013", 2, 0, 0}}},
        {"a,b;c", 3, {{"a", 0, 0, 0}, {"b", 0, 0, 0}, {"c", 0, 0, 0}}},
        {"a;;b,", 2, {{"a", 0, 0, 0}, {"b", 0, 0, 0}}},
        {";", 0, {}},
        {",,;", 0, {}},
        {"", 0, {}},
        {"@5", 0, {}},
        {" /3", 0, {}},
        {".7", 0, {}},
        {"x; ;y", 3, {{"x", 0, 0, 0}, {" ", 0, 0, 0}, {"y", 0, 0, 0}}},
        {"   ", 1, {{"   ", 0, 0, 0}}},
        {"x@1 2", 1, {{"x", 12, 0, 0}}},
        {"x/3a", 1, {{"x", 0, 3, 0}}},
        {"x/a3", 1, {{"x", 0, 0, 0}}},
        {"x/", 1, {{"x", 0, 0, 0}}},
        {"x@", 1, {{"x", 0, 0, 0}}},
        {"x.", 1, {{"x", 0, 0, 0}}},
        {"0100013@-1", 1, {{"0100013", 0, 0, 0}}},
        {"0100013/+3", 1, {{"0100013", 0, 0, 0}}},
        {"x@2.4", 1, {{"x", 2, 0, 4}}},
        {"x.2@1", 1, {{"x", 1, 0, 2}}},
        {"a.b/3", 1, {{"a.b", 0, 3, 0}}},
        {"a.b", 1, {{"a", 0, 0, 0}}},
        {"x/3.2@1", 1, {{"x/3", 1, 0, 2}}},
        {" b/ppp@5 ", 1, {{"b/ppp", 5, 0, 0}}},
        {"x\t/1", 1, {{"x\t", 0, 1, 0}}},
        {"\xe4nderung/2", 1, {{"\xe4nderung", 0, 2, 0}}},
        // Beyond 32 bits the numbers wrap as unsigned 32-bit numbers.
        {"x/4294967295.4294967296", 1, {{"x", 0, 4294967295U, 0}}},
        {"x@99999999999", 1, {{"x", 1215752191U, 0, 0}}},
        {name120 + "/1", 1, {{name99, 0, 1, 0}}},
    };
    for (Fall const& fall : faelle) {
        std::string const& text = fall.text;
        FeldSchluesselListe ausZeichen;
        EXPECT_EQ(ausZeichen.parseFeldSchluesselListe(text.c_str()), fall.angehaengt) << "text '" << text << "'";
        erwarteTeile(ausZeichen, fall.schluessel, text);
        FeldSchluesselListe ausText;
        EXPECT_EQ(ausText.parseFeldSchluesselListe(voba::VobaString(text)), fall.angehaengt) << "text '" << text << "'";
        erwarteTeile(ausText, fall.schluessel, text);
    }
}

TEST(FeldSchluesselListe, ParsingANullTextAppendsNothing) {
    FeldSchluesselListe liste;
    EXPECT_EQ(liste.parseFeldSchluesselListe(static_cast<char const*>(nullptr)), 0);
    EXPECT_EQ(liste.size(), 0U);
}

TEST(FeldSchluesselListe, ParsingAppendsToTheKeysAlreadyThere) {
    FeldSchluesselListe liste(schluessel("a", 1, 2, 3));
    EXPECT_EQ(liste.parseFeldSchluesselListe("b/1;c.2"), 2);
    erwarteTeile(liste, {{"a", 1, 2, 3}, {"b", 0, 1, 0}, {"c", 0, 0, 2}}, "b/1;c.2");
}

TEST(FeldSchluesselListe, OnePieceIsParsedBetweenItsTwoPointers) {
    char const text[] = "0100013/2;@3";
    FeldSchluesselListe liste;
    EXPECT_FALSE(liste.parseFeldSchluessel(text, text));
    EXPECT_FALSE(liste.parseFeldSchluessel(nullptr, nullptr));
    EXPECT_TRUE(liste.parseFeldSchluessel(text, text + 9));
    EXPECT_FALSE(liste.parseFeldSchluessel(text + 10, text + 12));  // "@3": no name
    // Only the characters before the end pointer count: "01000" ends the piece.
    EXPECT_TRUE(liste.parseFeldSchluessel(text, text + 5));
    erwarteTeile(liste, {{"0100013", 0, 2, 0}, {"01000", 0, 0, 0}}, "pieces");
}

TEST(FeldSchluesselListe, TrimMovesBothPointersOverBlanksOnly) {
    struct Fall {
        char const* text;
        std::size_t erstes;
        std::size_t letztes;
        std::size_t erwartetErstes;
        std::size_t erwartetLetztes;
    };
    for (Fall const& fall : {Fall{"  ab  ", 0, 5, 2, 3}, Fall{"ab", 0, 1, 0, 1}, Fall{"    ", 0, 3, 0, 3},
                             Fall{" \tx\t ", 0, 4, 1, 3}, Fall{"x", 0, 0, 0, 0}, Fall{"  x  y  ", 1, 4, 2, 2}}) {
        char const* erstes = fall.text + fall.erstes;
        char const* letztes = fall.text + fall.letztes;
        FeldSchluesselListe__trim(erstes, letztes);
        EXPECT_EQ(erstes, fall.text + fall.erwartetErstes) << "'" << fall.text << "'";
        EXPECT_EQ(letztes, fall.text + fall.erwartetLetztes) << "'" << fall.text << "'";
    }
}

TEST(FeldSchluesselListe, TrimWithANullPointerStaysInsideTheText) {
    char const text[] = "   x ";
    char const* erstes = text;
    char const* letztes = nullptr;
    FeldSchluesselListe__trim(erstes, letztes);
    EXPECT_EQ(erstes, text + 3);
    EXPECT_EQ(letztes, nullptr);

    char const* keinesErstes = nullptr;
    char const* letztesBlank = text + 4;
    FeldSchluesselListe__trim(keinesErstes, letztesBlank);
    EXPECT_EQ(keinesErstes, nullptr);
    EXPECT_EQ(letztesBlank, text + 4);
}

TEST(FeldSchluesselListe, TextWritesFieldIdFormAndRowButNoUsb) {
    struct Fall {
        std::vector<FeldSchluessel> schluessel;
        char const* text;
    };
    std::vector<Fall> const faelle = {
        {{}, ""},
        {{schluessel("0100013", 2, 3, 4)}, "0100013/3.4"},
        {{schluessel("a", 0, 0, 0), schluessel("b", 7, 0, 0)}, "a;b"},
        {{schluessel("a", 0, 0, 5), schluessel("b", 0, 6, 0)}, "a.5;b/6"},
        {{schluessel("a", 0, 0xFFFFFFFFU, 0xFFFFFFFFU)}, "a/4294967295.4294967295"},
    };
    for (Fall const& fall : faelle) {
        FeldSchluesselListe liste;
        for (FeldSchluessel const& einer : fall.schluessel)
            liste = FeldSchluesselListe(liste, FeldSchluesselListe(einer));
        EXPECT_EQ(liste.toString(), fall.text);
        std::ostringstream stream;
        stream << liste;
        EXPECT_EQ(stream.str(), fall.text);
    }
}

TEST(FeldSchluesselListe, ParsingTheTextGivesTheKeysBackWithoutUsb) {
    FeldSchluesselListe liste;
    liste.parseFeldSchluesselListe("a@3/1.2;b/4;c.5;d");
    FeldSchluesselListe wieder;
    EXPECT_EQ(wieder.parseFeldSchluesselListe(liste.toString()), 4);
    erwarteTeile(wieder, {{"a", 0, 1, 2}, {"b", 0, 4, 0}, {"c", 0, 0, 5}, {"d", 0, 0, 0}}, liste.toString());
}

TEST(FeldSchluesselListe, IdsWithAMarkerOrAnOuterBlankAreNotGivenBackByTheirText) {
    struct Fall {
        std::string text;
        std::string geschrieben;
        std::vector<Teile> wieder;
    };
    // Cut to 99 characters, the id ends with a blank.
    std::string const name98(98, 'n');
    std::vector<Fall> const faelle = {
        {"b/ppp@5", "b/ppp", {{"b", 0, 0, 0}}},
        {name98 + "  x", name98 + " ", {{name98, 0, 0, 0}}},
    };
    for (Fall const& fall : faelle) {
        FeldSchluesselListe liste;
        liste.parseFeldSchluesselListe(fall.text);
        std::string const text(liste.toString());
        EXPECT_EQ(text, fall.geschrieben) << fall.text;
        FeldSchluesselListe wieder;
        wieder.parseFeldSchluesselListe(text);
        erwarteTeile(wieder, fall.wieder, fall.text);
    }
}

TEST(FeldSchluesselListe, JoiningDropsTheSecondListsRepeatsOfTheFirstOnly) {
    FeldSchluesselListe erste;
    erste.parseFeldSchluesselListe("A/1;B/2;A/1");
    FeldSchluesselListe zweite(schluessel("B", 0xFFFFFFFFU, 2, 0));  // equal to B: USB -1 counts as 0
    zweite.parseFeldSchluesselListe("C;C;B@1/2;A/2");
    FeldSchluesselListe const verbunden(erste, zweite);
    erwarteTeile(verbunden,
                 {{"A", 0, 1, 0},
                  {"B", 0, 2, 0},
                  {"A", 0, 1, 0},
                  {"C", 0, 0, 0},
                  {"C", 0, 0, 0},
                  {"B", 1, 2, 0},
                  {"A", 0, 2, 0}},
                 "joined");
}

TEST(FeldSchluesselListe, CopiesAreIndependentOfTheirSource) {
    FeldSchluesselListe quelle;
    quelle.parseFeldSchluesselListe("a;b");
    FeldSchluesselListe kopie(quelle);
    FeldSchluesselListe zugewiesen;
    zugewiesen = quelle;
    quelle.parseFeldSchluesselListe("c");
    EXPECT_EQ(kopie.toString(), "a;b");
    EXPECT_EQ(zugewiesen.toString(), "a;b");
    EXPECT_EQ(quelle.toString(), "a;b;c");
}

TEST(FeldSchluesselListe, APositionOutsideTheListRaisesOutOfRange) {
    FeldSchluesselListe const liste(schluessel("a", 0, 0, 0));
    EXPECT_EQ(liste.at(0).Feldkennung, "a");
    EXPECT_THROW(static_cast<void>(liste.at(1)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(FeldSchluesselListe().at(0)), std::out_of_range);
}
