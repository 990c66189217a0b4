#include "voba/chk/PruefErgebnisImpl.h"

#include <gtest/gtest.h>

#include <string>

using voba::VobaString;

TEST(PruefErgebnisImplEscape, XmlEscapingWritesEntitiesForMarkupCharacters) {
    struct Fall {
        std::string text;
        char const* escaped;
    };
    for (Fall const& fall : {
             Fall{"a<b & c", "a&lt;b &amp; c"},
             Fall{"\"x\" > y", "&quot;x&quot; &gt; y"},
             Fall{"&lt;", "&amp;lt;"},
             Fall{"it's", "it&apos;s"},
             Fall{"", ""},
             Fall{"\xe4\xf6\xfc\xdf\xa4", "\xe4\xf6\xfc\xdf\xa4"},
             Fall{"tab\tlf\ncr\r", "tab&#9;lf&#10;cr&#13;"},
             Fall{"a\r\nb", "a&#13;&#10;b"},
             Fall{std::string("a\0b\x01\x1f"
                              "c\x7f",
                              7),
                  "a b  c\x7f"},
         }) {
        EXPECT_EQ(PruefErgebnisImpl::_escapeCharactersForXML(VobaString(fall.text)), fall.escaped) << fall.text;
    }
}

TEST(PruefErgebnisImplEscape, ReplacementIsNotSearchedAgain) {
    struct Fall {
        char const* text;
        char const* zeichen;
        char const* ersatz;
        char const* ergebnis;
    };
    for (Fall const& fall : {
             Fall{"a&b&", "&", "&amp;", "a&amp;b&amp;"},
             Fall{"abc", "ac", "xx", "xxbxx"},
             Fall{"abc", "", "x", "abc"},
             Fall{"abc", "b", "", "ac"},
             Fall{"", "a", "x", ""},
         }) {
        EXPECT_EQ(PruefErgebnisImpl::_replaceCharacters(fall.text, fall.zeichen, fall.ersatz), fall.ergebnis);
    }
}

TEST(PruefErgebnisImplEintrag, KindNamesItsValue) {
    EXPECT_EQ(PruefErgebnisImpl::Eintrag(PruefErgebnisImpl::HINWEIS).getWertAlsString(), "HINWEIS");
    EXPECT_EQ(PruefErgebnisImpl::Eintrag(PruefErgebnisImpl::FEHLER).getWertAlsString(), "FEHLER");
    EXPECT_EQ(PruefErgebnisImpl::Eintrag(static_cast<PruefErgebnisImpl::EintragsArt>(3)).getWertAlsString(), "NONE");
}

TEST(PruefErgebnisImplEintrag, PlaceholderKeyNamesNoField) {
    FeldSchluessel const& platzhalter = PruefErgebnisImpl::getPlatzhalterSchluessel();
    EXPECT_EQ(platzhalter.Feldkennung, "???????");
    EXPECT_EQ(platzhalter.usb, 0U);
    EXPECT_EQ(platzhalter.lfdNrVordruck, 0xFFFFFFFFU);
    EXPECT_EQ(platzhalter.mzi, 0xFFFFFFFFU);
}
