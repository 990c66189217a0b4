// Invariants of the built-in tax-office table and of the lists that follow
// from it, checked on the real data.
#include "voba/reference/FinanzamtData.h"

#include "support/FinanzamtTexte.h"
#include "voba/common/Latin9.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace voba::literals;
using voba::finanzaemter::FinanzamtData;

namespace {

// The offices of the table that stand in no per-Land list (where the table
// holds them at all).
std::set<int> const ohneLandesListe = {
    1055, 1128, 1138, 2201, 2210, 2216, 2220, 2228, 2230, 2235, 2380, 2381, 2382, 2384, 2385,
    2386, 2390, 2391, 2392, 2393, 2457, 2476, 2477, 2478, 2892, 2896, 5149, 5170, 5171, 5172,
    5173, 5174, 5176, 5181, 5182, 5183, 5270, 5271, 5272, 5281, 5282, 5283, 5371, 5372, 5373,
    5374, 5375, 5376, 5381, 5382, 5383, 5384, 9142, 9149, 9180, 9187, 9189};

std::vector<int> const landesPrefixe = {10, 11, 21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 40, 41, 51, 52, 53, 91, 92};

struct Eintrag {
    int nummer;
    std::string name;
    bool operator==(Eintrag const&) const = default;
};

// An expected entry. Expected lists are plain arrays: clang 14 crashes on
// _latin9 literals in the initializer list of a standard container.
struct Soll {
    int nummer;
    char const* name;
};

template <std::size_t N>
std::vector<Eintrag> alsEintraege(Soll const (&soll)[N]) {
    std::vector<Eintrag> ergebnis;
    for (Soll const& eintrag : soll) ergebnis.push_back({eintrag.nummer, eintrag.name});
    return ergebnis;
}

template <std::size_t N>
char const* nameVon(Soll const (&soll)[N], int nummer) {
    for (Soll const& eintrag : soll) {
        if (eintrag.nummer == nummer) return eintrag.name;
    }
    return nullptr;
}

std::ostream& operator<<(std::ostream& out, Eintrag const& eintrag) {
    return out << eintrag.nummer << " " << eintrag.name;
}

// The entries before the terminating one; the terminating entry must be {0, "-", '-'}.
std::vector<Eintrag> eintraege(_FAListe const* liste) {
    std::vector<Eintrag> ergebnis;
    for (; liste->nummer != 0; ++liste) {
        EXPECT_EQ(liste->kennzeichen, 'J') << liste->nummer;
        ergebnis.push_back({liste->nummer, liste->name});
    }
    EXPECT_STREQ(liste->name, "-");
    EXPECT_EQ(liste->kennzeichen, '-');
    return ergebnis;
}

std::vector<t_finanzamt const*> records() {
    FinanzamtData::Container const* container = FinanzamtData::getFinanzamtContainer();
    std::vector<t_finanzamt const*> ergebnis;
    for (std::int32_t index = 0; index < container->anzahl; ++index) ergebnis.push_back(&container->eintraege[index]);
    return ergebnis;
}

bool istErlaubtesZeichen(unsigned char zeichen) {
    static std::string const umlaute = "ÄÖÜäöüß"_latin9;
    return zeichen < 0x80 || umlaute.find(static_cast<char>(zeichen)) != std::string::npos;
}

}  // namespace

TEST(FinanzamtData, ContainerHoldsTheWholeTableFromTheStart) {
    FinanzamtData::Container const* container = FinanzamtData::getFinanzamtContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->anzahl, 601);
    EXPECT_EQ(container->eintraege, &voba::finanzaemter::finanzaemter[0]);
    EXPECT_EQ(container->eintraege[0].bufaNr, 1010);
    EXPECT_EQ(container->eintraege[container->anzahl - 1].bufaNr, 9259);
    EXPECT_EQ(FinanzamtData::getFinanzamtContainer(), container);
    FinanzamtData::initialize();
    EXPECT_EQ(FinanzamtData::getFinanzamtContainer(), container);
    EXPECT_EQ(container->anzahl, 601);
}

TEST(FinanzamtData, NumbersAscendStrictlyAndTheirTextIsTheirDigits) {
    int vorige = 0;
    for (t_finanzamt const* record : records()) {
        EXPECT_GT(record->bufaNr, vorige);
        EXPECT_GE(record->bufaNr, 1000);
        EXPECT_LE(record->bufaNr, 9999);
        EXPECT_EQ(std::string(record->bufaNrText, sizeof(record->bufaNrText)), std::to_string(record->bufaNr) + '\0');
        vorige = record->bufaNr;
    }
}

TEST(FinanzamtData, EveryTextIsNulTerminatedAndNulFilledWithinItsField) {
    for (t_finanzamt const* record : records()) {
        for (auto const& feld : voba::test::recordTextFelder) {
            char const* text = voba::test::feldText(*record, feld);
            std::size_t const laenge = strnlen(text, feld.breite);
            ASSERT_LT(laenge, feld.breite) << record->bufaNr << " " << feld.name << " overflows";
            for (std::size_t pos = laenge; pos < feld.breite; ++pos) {
                EXPECT_EQ(text[pos], '\0') << record->bufaNr << " " << feld.name;
            }
        }
    }
}

TEST(FinanzamtData, TextsHoldNoByteBeyondAsciiButTheGermanLetters) {
    for (t_finanzamt const* record : records()) {
        for (auto const& feld : voba::test::recordTextFelder) {
            for (char const* text = voba::test::feldText(*record, feld); *text != '\0'; ++text) {
                unsigned char const zeichen = static_cast<unsigned char>(*text);
                EXPECT_TRUE(istErlaubtesZeichen(zeichen)) << record->bufaNr << " " << feld.name;
                EXPECT_GE(zeichen, 0x20) << record->bufaNr << " " << feld.name;
            }
        }
    }
}

TEST(FinanzamtData, OfficesHaveNameAndTelephoneAndNoDataTheDirectoryLacks) {
    // The directory carries no addendum, bank accounts, P.O. boxes, opening
    // hours or remarks; none may appear in the table.
    std::set<std::string> const leereFelder = {
        "namenszusatz", "grosskundenPlz", "postfachPlz", "postfach", "blz1", "kontonummer1", "bankname1", "iban1",
        "bic1", "kontoBufaNr1", "blz2", "kontonummer2", "bankname2", "iban2", "bic2", "kontoBufaNr2",
        "oeffnungszeiten", "email2", "internet2", "bemerkung", "bezugBufaNr", "hinweisAussenstellen"};
    for (t_finanzamt const* record : records()) {
        EXPECT_STRNE(record->name, "") << record->bufaNr;
        EXPECT_STRNE(record->telefon, "") << record->bufaNr;
        std::size_t const plz = std::strlen(record->plz);
        EXPECT_TRUE(plz == 0 || plz == 5) << record->bufaNr;
        for (auto const& feld : voba::test::recordTextFelder) {
            if (leereFelder.count(feld.name) != 0) {
                EXPECT_STREQ(voba::test::feldText(*record, feld), "") << record->bufaNr << " " << feld.name;
            }
        }
    }
}

TEST(FinanzamtData, RecordsCarryTheDirectoryEntries) {
    t_finanzamt const& saarlouis = voba::finanzaemter::finanzaemter[0];
    EXPECT_STREQ(saarlouis.name, "Saarlouis");
    EXPECT_STREQ(saarlouis.strasse, "Gaswerkweg 25");
    EXPECT_STREQ(saarlouis.plz, "66740");
    EXPECT_STREQ(saarlouis.ort, "Saarlouis");
    EXPECT_STREQ(saarlouis.telefon, "06831 4490");
    EXPECT_STREQ(saarlouis.internet, "http://www.finanzamt-saarlouis.de");

    for (t_finanzamt const* record : records()) {
        if (record->bufaNr == 1040) {
            EXPECT_STREQ(record->name, "Saarbrücken I"_latin9);
            EXPECT_STREQ(record->ort, "Saarbrücken - Eschberg"_latin9);
        }
        // The one street too long for its field, shortened.
        if (record->bufaNr == 2603) {
            EXPECT_STREQ(record->strasse, "Kaiser-Friedrich-Prom. 8-10");
        }
        if (record->bufaNr == 9259) {
            EXPECT_STREQ(record->name, "Zeil am Main mit Außenstelle Ebern"_latin9);
        }
    }
}

TEST(FinanzamtData, PerLandListsFollowFromTheTable) {
    std::set<int> const mitListe(landesPrefixe.begin(), landesPrefixe.end());
    for (int prefix = -1; prefix <= 100; ++prefix) {
        if (mitListe.count(prefix) == 0) {
            EXPECT_EQ(voba::finanzaemter::getFASubList(prefix), nullptr) << prefix;
        }
    }
    EXPECT_EQ(voba::finanzaemter::getFASubList(1010), nullptr);

    for (int prefix : landesPrefixe) {
        std::vector<Eintrag> erwartet;
        for (t_finanzamt const* record : records()) {
            if (record->bufaNr / 100 != prefix || ohneLandesListe.count(record->bufaNr) != 0) continue;
            std::string name = std::string("Finanzamt ") + record->name;
            if (record->namenszusatz[0] != '\0') name += std::string(" ") + record->namenszusatz;
            erwartet.push_back({record->bufaNr, name});
        }
        _FAListe const* liste = voba::finanzaemter::getFASubList(prefix);
        ASSERT_NE(liste, nullptr) << prefix;
        EXPECT_FALSE(erwartet.empty()) << prefix;
        EXPECT_EQ(eintraege(liste), erwartet) << prefix;
    }

    std::vector<Eintrag> const saarland = eintraege(voba::finanzaemter::getFASubList(10));
    EXPECT_EQ(saarland.front(), (Eintrag{1010, "Finanzamt Saarlouis"}));
    EXPECT_EQ(eintraege(voba::finanzaemter::getFASubList(92)).front().nummer, 9201);
}

TEST(FinanzamtData, LandListIsTheTwentyTwoPrefixes) {
    Soll const erwartet[] = {
        {28, "Baden-Württemberg"_latin9},
        {91, "Bayern (Zuständigkeit Nadu - München)"_latin9},
        {92, "Bayern (Zuständigkeit Nadu - Nürnberg)"_latin9},
        {11, "Berlin"},
        {30, "Brandenburg"},
        {24, "Bremen"},
        {22, "Hamburg"},
        {26, "Hessen"},
        {40, "Mecklenburg-Vorpommern"},
        {23, "Niedersachsen"},
        {51, "Nordrhein-Westfalen (51)"},
        {52, "Nordrhein-Westfalen (52)"},
        {53, "Nordrhein-Westfalen (53)"},
        {54, "Nordrhein-Westfalen (54)"},
        {55, "Nordrhein-Westfalen (55)"},
        {56, "Nordrhein-Westfalen (56)"},
        {27, "Rheinland-Pfalz"},
        {10, "Saarland"},
        {32, "Sachsen"},
        {31, "Sachsen-Anhalt"},
        {21, "Schleswig-Holstein"},
        {41, "Thüringen"_latin9},
    };
    EXPECT_EQ(eintraege(voba::finanzaemter::getFALandList()), alsEintraege(erwartet));
}

TEST(FinanzamtData, TestListIsTheTestTrainingAndAcceptanceOffices) {
    struct Lauf {
        int von;
        int bis;
    };
    std::vector<Lauf> const laeufe = {
        {1096, 1099}, {1140, 1140}, {1194, 1198}, {2138, 2139}, {2293, 2293}, {2375, 2379}, {2388, 2388}, {2497, 2497},
        {2653, 2653}, {2655, 2655}, {2657, 2658}, {2670, 2670}, {2678, 2678}, {2680, 2681}, {2683, 2684},
        {2689, 2690}, {2692, 2695}, {2697, 2698}, {2749, 2749}, {2799, 2799}, {2866, 2868}, {2872, 2873}, {2875, 2875},
        {3093, 3094}, {3096, 3098}, {3196, 3196}, {3198, 3198}, {3247, 3248}, {4097, 4098}, {4198, 4198},
        {5192, 5192}, {5400, 5424}, {5500, 5519}, {5600, 5624}, {9172, 9173}, {9179, 9180}, {9186, 9186},
        {9197, 9199}, {9282, 9283}, {9296, 9296}, {9299, 9299}};
    Soll const benannt[] = {
        {1096, "Testfinanzamt Saarland"},
        {1197, "Berlin - Testsystem"},
        {2749, "Testfinanzamt Rheinland-Pfalz"},
        {3098, "Test-FA TFA Cottbus"},
        {4198, "Testfinanzamt Thüringen"_latin9},
        {9180, "Schulungsfinanzamt München (München II und ZFA)"_latin9},
        {9299, "Finanzamt Test-FA OFD Nbg."},
    };
    Soll const land[] = {
        {10, "Saarland"},      {11, "Berlin"},        {21, "Schleswig-Holstein"},     {22, "Hamburg"},      {23, "Niedersachsen"},
        {24, "Bremen"},        {26, "Hessen"},        {27, "Rheinland-Pfalz"},        {28, "Baden-Württemberg"_latin9},
        {30, "Brandenburg"},   {31, "Sachsen-Anhalt"}, {32, "Sachsen"},               {40, "Mecklenburg-Vorpommern"},
        {41, "Thüringen"_latin9}, {91, "Bayern"},     {92, "Bayern"}};

    std::vector<Eintrag> erwartet;
    for (Lauf const& lauf : laeufe) {
        for (int nummer = lauf.von; nummer <= lauf.bis; ++nummer) {
            bool const nordrheinWestfalen = nummer == 5192 || (nummer >= 5400 && nummer <= 5699);
            std::string const nummerText = std::to_string(nummer);
            if (char const* name = nameVon(benannt, nummer)) {
                erwartet.push_back({nummer, name});
            } else if (nordrheinWestfalen) {
                erwartet.push_back({nummer, "Testfinanzamt Nordrhein-Westfalen -" + nummerText + "-"});
            } else {
                erwartet.push_back({nummer, "Testfinanzamt " + std::string(nameVon(land, nummer / 100)) + " " + nummerText});
            }
        }
    }
    ASSERT_EQ(erwartet.size(), 141U);
    std::vector<Eintrag> const testListe = eintraege(voba::finanzaemter::getFATestList());
    EXPECT_EQ(testListe, erwartet);
    EXPECT_EQ(testListe.front(), (Eintrag{1096, "Testfinanzamt Saarland"}));

    // No test office stands in a per-Land list.
    for (Eintrag const& test : testListe) {
        if (_FAListe const* landesListe = voba::finanzaemter::getFASubList(test.nummer / 100)) {
            for (Eintrag const& amt : eintraege(landesListe)) EXPECT_NE(amt.nummer, test.nummer);
        }
    }
}
