// The check result renderings on a real declaration: the first line is the
// case's Telenummer, the second its OrdnungsNummerArt, the third the first
// text of its SteuerId; every further line is one call, its fields separated
// by tabs after a letter: "P" a put with a private Kennnummer (usb, id, form,
// row, value, Kennnummer), "F"/"H" an error or hint over a field-key list
// (rule, finding, list, usb, form, row, text), "f"/"h" one on a field (rule,
// finding, usb, id, form, row, text), "t"/"u" one without a field (rule,
// finding, text). A number "-" is 0xFFFFFFFF; a rule or finding that is no
// number keeps its text with the number 0. In the first three lines and in
// every field "\t", "\n" and "\r" stand for a tab, a line feed and a
// carriage return, which the lines and fields could not hold otherwise.
//
// The XML rendering parses with libxml2 and holds one ErrorItem per key of
// each error, in order, with the finding's code and text, under a group of
// its field id, form, row and (for a group's first key) private Kennnummer;
// the pipe text has nine fields per such record with the same values; every
// error recorded is reported by hatFehler. Every attribute reads back as the
// text it was written from, tabs and line ends included, but for the control
// characters that XML does not allow, which read as blanks.
#include "FuzzHilfe.h"

#include "Latin9Utf8.h"

#include "voba/chk/FeldSchluesselListe.h"
#include "voba/chk/PruefErgebnisImpl.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/VobaSteuerFallFactory.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

constexpr std::uint32_t KEINE = 0xFFFFFFFFU;

// The text with "\t", "\n" and "\r" as the characters they stand for.
VobaString entschluesselt(std::string_view text) {
    VobaString result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char const folgt = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (folgt == 't' || folgt == 'n' || folgt == 'r')) {
            result += folgt == 't' ? '\t' : (folgt == 'n' ? '\n' : '\r');
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::vector<VobaString> felder(VobaString const& zeile) {
    std::vector<VobaString> result;
    std::string_view rest(zeile);
    rest.remove_prefix(1);
    while (true) {
        std::size_t const ende = rest.find('\t');
        result.push_back(entschluesselt(rest.substr(0, ende)));
        if (ende == std::string_view::npos) break;
        rest.remove_prefix(ende + 1);
    }
    result.resize(std::max<std::size_t>(result.size(), 7));
    return result;
}

std::uint32_t nummer(VobaString const& text) {
    if (text == "-") return KEINE;
    return voba::fuzz::zahl<std::uint32_t>(text).value_or(static_cast<std::uint32_t>(text.size()));
}

RegelId regel(VobaString const& text) {
    RegelId id(voba::fuzz::zahl<std::int32_t>(text).value_or(0));
    if (!voba::fuzz::zahl<std::int32_t>(text)) id.text = text;
    return id;
}

PruefErgebnisId befund(VobaString const& text) {
    PruefErgebnisId id(voba::fuzz::zahl<std::int32_t>(text).value_or(0));
    if (!voba::fuzz::zahl<std::int32_t>(text)) id.text = text;
    return id;
}

// What an attribute value written for the text reads as after parsing: the
// text in UTF-8 with the control characters other than tab, line feed and
// carriage return as blanks.
std::string alsAttribut(VobaString const& text) {
    VobaString gelesen;
    for (char const zeichen : text) {
        bool const erlaubt = zeichen == '\t' || zeichen == '\n' || zeichen == '\r';
        gelesen += static_cast<unsigned char>(zeichen) < 0x20 && !erlaubt ? ' ' : zeichen;
    }
    return vobautil::detail::latin9ToUtf8(gelesen);
}

std::string attribut(xmlNode* knoten, char const* name) {
    xmlChar* const wert = xmlGetProp(knoten, reinterpret_cast<xmlChar const*>(name));
    pruefe(wert != nullptr, "every attribute of a rendering is there");
    std::string const text(reinterpret_cast<char const*>(wert));
    xmlFree(wert);
    return text;
}

std::vector<xmlNode*> kinder(xmlNode* knoten, char const* name) {
    std::vector<xmlNode*> result;
    for (xmlNode* kind = knoten->children; kind != nullptr; kind = kind->next) {
        if (kind->type == XML_ELEMENT_NODE && xmlStrcmp(kind->name, reinterpret_cast<xmlChar const*>(name)) == 0) {
            result.push_back(kind);
        }
    }
    return result;
}

std::string zahlText(std::uint32_t wert, char const* unbestimmt, std::size_t breite) {
    if (wert == KEINE) return unbestimmt;
    std::string text = std::to_string(wert == 0 ? 1 : wert);
    if (text.size() < breite) text.insert(0, breite - text.size(), '0');
    return text;
}

std::string pslFeld(VobaString const& text) {
    std::string feld(text);
    for (char& zeichen : feld) {
        if (zeichen == '|') zeichen = ' ';
    }
    return feld;
}

struct Satz {
    PruefErgebnisImpl::PruefErgebnisItem const* item;
    FeldSchluessel const* schluessel;
};

void pruefeXml(VobaString const& xml, std::vector<Satz> const& saetze, voba::data::VobaErklSteuerFall const& fall) {
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> const dokument(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "pruefergebnis.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    pruefe(dokument != nullptr, "the XML rendering parses");
    xmlNode* const wurzel = xmlDocGetRootElement(dokument.get());
    pruefe(wurzel != nullptr && xmlStrcmp(wurzel->name, reinterpret_cast<xmlChar const*>("Voba")) == 0,
           "the XML rendering's root is Voba");
    std::vector<xmlNode*> const gruppen = kinder(wurzel, "CheckMessage");
    if (saetze.empty()) {
        pruefe(gruppen.size() <= 1, "without errors at most the empty message");
        for (xmlNode* gruppe : gruppen) {
            pruefe(attribut(gruppe, "returnCode") == "0" && attribut(gruppe, "Telenummer") == alsAttribut(fall.getTelenummer()),
                   "the empty message carries the Telenummer");
        }
        return;
    }
    std::size_t satz = 0;
    for (xmlNode* gruppe : gruppen) {
        std::vector<xmlNode*> const eintraege = kinder(gruppe, "ErrorItem");
        pruefe(!eintraege.empty() && attribut(gruppe, "returnCode") == "1", "a group holds errors");
        bool erster = true;
        for (xmlNode* eintrag : eintraege) {
            pruefe(satz < saetze.size(), "no more ErrorItems than keys of errors");
            FeldSchluessel const& schluessel = *saetze[satz].schluessel;
            pruefe(attribut(gruppe, "Feldkennung") == alsAttribut(schluessel.Feldkennung) &&
                       attribut(gruppe, "LfdNrVordruck") == zahlText(schluessel.lfdNrVordruck, "?????", 5) &&
                       attribut(gruppe, "MZI") == zahlText(schluessel.mzi, "??", 2),
                   "an ErrorItem stands in the group of its key");
            if (erster) {
                pruefe(attribut(gruppe, "privateKennNummer") == alsAttribut(fall.getPrivateKennnummer(schluessel)),
                       "a group carries its first key's private Kennnummer");
            }
            erster = false;
            pruefe(attribut(eintrag, "code") == alsAttribut(saetze[satz].item->pruefErgebnisId.text) &&
                       attribut(eintrag, "text") == alsAttribut(saetze[satz].item->text),
                   "an ErrorItem carries its finding's code and text");
            ++satz;
        }
    }
    pruefe(satz == saetze.size(), "one ErrorItem per key of an error");
}

void pruefePsl(VobaString const& psl, std::vector<Satz> const& saetze, voba::data::VobaErklSteuerFall const& fall) {
    std::vector<std::string> teile;
    std::string_view rest(psl);
    while (true) {
        std::size_t const ende = rest.find('|');
        teile.emplace_back(rest.substr(0, ende));
        if (ende == std::string_view::npos) break;
        rest.remove_prefix(ende + 1);
    }
    if (saetze.empty()) return;
    pruefe(teile.size() == 9 * saetze.size(), "the pipe text has nine fields per record");
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        FeldSchluessel const& schluessel = *saetze[i].schluessel;
        std::string const usb = std::to_string(schluessel.usb == KEINE ? 0 : schluessel.usb);
        std::string const erwartet[] = {
            pslFeld(fall.getSteuerFallId().steuerId.teil1),
            pslFeld(schluessel.Feldkennung),
            std::string(usb.size() < 6 ? 6 - usb.size() : 0, '0') + usb,
            zahlText(schluessel.mzi, "??", 2),
            zahlText(schluessel.lfdNrVordruck, "?????", 5),
            pslFeld(fall.getPrivateKennnummer(schluessel)),
            pslFeld(saetze[i].item->regelId.text),
            pslFeld(saetze[i].item->pruefErgebnisId.text),
            pslFeld(saetze[i].item->text),
        };
        for (std::size_t feld = 0; feld < 9; ++feld) {
            pruefe(teile[9 * i + feld] == erwartet[feld], "a record's fields are its values");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xmlInitParser();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 24);
    auto const zeile = [&](std::size_t nummer) {
        return zeilen.size() > nummer ? entschluesselt(zeilen[nummer]) : VobaString();
    };
    auto* const factory = voba::data::VobaSteuerFallFactory::getFactory();
    std::unique_ptr<voba::data::VobaSteuerFallBase, void (*)(voba::data::VobaSteuerFallBase*)> const fall(
        factory->createSteuerFall(voba::data::STEUERFALL_ERKLAERUNG, SteuerId {zeile(2), "", ""}, Unterfallart(50),
                                  Veranlagungszeitraum(2009, "YYYY")),
        [](voba::data::VobaSteuerFallBase* f) { voba::data::VobaSteuerFallFactory::getFactory()->releaseSteuerFall(f); });
    pruefe(fall != nullptr, "the factory makes a declaration");
    auto& erklaerung = dynamic_cast<voba::data::VobaErklSteuerFall&>(*fall);
    erklaerung.setTelenummer(zeile(0));
    erklaerung.setOrdnungsNummerArt(zeile(1));

    PruefErgebnisImpl ergebnis(*fall);
    for (std::size_t i = 3; i < zeilen.size(); ++i) {
        if (zeilen[i].empty()) continue;
        std::vector<VobaString> const f = felder(zeilen[i]);
        switch (zeilen[i][0]) {
            case 'P':
                erklaerung.put(FeldSchluessel(nummer(f[0]), f[1], nummer(f[2]), nummer(f[3])), f[4], f[5], true);
                break;
            case 'F':
            case 'H': {
                FeldSchluesselListe liste;
                liste.parseFeldSchluesselListe(f[2]);
                if (zeilen[i][0] == 'F') {
                    ergebnis.addFehler(regel(f[0]), befund(f[1]), liste, nummer(f[3]), nummer(f[4]), nummer(f[5]), f[6]);
                } else {
                    ergebnis.addHinweis(regel(f[0]), befund(f[1]), liste, nummer(f[3]), nummer(f[4]), nummer(f[5]), f[6]);
                }
                break;
            }
            case 'f':
                ergebnis.addFehler(regel(f[0]), befund(f[1]), nummer(f[2]), f[3], nummer(f[4]), nummer(f[5]), f[6]);
                break;
            case 'h':
                ergebnis.addHinweis(regel(f[0]), befund(f[1]), nummer(f[2]), f[3], nummer(f[4]), nummer(f[5]), f[6]);
                break;
            case 't': ergebnis.addFehler(regel(f[0]), befund(f[1]), f[2]); break;
            case 'u': ergebnis.addHinweis(regel(f[0]), befund(f[1]), f[2]); break;
            default: break;
        }
    }

    std::vector<Satz> saetze;
    for (auto const& item : ergebnis.getEintraege()) {
        bool const fehler = item.eintrag.getWert() == PruefErgebnisImpl::FEHLER;
        pruefe(fehler ? ergebnis.hatFehler(item.regelId, item.pruefErgebnisId)
                      : ergebnis.hatHinweis(item.regelId, item.pruefErgebnisId),
               "every finding recorded is reported");
        if (!fehler) continue;
        for (std::size_t k = 0; k < item.feldSchluesselListe.size(); ++k) saetze.push_back({&item, &item.feldSchluesselListe.at(k)});
    }
    pruefeXml(ergebnis.getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_XML), saetze, erklaerung);
    VobaString const psl = ergebnis.getText(PruefErgebnis::VOBA_PRUEFERGEBNIS_TEXT_PSL);
    pruefePsl(psl, saetze, erklaerung);
    if (ergebnis.getEintraege().empty()) {
        std::string erwartet = pslFeld(erklaerung.getTelenummer());
        if (erklaerung.getOrdnungsNummerArt() == "O") erwartet += "|" + pslFeld(zeile(2));
        pruefe(psl == erwartet, "a result without findings writes the Telenummer");
    } else if (saetze.empty()) {
        pruefe(psl.empty(), "a result of hints only writes no record");
    }
    return 0;
}
