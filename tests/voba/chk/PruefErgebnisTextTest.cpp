#include "voba/chk/PruefErgebnisImpl.h"

#include "PruefErgebnisTestFaelle.h"
#include "voba/common/Latin9Codec.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <initializer_list>
#include <string>
#include <vector>

using voba::VobaString;
using voba::test::FallD;
using voba::test::FallR;

namespace {

constexpr std::uint32_t ALLE = 0xFFFFFFFFU;

std::string const KOPF =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
    "<Voba xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"error.xsd\">\r\n"
    "   <LogDatei/>\r\n";
std::string const FUSS = "</Voba>\r\n";

// The document with these body lines, each ended by CR LF.
std::string dokument(std::initializer_list<std::string> zeilen) {
    std::string text = KOPF;
    for (std::string const& zeile : zeilen) text += zeile + "\r\n";
    return text + FUSS;
}

std::string gruppe(std::string const& feldkennung, std::string const& lfdNr, std::string const& mzi,
                   std::string const& privateKennnummer = "") {
    return "   <CheckMessage returnCode=\"1\" Feldkennung=\"" + feldkennung + "\" LfdNrVordruck=\"" + lfdNr +
           "\" MZI=\"" + mzi + "\" privateKennNummer=\"" + privateKennnummer + "\">";
}

std::string fehler(std::string const& code, std::string const& text) {
    return "      <ErrorItem code=\"" + code + "\" text=\"" + text + "\" isFormalerFehler=\"false\"/>";
}

std::string const GRUPPE_ENDE = "   </CheckMessage>";

std::string xml(PruefErgebnisImpl const& ergebnis) {
    return ergebnis.getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML);
}

std::string psl(PruefErgebnisImpl const& ergebnis) {
    return ergebnis.getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_PSL);
}

// Seven characters: a, less-than, b, blank, ampersand, blank, c.
char const* const TEXT_MIT_MARKUP = "a<b & c";
char const* const TEXT_ESCAPED = "a&lt;b &amp; c";

std::string utf8(std::string const& latin9) {
    std::string text;
    for (char const byte : latin9) {
        char32_t const zeichen = voba::latin9::codePointOf(static_cast<unsigned char>(byte));
        if (zeichen < 0x80) {
            text += static_cast<char>(zeichen);
        } else if (zeichen < 0x800) {
            text += static_cast<char>(0xC0 | (zeichen >> 6));
            text += static_cast<char>(0x80 | (zeichen & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (zeichen >> 12));
            text += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (zeichen & 0x3F));
        }
    }
    return text;
}

// The attribute values of every element of the name, in document order, as
// an XML parser reads them (UTF-8); empty with a test failure when the
// document is not well-formed.
std::vector<std::string> attributeNachParser(std::string const& dokumentText, char const* element,
                                             char const* attribut) {
    std::vector<std::string> werte;
    xmlDocPtr const doc = xmlReadMemory(dokumentText.data(), static_cast<int>(dokumentText.size()), "ergebnis.xml",
                                        nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) {
        ADD_FAILURE() << "not well-formed:\n" << dokumentText;
        return werte;
    }
    xmlNodePtr const wurzel = xmlDocGetRootElement(doc);
    EXPECT_EQ(std::string(reinterpret_cast<char const*>(wurzel->name)), "Voba");
    std::vector<xmlNodePtr> offen{wurzel};
    while (!offen.empty()) {
        xmlNodePtr const knoten = offen.back();
        offen.pop_back();
        if (knoten->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(knoten->name, reinterpret_cast<xmlChar const*>(element)) == 0) {
            xmlChar* const wert = xmlGetProp(knoten, reinterpret_cast<xmlChar const*>(attribut));
            werte.emplace_back(wert != nullptr ? reinterpret_cast<char const*>(wert) : "<fehlt>");
            xmlFree(wert);
        }
        std::vector<xmlNodePtr> kinder;
        for (xmlNodePtr kind = knoten->children; kind != nullptr; kind = kind->next) kinder.push_back(kind);
        offen.insert(offen.end(), kinder.rbegin(), kinder.rend());
    }
    xmlFreeDoc(doc);
    return werte;
}

}  // namespace

TEST(PruefErgebnisText, EmptyResultOfADeclarationShowsItsTelenummer) {
    FallD fall;
    PruefErgebnisImpl const ergebnis(*fall);
    EXPECT_EQ(xml(ergebnis), dokument({"   <CheckMessage returnCode=\"0\" Telenummer=\"A7K\"/>"}));
    EXPECT_EQ(psl(ergebnis), "A7K|123");
}

TEST(PruefErgebnisText, EmptyResultOfADeclarationWritesItsIdOnlyForOrdnungsNummerArtO) {
    struct Fall {
        char const* ordnungsNummerArt;
        SteuerId steuerId;
        char const* psl;
    };
    for (Fall const& fall :
         {Fall{"O", {"123", "", ""}, "A7K|123"}, Fall{"o", {"123", "", ""}, "A7K"}, Fall{"", {"123", "", ""}, "A7K"},
          Fall{"O ", {"123", "", ""}, "A7K"}, Fall{"O", {"", "456", ""}, "A7K|"}}) {
        voba::test::TestFall const erklaerung(voba::data::STEUERFALL_ERKLAERUNG, fall.steuerId);
        erklaerung.erklaerung().setTelenummer("A7K");
        erklaerung.erklaerung().setOrdnungsNummerArt(fall.ordnungsNummerArt);
        EXPECT_EQ(psl(PruefErgebnisImpl(*erklaerung)), fall.psl) << "'" << fall.ordnungsNummerArt << "'";
    }
}

TEST(PruefErgebnisText, EmptyResultOfARegistrationShowsNothingOfATelenummer) {
    FallR fall;
    PruefErgebnisImpl const ergebnis(*fall);
    EXPECT_EQ(xml(ergebnis), dokument({"   <CheckMessage returnCode=\"0\" Telenummer=\"\"/>"}));
    EXPECT_EQ(psl(ergebnis), "");
}

TEST(PruefErgebnisText, ErrorsOnTwoKeysGiveTwoGroupsAndTwoRecords) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(7), PruefErgebnisId(101), 0, "0100013", 0, 0, TEXT_MIT_MARKUP);
    ergebnis.addFehler(RegelId(7), PruefErgebnisId(101), 2, "8000012", 1, 3, TEXT_MIT_MARKUP);
    std::string const erwartetXml =
        dokument({gruppe("0100013", "00001", "01"), fehler("101", TEXT_ESCAPED), GRUPPE_ENDE,
                  gruppe("8000012", "00001", "03"), fehler("101", TEXT_ESCAPED), GRUPPE_ENDE});
    std::string const erwartetPsl =
        "123|0100013|000000|01|00001||7|101|a<b & c|123|8000012|000002|03|00001||7|101|a<b & c";
    EXPECT_EQ(xml(ergebnis), erwartetXml);
    EXPECT_EQ(psl(ergebnis), erwartetPsl);

    // One entry that holds both keys renders the same.
    PruefErgebnisImpl einEintrag(*fall);
    FeldSchluesselListe beide(FeldSchluessel(0, "0100013", 0, 0));
    beide = FeldSchluesselListe(beide, FeldSchluesselListe(FeldSchluessel(2, "8000012", 1, 3)));
    einEintrag.add(PruefErgebnisImpl::FEHLER, RegelId(7), PruefErgebnisId(101), beide, TEXT_MIT_MARKUP);
    EXPECT_EQ(xml(einEintrag), erwartetXml);
    EXPECT_EQ(psl(einEintrag), erwartetPsl);
}

TEST(PruefErgebnisText, ConsecutiveErrorsOnOneKeyShareTheirGroup) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(7), PruefErgebnisId(101), 0, "0100013", 1, 1, "Wert fehlt");
    ergebnis.addFehler(RegelId(7), PruefErgebnisId(102), 0, "0100013", 1, 1, "Wert zu hoch");
    EXPECT_EQ(xml(ergebnis), dokument({gruppe("0100013", "00001", "01"), fehler("101", "Wert fehlt"),
                                       fehler("102", "Wert zu hoch"), GRUPPE_ENDE}));
    EXPECT_EQ(psl(ergebnis),
              "123|0100013|000000|01|00001||7|101|Wert fehlt|123|0100013|000000|01|00001||7|102|Wert zu hoch");
}

TEST(PruefErgebnisText, AFindingWithoutFieldShowsThePlaceholder) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(6), "Fehler");
    EXPECT_EQ(xml(ergebnis), dokument({gruppe("???????", "?????", "??"), fehler("6", "Fehler"), GRUPPE_ENDE}));
    EXPECT_EQ(psl(ergebnis), "123|???????|000000|??|?????||1|6|Fehler");
}

TEST(PruefErgebnisText, HintsAreNeverRendered) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addHinweis(RegelId(1), PruefErgebnisId(5), "Hinweis");
    ergebnis.addHinweis(RegelId(1), PruefErgebnisId(5), 0, "0100013", 1, 1, "Hinweis");
    EXPECT_EQ(xml(ergebnis), dokument({}));
    EXPECT_EQ(psl(ergebnis), "");
}

TEST(PruefErgebnisText, GroupsJoinConsecutiveErrorsOnTheSameFieldFormAndRowTexts) {
    FallD fall;
    fall.erklaerung().put(FeldSchluessel(1, "a", 1, 1), "x", "PK1", true);
    fall.erklaerung().put(FeldSchluessel(2, "a", 1, 1), "x", "PK2", true);
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(1), 1, "a", 1, 1, "u1");
    ergebnis.addHinweis(RegelId(1), PruefErgebnisId(9), 0, "a", 1, 1, "hint");
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(2), 2, "a", 1, 1, "u2");
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(3), 0, "a", 0, 0, "zero");  // 0 is written as 1
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(4), 0, "b", 1, 1, "b");
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(5), 0, "a", 1, 1, "again");
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(6), 0, "a", ALLE, ALLE, "any");
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(7), 0, "a", 123456, 0x80000000U, "big");
    EXPECT_EQ(xml(ergebnis), dokument({gruppe("a", "00001", "01", "PK1"), fehler("1", "u1"), fehler("2", "u2"),
                                       fehler("3", "zero"), GRUPPE_ENDE, gruppe("b", "00001", "01"), fehler("4", "b"),
                                       GRUPPE_ENDE, gruppe("a", "00001", "01"), fehler("5", "again"), GRUPPE_ENDE,
                                       gruppe("a", "?????", "??"), fehler("6", "any"), GRUPPE_ENDE,
                                       gruppe("a", "123456", "2147483648"), fehler("7", "big"), GRUPPE_ENDE}));
    EXPECT_EQ(psl(ergebnis),
              "123|a|000001|01|00001|PK1|1|1|u1|123|a|000002|01|00001|PK2|1|2|u2|123|a|000000|01|00001||1|3|zero|"
              "123|b|000000|01|00001||1|4|b|123|a|000000|01|00001||1|5|again|123|a|000000|??|?????||1|6|any|"
              "123|a|000000|2147483648|123456||1|7|big");
}

TEST(PruefErgebnisText, ARegistrationHasNoPrivateKennnummerAndItsIdIsItsFirstNonEmptyText) {
    FallR fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(7), PruefErgebnisId(101), ALLE, "0100013", 4, 12, "Fehler");
    EXPECT_EQ(xml(ergebnis), dokument({gruppe("0100013", "00004", "12"), fehler("101", "Fehler"), GRUPPE_ENDE}));
    EXPECT_EQ(psl(ergebnis), "456|0100013|000000|12|00004||7|101|Fehler");

    for (auto const& [steuerId, kennung] : {std::pair{SteuerId{"", "", "789"}, "789"}, std::pair{SteuerId{}, ""},
                                            std::pair{SteuerId{"1", "2", "3"}, "1"}}) {
        voba::test::TestFall const anmeldung(voba::data::STEUERFALL_ANMELDUNG, steuerId);
        PruefErgebnisImpl andere(*anmeldung);
        andere.addFehler(RegelId(7), PruefErgebnisId(101), "F");
        EXPECT_EQ(psl(andere), std::string(kennung) + "|???????|000000|??|?????||7|101|F");
    }
}

TEST(PruefErgebnisText, OnlyTheXmlEscapesAndOnlyThePipeTextBlanksItsSeparator) {
    FallD fall;
    fall.erklaerung().put(FeldSchluessel(0, "f<1>", 1, 1), "x", "p\"k'&", true);
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(2), 0, "f<1>", 1, 1, "\"q\" > 'a' &lt; |x|");
    EXPECT_EQ(xml(ergebnis), dokument({gruppe("f&lt;1&gt;", "00001", "01", "p&quot;k&apos;&amp;"),
                                       fehler("2", "&quot;q&quot; &gt; &apos;a&apos; &amp;lt; |x|"), GRUPPE_ENDE}));
    EXPECT_EQ(psl(ergebnis), "123|f<1>|000000|01|00001|p\"k'&|1|2|\"q\" > 'a' &lt;  x ");
}

TEST(PruefErgebnisText, APipeInsideAFieldIsWrittenAsABlankSoEveryRecordKeepsNineFields) {
    voba::test::TestFall const fall(voba::data::STEUERFALL_ERKLAERUNG, SteuerId{"1|2", "", ""});
    fall.erklaerung().setTelenummer("A7K");
    fall.erklaerung().setOrdnungsNummerArt("O");
    fall.erklaerung().put(FeldSchluessel(0, "f|g", 1, 1), "x", "|pk|", true);
    PruefErgebnisImpl leer(*fall);
    EXPECT_EQ(psl(leer), "A7K|1 2");
    PruefErgebnisImpl ergebnis(*fall);
    PruefErgebnisId id(0);
    id.text = "3|4";
    RegelId regel(0);
    regel.text = "|";
    ergebnis.addFehler(regel, id, 0, "f|g", 1, 1, "a|b");
    ergebnis.addFehler(regel, id, 0, "f|g", 1, 1, "|");
    EXPECT_EQ(psl(ergebnis), "1 2|f g|000000|01|00001| pk | |3 4|a b|1 2|f g|000000|01|00001| pk | |3 4| ");
}

TEST(PruefErgebnisText, HostileTextsLeaveTheXmlWellFormedAndArriveUnchanged) {
    std::string alleBytes;
    for (int byte = 1; byte < 256; ++byte) alleBytes += static_cast<char>(byte);
    std::vector<std::string> const texte = {
        "",
        "a<b & c",
        "\"]]><!--",
        "<ErrorItem code=\"1\"/>",
        "&amp;&#0;&lt",
        "'\"'\"",
        std::string(1, '\0'),
        alleBytes,
        std::string(5000, '&'),
    };
    voba::test::TestFall const fall(voba::data::STEUERFALL_ERKLAERUNG, SteuerId{"<id>", "", ""});
    fall.erklaerung().setTelenummer("<\"&");
    EXPECT_EQ(attributeNachParser(xml(PruefErgebnisImpl(*fall)), "CheckMessage", "Telenummer"),
              std::vector<std::string>{"<\"&"});
    PruefErgebnisImpl ergebnis(*fall);
    std::vector<std::string> erwartet;
    for (std::string const& text : texte) {
        fall.erklaerung().put(FeldSchluessel(0, VobaString(text), 1, 1), "x", VobaString(text), true);
        PruefErgebnisId id(0);
        id.text = text;
        ergebnis.addFehler(RegelId(1), id, 0, VobaString(text), 1, 1, text.empty() ? "leer" : VobaString(text));
        // What a parser reads back: the text itself with the control
        // characters that XML does not allow blanked.
        std::string gelesen;
        for (char const zeichen : text.empty() ? std::string("leer") : text) {
            bool const erlaubt = zeichen == '\t' || zeichen == '\n' || zeichen == '\r';
            gelesen += static_cast<unsigned char>(zeichen) < 0x20 && !erlaubt ? ' ' : zeichen;
        }
        erwartet.push_back(utf8(gelesen));
    }
    std::string const dokumentText = xml(ergebnis);
    EXPECT_EQ(attributeNachParser(dokumentText, "ErrorItem", "text"), erwartet);
    EXPECT_EQ(attributeNachParser(dokumentText, "ErrorItem", "code").size(), texte.size());
    EXPECT_EQ(attributeNachParser(dokumentText, "CheckMessage", "privateKennNummer").size(),
              attributeNachParser(dokumentText, "CheckMessage", "Feldkennung").size());
}

TEST(PruefErgebnisText, TabsAndLineEndsInEveryAttributeReadBackAsThemselves) {
    for (std::string const text : {"a\nb", "a\tb", "a\rb", "a\r\nb", "\r\n\r\t\n"}) {
        voba::test::TestFall const fall(voba::data::STEUERFALL_ERKLAERUNG, SteuerId{"123", "", ""});
        fall.erklaerung().setTelenummer(VobaString(text));
        EXPECT_EQ(attributeNachParser(xml(PruefErgebnisImpl(*fall)), "CheckMessage", "Telenummer"),
                  std::vector<std::string>{text});
        FeldSchluessel const schluessel(0, VobaString(text), 1, 1);
        fall.erklaerung().put(schluessel, "x", VobaString(text), true);
        PruefErgebnisImpl ergebnis(*fall);
        PruefErgebnisId id(0);
        id.text = text;
        ergebnis.addFehler(RegelId(1), id, 0, VobaString(text), 1, 1, VobaString(text));
        std::string const dokumentText = xml(ergebnis);
        EXPECT_EQ(attributeNachParser(dokumentText, "ErrorItem", "text"), std::vector<std::string>{text});
        EXPECT_EQ(attributeNachParser(dokumentText, "ErrorItem", "code"), std::vector<std::string>{text});
        EXPECT_EQ(attributeNachParser(dokumentText, "CheckMessage", "Feldkennung"), std::vector<std::string>{text});
        EXPECT_EQ(attributeNachParser(dokumentText, "CheckMessage", "privateKennNummer"),
                  std::vector<std::string>{text});
    }
}

TEST(PruefErgebnisText, AnUnknownFormatGivesAnErrorTextAndAnInfoLine) {
    FallD fall;
    PruefErgebnisImpl const ergebnis(*fall);
    LogCapture const log("voba.chk.PruefErgebnisImpl", LogLevel::Info);
    for (int const format : {2, -1}) {
        EXPECT_EQ(ergebnis.getText(static_cast<PruefErgebnis::voba_pruefergebnis_text_format_t>(format)),
                  "Falsches Format fuer getText() angegeben!");
    }
    EXPECT_EQ(log.getTexte(LogLevel::Info),
              (std::vector<VobaString>{"Falsches Format fuer getText() angegeben, Eingangsparameter als int: 2",
                                       "Falsches Format fuer getText() angegeben, Eingangsparameter als int: -1"}));
}

TEST(PruefErgebnisText, RenderingLeavesTheResultUnchanged) {
    FallD fall;
    PruefErgebnisImpl ergebnis(*fall);
    ergebnis.addFehler(RegelId(1), PruefErgebnisId(6), "Fehler");
    std::string const erstesMal = xml(ergebnis);
    EXPECT_EQ(psl(ergebnis), psl(ergebnis));
    EXPECT_EQ(xml(ergebnis), erstesMal);
    EXPECT_EQ(ergebnis.getEintraege().size(), 1U);
}
