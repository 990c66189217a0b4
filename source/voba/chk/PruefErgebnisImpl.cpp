#include "voba/chk/PruefErgebnisImpl.h"

#include "voba/data/SteuerFallFeldWerteIterator.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/VobaSteuerFallBase.h"
#include "voba/service/VobaFehlerTextDatenService.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobautil/LogSpur.h"
#include "vobautil/Logger.h"
#include "vobautil/StringUtil.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

char const* const LOG_KATEGORIE = "voba.chk.PruefErgebnisImpl";
char const* const KEIN_FEHLERTEXT = "Kein Fehlertext vorhanden!";
char const* const KEIN_FEHLERTEXT_WARNUNG = "Keinen Fehlertext zu fehlercode gefunden.";
char const* const FALSCHES_FORMAT = "Falsches Format fuer getText() angegeben!";
char const* const FALSCHES_FORMAT_INFO = "Falsches Format fuer getText() angegeben, Eingangsparameter als int: ";
char const* const PLATZHALTER_FELDKENNUNG = "???????";
// The number that stands for no particular form, row or USB.
constexpr std::uint32_t KEINE_NUMMER = 0xFFFFFFFFU;
// The most form and row places that expanding one key tests by the field's
// highest numbers before it walks the stored values instead.
constexpr std::size_t MAX_STELLEN_SCHRITTE = 1024;
// Error texts are always looked up under this rule.
constexpr int TEXT_REGEL = 1;

char const* const XML_ANFANG =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
    "<Voba xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:noNamespaceSchemaLocation=\"error.xsd\">\r\n"
    "   <LogDatei/>\r\n";
char const* const XML_ENDE = "</Voba>\r\n";
char const* const XML_GRUPPE_ENDE = "   </CheckMessage>\r\n";
char const* const ZEILENENDE = "\r\n";
char const PSL_TRENNER = '|';

// The decimal text of the number, filled with zeros on the left to the width.
voba::VobaString mitNullen(std::uint32_t nummer, std::size_t breite) {
    voba::VobaString text(std::to_string(nummer));
    if (text.size() < breite) text.insert(0, breite - text.size(), '0');
    return text;
}

// A form or row number as the renderings write it: 0 as 1, 0xFFFFFFFF as
// question marks, otherwise unsigned.
voba::VobaString nummerText(std::uint32_t nummer, char const* unbestimmt, std::size_t breite) {
    if (nummer == KEINE_NUMMER) return unbestimmt;
    return mitNullen(nummer == 0 ? 1 : nummer, breite);
}

voba::VobaString lfdNrText(std::uint32_t lfdNrVordruck) { return nummerText(lfdNrVordruck, "?????", 5); }
voba::VobaString mziText(std::uint32_t mzi) { return nummerText(mzi, "??", 2); }

// The USB number in the pipe-separated text: 0 and 0xFFFFFFFF as 0.
voba::VobaString usbText(std::uint32_t usb) { return mitNullen(usb == KEINE_NUMMER ? 0 : usb, 6); }

// A field of the pipe-separated text: a "|" inside it would split the record,
// so it is written as a blank.
voba::VobaString pslFeld(voba::VobaString const& text) {
    voba::VobaString feld(text);
    for (char& zeichen : feld) {
        if (zeichen == PSL_TRENNER) zeichen = ' ';
    }
    return feld;
}

// The number read from a text as the C runtime's atol reads it, held to 32 bits.
std::int32_t zahlAusText(voba::VobaString const& text) {
    long long const zahl = std::strtoll(text.c_str(), nullptr, 10);
    if (zahl > INT32_MAX) return INT32_MAX;
    if (zahl < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(zahl);
}

// What each byte is written as inside an attribute value, empty for a byte
// written as itself: the markup characters as entities, tab, line feed and
// carriage return as character references (a parser reads them written raw
// as blanks), and the control characters that XML 1.0 does not allow as
// blanks.
std::array<std::string_view, 256> const& xmlErsatz() {
    static std::array<std::string_view, 256> const ersatz = [] {
        std::array<std::string_view, 256> tabelle{};
        for (std::size_t zeichen = 0; zeichen < 0x20; ++zeichen) tabelle[zeichen] = " ";
        tabelle['\t'] = "&#9;";
        tabelle['\n'] = "&#10;";
        tabelle['\r'] = "&#13;";
        tabelle['&'] = "&amp;";
        tabelle['"'] = "&quot;";
        tabelle['<'] = "&lt;";
        tabelle['>'] = "&gt;";
        tabelle['\''] = "&apos;";
        return tabelle;
    }();
    return ersatz;
}

// Appends the text as it is written inside an attribute value.
void xmlAnhaengen(voba::VobaString& xml, std::string_view text) {
    std::array<std::string_view, 256> const& ersatz = xmlErsatz();
    std::size_t unveraendert = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        std::string_view const anstelle = ersatz[static_cast<unsigned char>(text[position])];
        if (anstelle.empty()) continue;
        xml.append(text.data() + unveraendert, position - unveraendert);
        xml.append(anstelle);
        unveraendert = position + 1;
    }
    xml.append(text.data() + unveraendert, text.size() - unveraendert);
}

}  // namespace

voba::VobaString PruefErgebnisImpl::Eintrag::getWertAlsString() const {
    switch (wert) {
        case HINWEIS: return "HINWEIS";
        case FEHLER: return "FEHLER";
        default: return "NONE";
    }
}

FeldSchluessel const& PruefErgebnisImpl::getPlatzhalterSchluessel() {
    static FeldSchluessel const platzhalter(0, PLATZHALTER_FELDKENNUNG, KEINE_NUMMER, KEINE_NUMMER);
    return platzhalter;
}

PruefErgebnisImpl::PruefErgebnisImpl(voba::data::VobaSteuerFallBase const& steuerFall)
    : logger(Logger::getInstance(LOG_KATEGORIE)), steuerFall(&steuerFall) {
    LogSpur const spur(logger, "PruefErgebnisImpl::PruefErgebnisImpl", SpurArt::Konstruktor);
}

PruefErgebnisImpl::~PruefErgebnisImpl() {
    LogSpur const spur(logger, "PruefErgebnisImpl::~PruefErgebnisImpl", SpurArt::Destruktor);
}

bool PruefErgebnisImpl::addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                  FeldSchluesselListe const& schluesselListe, std::uint32_t usb,
                                  std::uint32_t lfdNrVordruck, std::uint32_t mzi, voba::VobaString const& text) {
    LogSpur const spur(logger, "PruefErgebnisImpl::addFehler");
    return addListe(FEHLER, regelId, pruefErgebnisId, schluesselListe, usb, lfdNrVordruck, mzi, text);
}

bool PruefErgebnisImpl::addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId, std::uint32_t usb,
                                  voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck, std::uint32_t mzi,
                                  voba::VobaString const& text) {
    LogSpur const spur(logger, "PruefErgebnisImpl::addFehler");
    return add(FEHLER, regelId, pruefErgebnisId,
               FeldSchluesselListe(FeldSchluessel(usb, feldkennung, lfdNrVordruck, mzi)), text);
}

bool PruefErgebnisImpl::addFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                  voba::VobaString const& text) {
    LogSpur const spur(logger, "PruefErgebnisImpl::addFehler");
    return add(FEHLER, regelId, pruefErgebnisId, FeldSchluesselListe(getPlatzhalterSchluessel()), text);
}

bool PruefErgebnisImpl::addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                   FeldSchluesselListe const& schluesselListe, std::uint32_t usb,
                                   std::uint32_t lfdNrVordruck, std::uint32_t mzi, voba::VobaString const& text) {
    LogSpur const spur(logger, "PruefErgebnisImpl::addHinweis");
    return addListe(HINWEIS, regelId, pruefErgebnisId, schluesselListe, usb, lfdNrVordruck, mzi, text);
}

bool PruefErgebnisImpl::addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId, std::uint32_t usb,
                                   voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck, std::uint32_t mzi,
                                   voba::VobaString const& text) {
    LogSpur const spur(logger, "PruefErgebnisImpl::addHinweis");
    return add(HINWEIS, regelId, pruefErgebnisId,
               FeldSchluesselListe(FeldSchluessel(usb, feldkennung, lfdNrVordruck, mzi)), text);
}

bool PruefErgebnisImpl::addHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                   voba::VobaString const& text) {
    LogSpur const spur(logger, "PruefErgebnisImpl::addHinweis");
    return add(HINWEIS, regelId, pruefErgebnisId, FeldSchluesselListe(getPlatzhalterSchluessel()), text);
}

bool PruefErgebnisImpl::addListe(EintragsArt art, RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                 FeldSchluesselListe const& schluesselListe, std::uint32_t usb,
                                 std::uint32_t lfdNrVordruck, std::uint32_t mzi, voba::VobaString const& text) {
    for (std::size_t position = 0; position < schluesselListe.size(); ++position) {
        FeldSchluessel const& schluessel = schluesselListe.at(position);
        // A part of the key that names no particular number takes the argument's.
        auto const wirksam = [](std::uint32_t eigene, std::uint32_t argument) {
            return eigene == 0 || eigene == KEINE_NUMMER ? argument : eigene;
        };
        std::uint32_t const l = wirksam(schluessel.lfdNrVordruck, lfdNrVordruck);
        std::uint32_t const z = wirksam(schluessel.mzi, mzi);
        std::uint32_t const u = wirksam(schluessel.usb, usb);
        // A finding that names no field, or no particular instance, is
        // recorded once with the arguments' form and row; a hint also when
        // the arguments name no particular form or row.
        bool const nichtAusdehnen = schluessel.Feldkennung == PLATZHALTER_FELDKENNUNG || u == KEINE_NUMMER ||
                                    l == KEINE_NUMMER || z == KEINE_NUMMER ||
                                    (art == HINWEIS && (lfdNrVordruck == KEINE_NUMMER || mzi == KEINE_NUMMER));
        if (nichtAusdehnen) {
            add(art, regelId, pruefErgebnisId,
                FeldSchluesselListe(FeldSchluessel(u, schluessel.Feldkennung, lfdNrVordruck, mzi)), text);
        } else {
            addAusgedehnt(art, regelId, pruefErgebnisId, FeldSchluessel(u, schluessel.Feldkennung, l, z), text);
        }
    }
    return true;
}

// One entry per field instance of the case that the key names: a form or row
// of 0 stands for every one up to the highest that holds a value of the
// field. The instances are those the case's look-up without a USB number
// finds; the entries carry the key's USB number.
void PruefErgebnisImpl::addAusgedehnt(EintragsArt art, RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                                      FeldSchluessel const& schluessel, voba::VobaString const& text) {
    std::vector<Stelle> stellen;
    if (!sammleStellenDesFeldes(schluessel, stellen)) sammleStellenAusAllenWerten(schluessel, stellen);
    for (auto const& [l, z] : stellen) {
        FeldSchluessel const instanz(schluessel.usb, schluessel.Feldkennung, l, z);
        if (steuerFall->existiertFeld(instanz)) add(art, regelId, pruefErgebnisId, FeldSchluesselListe(instanz), text);
    }
}

// The places up to the field's highest form and row numbers, ascending. A
// field whose values lie far apart would have many places between them:
// beyond a bound the look-up gives up (false), and walking the values
// is the cheaper road.
bool PruefErgebnisImpl::sammleStellenDesFeldes(FeldSchluessel const& schluessel, std::vector<Stelle>& stellen) const {
    voba::VobaString const& name = schluessel.Feldkennung;
    std::uint64_t const vonL = schluessel.lfdNrVordruck == 0 ? 1 : schluessel.lfdNrVordruck;
    std::uint64_t const bisL =
        schluessel.lfdNrVordruck == 0 ? steuerFall->getMaxLfNrVordruck(name) : schluessel.lfdNrVordruck;
    std::size_t schritte = 0;
    for (std::uint64_t l = vonL; l <= bisL; ++l) {
        auto const vordruck = static_cast<std::uint32_t>(l);
        std::uint64_t const vonZ = schluessel.mzi == 0 ? 1 : schluessel.mzi;
        std::uint64_t const bisZ = schluessel.mzi == 0 ? steuerFall->getMaxZeilenIndex(name, vordruck) : schluessel.mzi;
        schritte += 1 + (bisZ >= vonZ ? bisZ - vonZ + 1 : 0);
        if (schritte > MAX_STELLEN_SCHRITTE) {
            stellen.clear();
            return false;
        }
        for (std::uint64_t z = vonZ; z <= bisZ; ++z) stellen.emplace_back(vordruck, static_cast<std::uint32_t>(z));
    }
    return true;
}

// The places of the field's stored values that the key names, ascending;
// only places that hold values are visited, however high their numbers.
void PruefErgebnisImpl::sammleStellenAusAllenWerten(FeldSchluessel const& schluessel,
                                                    std::vector<Stelle>& stellen) const {
    std::set<Stelle> gefunden;
    for (SteuerFallFeldWerteIterator* werte = steuerFall->getFeldWerteIterator(); werte->isGueltig(); werte->next()) {
        if (werte->getFeldName() != schluessel.Feldkennung) continue;
        std::uint32_t const l = werte->getLfNrVordruck();
        std::uint32_t const z = werte->getZeilenIndex();
        if ((schluessel.lfdNrVordruck == 0 || l == schluessel.lfdNrVordruck) &&
            (schluessel.mzi == 0 || z == schluessel.mzi)) {
            gefunden.emplace(l, z);
        }
    }
    stellen.assign(gefunden.begin(), gefunden.end());
}

bool PruefErgebnisImpl::add(EintragsArt art, RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId,
                            FeldSchluesselListe const& schluesselListe, voba::VobaString const& text) {
    Eintrag const eintrag(art);
    logSpurBeginn(logger, SpurArt::Methode, [&] {
        return "PruefErgebnisImpl::add (eintragsArt=" + eintrag.getWertAlsString() + ", regelId=" + regelId.text +
               ", pruefergebnisId=" + pruefErgebnisId.text + ", feldSchluessel=" + schluesselListe.toString() +
               ", text=" + text + ")";
    });
    voba::VobaString eintragsText(text);
    if (text.empty()) {
        if (pruefErgebnisId.id == 0) pruefErgebnisId.id = zahlAusText(pruefErgebnisId.text);
        eintragsText = getTextFromErrorcode(pruefErgebnisId.id);
    }
    eintraege.push_back(PruefErgebnisItem{eintrag, regelId, pruefErgebnisId, schluesselListe, eintragsText});
    updateInternals(eintrag);
    logSpurEnde(logger, SpurArt::Methode, "PruefErgebnisImpl::add");
    return true;
}

void PruefErgebnisImpl::updateInternals(Eintrag eintrag) {
    LogSpur const spur(logger, "PruefErgebnisImpl::updateInternals");
    if (eintrag.getWert() == HINWEIS) hatHinweisFlag = true;
    if (eintrag.getWert() == FEHLER) hatFehlerFlag = true;
}

bool PruefErgebnisImpl::hatFehler(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId) const {
    LogSpur const spur(logger, "PruefErgebnisImpl::hatFehler");
    return hat(FEHLER, &regelId, pruefErgebnisId);
}

bool PruefErgebnisImpl::hatFehler(PruefErgebnisId const& pruefErgebnisId) const {
    LogSpur const spur(logger, "PruefErgebnisImpl::hatFehler");
    return hat(FEHLER, nullptr, pruefErgebnisId);
}

bool PruefErgebnisImpl::hatHinweis(RegelId const& regelId, PruefErgebnisId const& pruefErgebnisId) const {
    LogSpur const spur(logger, "PruefErgebnisImpl::hatHinweis");
    return hat(HINWEIS, &regelId, pruefErgebnisId);
}

bool PruefErgebnisImpl::hatHinweis(PruefErgebnisId const& pruefErgebnisId) const {
    LogSpur const spur(logger, "PruefErgebnisImpl::hatHinweis");
    return hat(HINWEIS, nullptr, pruefErgebnisId);
}

bool PruefErgebnisImpl::hat(EintragsArt art, RegelId const* regelId, PruefErgebnisId const& pruefErgebnisId) const {
    if (!(art == FEHLER ? hatFehlerFlag : hatHinweisFlag)) return false;
    for (PruefErgebnisItem const& item : eintraege) {
        if (item.eintrag.getWert() == art && (regelId == nullptr || item.regelId.text == regelId->text) &&
            item.pruefErgebnisId.text == pruefErgebnisId.text) {
            return true;
        }
    }
    return false;
}

voba::VobaString PruefErgebnisImpl::getTextFromErrorcode(std::int32_t nummer) const {
    LogSpur const spur(logger, "PruefErgebnisImpl::getTextFromErrorcode");
    voba::VobaString text(KEIN_FEHLERTEXT);
    voba::service::VobaFehlerTextDatenService* const service = voba::service::getFehlerTextDatenService();
    SteuerFallId const& id = steuerFall->getSteuerFallId();
    if (service == nullptr || !service->getFehlerText(id.unterfallart, id.veranlagungszeitraum, RegelId(TEXT_REGEL),
                                                      PruefErgebnisId(nummer), text)) {
        logZeile(logger, LogLevel::Warn, [&] { return KEIN_FEHLERTEXT_WARNUNG + long2String(nummer); });
    }
    return text;
}

voba::VobaString PruefErgebnisImpl::getText(voba_pruefergebnis_text_format_t format) const {
    logSpurBeginn(logger, SpurArt::Methode, "PruefErgebnisImpl::getText");
    switch (format) {
        case VOBA_PRUEFERGEBNIS_TEXT_PSL: return getTextAsPsl();
        case VOBA_PRUEFERGEBNIS_TEXT_XML: return getTextAsXml();
    }
    logZeile(logger, LogLevel::Info, [&] { return FALSCHES_FORMAT_INFO + int2String(format); });
    return FALSCHES_FORMAT;
}

voba::data::VobaErklSteuerFall const* PruefErgebnisImpl::getErklaerung() const {
    if (steuerFall->getSteuerfallType() != voba::data::STEUERFALL_ERKLAERUNG) return nullptr;
    return dynamic_cast<voba::data::VobaErklSteuerFall const*>(steuerFall);
}

voba::VobaString PruefErgebnisImpl::getTextAsXml() const {
    voba::data::VobaErklSteuerFall const* const erklaerung = getErklaerung();
    voba::VobaString xml;
    xml.reserve(geschaetzteXmlLaenge());
    xml += XML_ANFANG;
    if (eintraege.empty()) {
        xml += "   <CheckMessage returnCode=\"0\" Telenummer=\"";
        if (erklaerung != nullptr) xmlAnhaengen(xml, erklaerung->getTelenummer());
        xml += "\"/>";
        xml += ZEILENENDE;
        xml += XML_ENDE;
        return xml;
    }
    // Consecutive keys with the same field id, form and row texts share one
    // field group; hints between them do not close it.
    FeldSchluessel const* gruppe = nullptr;
    voba::VobaString gruppeLfdNr;
    voba::VobaString gruppeMzi;
    for (PruefErgebnisItem const& item : eintraege) {
        if (item.eintrag.getWert() != FEHLER) continue;
        for (std::size_t position = 0; position < item.feldSchluesselListe.size(); ++position) {
            FeldSchluessel const& schluessel = item.feldSchluesselListe.at(position);
            voba::VobaString lfdNr = lfdNrText(schluessel.lfdNrVordruck);
            voba::VobaString mzi = mziText(schluessel.mzi);
            if (gruppe == nullptr || schluessel.Feldkennung != gruppe->Feldkennung || lfdNr != gruppeLfdNr ||
                mzi != gruppeMzi) {
                if (gruppe != nullptr) xml += XML_GRUPPE_ENDE;
                xml += "   <CheckMessage returnCode=\"1\" Feldkennung=\"";
                xmlAnhaengen(xml, schluessel.Feldkennung);
                xml += "\" LfdNrVordruck=\"";
                xml += lfdNr;
                xml += "\" MZI=\"";
                xml += mzi;
                xml += "\" privateKennNummer=\"";
                xmlAnhaengen(xml, getPrivateKennnummer(erklaerung, schluessel));
                xml += "\">";
                xml += ZEILENENDE;
                gruppe = &schluessel;
                gruppeLfdNr = std::move(lfdNr);
                gruppeMzi = std::move(mzi);
            }
            xml += "      <ErrorItem code=\"";
            xmlAnhaengen(xml, item.pruefErgebnisId.text);
            xml += "\" text=\"";
            xmlAnhaengen(xml, item.text);
            xml += "\" isFormalerFehler=\"false\"/>";
            xml += ZEILENENDE;
        }
    }
    if (gruppe != nullptr) xml += XML_GRUPPE_ENDE;
    xml += XML_ENDE;
    return xml;
}

// The room to reserve for the XML document: its length without the group
// lines and the escapes, as most of a document is its ErrorItem lines.
std::size_t PruefErgebnisImpl::geschaetzteXmlLaenge() const {
    // An ErrorItem line without its two texts, rounded up.
    constexpr std::size_t ZEILE_OHNE_TEXTE = 64;
    std::size_t laenge = std::char_traits<char>::length(XML_ANFANG) + 2 * ZEILE_OHNE_TEXTE;
    for (PruefErgebnisItem const& item : eintraege) {
        if (item.eintrag.getWert() != FEHLER) continue;
        laenge += item.feldSchluesselListe.size() *
                  (ZEILE_OHNE_TEXTE + item.pruefErgebnisId.text.size() + item.text.size());
    }
    return laenge;
}

voba::VobaString PruefErgebnisImpl::getTextAsPsl() const {
    voba::data::VobaErklSteuerFall const* const erklaerung = getErklaerung();
    SteuerId const& steuerId = steuerFall->getSteuerFallId().steuerId;
    voba::VobaString psl;
    if (eintraege.empty()) {
        if (erklaerung == nullptr) return psl;
        psl += pslFeld(erklaerung->getTelenummer());
        if (erklaerung->getOrdnungsNummerArt() == "O") {
            psl += PSL_TRENNER;
            psl += pslFeld(steuerId.teil1);
        }
        return psl;
    }
    voba::VobaString const fallKennung =
        pslFeld(!steuerId.teil1.empty() ? steuerId.teil1 : (!steuerId.teil2.empty() ? steuerId.teil2 : steuerId.teil3));
    bool ersterSatz = true;
    for (PruefErgebnisItem const& item : eintraege) {
        if (item.eintrag.getWert() != FEHLER) continue;
        for (std::size_t position = 0; position < item.feldSchluesselListe.size(); ++position) {
            FeldSchluessel const& schluessel = item.feldSchluesselListe.at(position);
            if (!ersterSatz) psl += PSL_TRENNER;
            ersterSatz = false;
            voba::VobaString const felder[] = {
                fallKennung,
                pslFeld(schluessel.Feldkennung),
                usbText(schluessel.usb),
                mziText(schluessel.mzi),
                lfdNrText(schluessel.lfdNrVordruck),
                pslFeld(getPrivateKennnummer(erklaerung, schluessel)),
                pslFeld(item.regelId.text),
                pslFeld(item.pruefErgebnisId.text),
                pslFeld(item.text),
            };
            for (voba::VobaString const& feld : felder) {
                if (&feld != &felder[0]) psl += PSL_TRENNER;
                psl += feld;
            }
        }
    }
    return psl;
}

voba::VobaString PruefErgebnisImpl::getPrivateKennnummer(voba::data::VobaErklSteuerFall const* erklaerung,
                                                         FeldSchluessel const& schluessel) {
    return erklaerung != nullptr ? erklaerung->getPrivateKennnummer(schluessel) : voba::VobaString();
}

voba::VobaString PruefErgebnisImpl::_escapeCharactersForXML(voba::VobaString const& text) {
    voba::VobaString ergebnis;
    ergebnis.reserve(text.size());
    xmlAnhaengen(ergebnis, text);
    return ergebnis;
}

voba::VobaString PruefErgebnisImpl::_replaceCharacters(voba::VobaString const& text, voba::VobaString const& zeichen,
                                                       voba::VobaString const& ersatz) {
    voba::VobaString ergebnis;
    std::size_t unveraendert = 0;
    std::size_t position = 0;
    while ((position = text.find_first_of(zeichen, unveraendert)) != voba::VobaString::npos) {
        ergebnis.append(text, unveraendert, position - unveraendert);
        ergebnis += ersatz;
        unveraendert = position + 1;
    }
    ergebnis.append(text, unveraendert);
    return ergebnis;
}
