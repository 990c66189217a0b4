#include "voba/common/LaenderListe.h"

#include "voba/common/Latin9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <span>
#include <vector>

using namespace voba::literals;
using voba::VobaString;
using voba::common::LaenderListe;

namespace {

// The alpha-2 codes of the 245 state rows, in line order.
std::vector<char const*> const ALPHA2_CODES {
    "AF", "EG", "AX", "AL", "DZ", "VI", "UM", "AS", "AD", "AO", "AI", "AQ", "AG", "GQ", "AR", "AM",
    "AW", "AZ", "ET", "AU", "BS", "BH", "BD", "BB", "BY", "BE", "BZ", "BJ", "BM", "BT", "BO", "BA",
    "BW", "BR", "VG", "BN", "BG", "BF", "BI", "_NULL_", "CL", "CN", "CK", "CR", "CI", "DK", "DE", "DM",
    "DO", "DJ", "EC", "SV", "ER", "EE", "FK", "FO", "FJ", "FI", "FR", "GF", "PF", "GA", "GM", "GE",
    "GH", "GI", "GD", "GR", "GL", "GB", "GP", "GU", "GT", "GG", "GN", "GW", "GY", "HT", "HM", "HN",
    "HK", "IN", "ID", "IM", "IQ", "IR", "IE", "IS", "IL", "IT", "JM", "JP", "YE", "JE", "JO", "KY",
    "KH", "CM", "CA", "CV", "KZ", "QA", "KE", "KG", "KI", "CC", "CO", "KM", "CD", "CG", "KP", "KR",
    "KO", "HR", "CU", "KW", "LA", "LS", "LV", "LB", "LR", "LY", "LI", "LT", "LU", "MO", "MG", "MW",
    "MY", "MV", "ML", "MT", "MA", "MH", "MQ", "MR", "MU", "YT", "MK", "MX", "FM", "MD", "MC", "MN",
    "ME", "MS", "MZ", "MM", "NA", "NR", "NP", "NC", "NZ", "NI", "NL", "AN", "NE", "NG", "NU", "MP",
    "NF", "NO", "OM", "AT", "PK", "PS", "PW", "PA", "PG", "PY", "_NULL_", "PE", "PH", "PN", "PL", "PT",
    "PR", "RE", "RW", "RO", "RU", "SB", "ZM", "WS", "SM", "ST", "SA", "SE", "CH", "SN", "_NULL_", "RS",
    "SC", "SL", "ZW", "SG", "SK", "SI", "SO", "ES", "LK", "SH", "KN", "LC", "PM", "VC", "ZA", "SD",
    "GS", "SR", "SJ", "SZ", "SY", "TJ", "TW", "TZ", "TH", "TL", "TG", "TK", "TO", "TT", "TD", "CZ",
    "TN", "TR", "TM", "TC", "TV", "UG", "UA", "HU", "UY", "UZ", "VU", "VA", "VE", "AE", "US", "VN",
    "WF", "CX", "EH", "CF", "CY",
};

bool grossbuchstaben(VobaString const& text, std::size_t von, std::size_t bis) {
    return text.size() >= von && text.size() <= bis &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool dreiZiffern(VobaString const& text) {
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A line of the list with its five columns in file order.
struct Zeile {
    std::size_t zeile;
    char const* felder[5];
};

void erwarteSpalten(std::vector<LaenderListe::LaenderListenEintrag> const& laender, std::span<Zeile const> zeilen) {
    for (Zeile const& erwartet : zeilen) {
        auto const& eintrag = laender[erwartet.zeile];
        std::vector<VobaString> const felder {eintrag.bezeichnung, eintrag.isoAlpha3, eintrag.ofdLaenderschluessel,
                                              eintrag.lohnLaenderkennzeichen, eintrag.isoAlpha2};
        EXPECT_EQ(felder, std::vector<VobaString>(std::begin(erwartet.felder), std::end(erwartet.felder)))
            << erwartet.zeile;
    }
}

}  // namespace

TEST(LaenderListe, NewListHoldsOneEntryPerLine) {
    LaenderListe const liste;
    auto const& laender = liste.getLaender();
    ASSERT_EQ(laender.size(), 266U);
    ASSERT_EQ(ALPHA2_CODES.size(), 245U);
    for (std::size_t zeile = 0; zeile < 21; ++zeile) {
        EXPECT_TRUE(laender[zeile].istKommentar()) << zeile;
    }
    for (std::size_t zeile = 21; zeile < 266; ++zeile) {
        EXPECT_FALSE(laender[zeile].istKommentar()) << zeile;
        EXPECT_EQ(laender[zeile].isoAlpha2, ALPHA2_CODES[zeile - 21]) << laender[zeile].bezeichnung;
    }
    EXPECT_EQ(laender[21].bezeichnung, "Afghanistan");
    EXPECT_EQ(laender[22].bezeichnung, "\xC4gypten");
    EXPECT_EQ(laender[23].bezeichnung, "Åland Inseln"_latin9);
    EXPECT_EQ(laender[265].bezeichnung, "Zypern");
}

TEST(LaenderListe, CommentLinesGiveTheirPiecesBetweenSemicolons) {
    LaenderListe const liste;
    auto const& laender = liste.getLaender();
    Zeile const faelle[] {
        {0, {"###############################################################", "", "", "", ""}},
        {1, {"#", "", "", "", ""}},
        {2, {"# staaten.csv", "", "", "", ""}},
        {5, {"# Format: <Bezeichnung des Staates>", "<ISO 3166 ALPHA3-Code>", "<OFD-Laenderschluessel>",
             "<QuelsoLohn-Länderkennzeichen>"_latin9, "<ISO 3166 ALPHA2-Code>"}},
        {10, {"# das Zeichen '", "' verwendet. Der Zeilentrenner ist mit einer neuen Zeile identisch.", "", "", ""}},
        {15, {"# Falls für einen Staat kein Mapping auf das <QuelsoLohn-Länderkennzeichen> verfügbar ist, muss der "_latin9
              "Wert '_NULL_' eingetragen werden."_latin9, "", "", "", ""}},
        {18, {"# Umlaute: \xC4\xE4\xD6\xF6\xDC\xFC\xDF", "", "", "", ""}},
        {20, {"#", "", "", "", ""}},
    };
    erwarteSpalten(laender, faelle);
    EXPECT_EQ(std::count_if(laender.begin(), laender.end(), [](auto const& e) { return e.isoAlpha2.empty(); }), 20);
}

TEST(LaenderListe, StateRowsKeepTheirFiveColumns) {
    LaenderListe const liste;
    auto const& laender = liste.getLaender();
    Zeile const faelle[] {
        {21, {"Afghanistan", "AFG", "423", "AFG", "AF"}},
        {23, {"Åland Inseln"_latin9, "ALA", "128", "_NULL_", "AX"}},
        {27, {"Amerikanisch-Ozeanien (US Minor Outlying Islands)", "UMI", "599", "_NULL_", "UM"}},
        {60, {"Canton und Enderbury", "_NULL_", "_NULL_", "CUE", "_NULL_"}},
        {67, {"Deutschland", "DEU", "000", "D", "DE"}},
        {93, {"Guatemala", "GTQ", "345", "GCA", "GT"}},
        {133, {"Kosovo", "KOS", "150", "KOS", "KO"}},
        {265, {"Zypern", "CYP", "181", "CY", "CY"}},
    };
    erwarteSpalten(laender, faelle);

    std::set<VobaString> codes;
    int ohneCode = 0;
    int ohneLohnKennzeichen = 0;
    for (std::size_t zeile = 21; zeile < laender.size(); ++zeile) {
        auto const& eintrag = laender[zeile];
        if (eintrag.isoAlpha2 == "_NULL_") {
            ++ohneCode;
            EXPECT_EQ(eintrag.isoAlpha3, "_NULL_");
            EXPECT_EQ(eintrag.ofdLaenderschluessel, "_NULL_");
        } else {
            EXPECT_TRUE(grossbuchstaben(eintrag.isoAlpha2, 2, 2)) << eintrag.bezeichnung;
            EXPECT_TRUE(grossbuchstaben(eintrag.isoAlpha3, 3, 3)) << eintrag.bezeichnung;
            EXPECT_TRUE(dreiZiffern(eintrag.ofdLaenderschluessel)) << eintrag.bezeichnung;
            codes.insert(eintrag.isoAlpha2);
        }
        if (eintrag.lohnLaenderkennzeichen == "_NULL_") {
            ++ohneLohnKennzeichen;
        } else {
            EXPECT_TRUE(grossbuchstaben(eintrag.lohnLaenderkennzeichen, 1, 3)) << eintrag.bezeichnung;
        }
    }
    EXPECT_EQ(ohneCode, 3);
    EXPECT_EQ(ohneLohnKennzeichen, 3);
    EXPECT_EQ(codes.size(), 242U);
}

TEST(LaenderListe, OnlyStateRowsMakeACodeKnown) {
    struct Fall {
        VobaString code;
        bool bekannt;
    };
    std::vector<Fall> const faelle {
        {"DE", true},
        {"AN", true},
        {"KO", true},
        {"CY", true},
        {"AF", true},
        {"AX", true},
        {"de", false},
        {"DEU", false},
        {" DE", false},
        {"DE ", false},
        {"D", false},
        {"XX", false},
        {"GTM", false},
        {"_NULL_", false},
        {"", false},
        {"<ISO 3166 ALPHA2-Code>", false},
        {"#", false},
        {"true", false},
    };
    LaenderListe liste;
    for (Fall const& fall : faelle) EXPECT_EQ(liste.istAlpha2Bekannt(fall.code), fall.bekannt) << fall.code;
    for (char const* code : ALPHA2_CODES) {
        if (VobaString(code) != "_NULL_") {
            EXPECT_TRUE(liste.istAlpha2Bekannt(code)) << code;
        }
    }

    liste.liesLaender();
    ASSERT_EQ(liste.getLaender().size(), 532U);
    EXPECT_EQ(liste.getLaender()[266].bezeichnung, liste.getLaender()[0].bezeichnung);
    for (Fall const& fall : faelle) EXPECT_EQ(liste.istAlpha2Bekannt(fall.code), fall.bekannt) << fall.code;
}

TEST(LaenderListe, CopiedEntriesOwnTheirTexts) {
    LaenderListe const liste;
    LaenderListe::LaenderListenEintrag kopie = liste.getLaender()[67];
    kopie.isoAlpha2 = "XX";
    EXPECT_EQ(liste.getLaender()[67].isoAlpha2, "DE");
    EXPECT_TRUE(liste.istAlpha2Bekannt("DE"));
}
