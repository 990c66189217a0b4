// Generates the C++ source of the built-in tax-office table and lists from
// the readable data files (UTF-8, tab-separated, '#' starts a comment line):
//
//   voba_finanzaemter_generator TABLE LAENDER TESTAEMTER OHNE_LISTE OUTPUT
//
// TABLE holds one office a line: a header line naming the columns (bufaNr
// first, then any text fields of the record by their names), then the rows
// in strictly ascending order of number. LAENDER and TESTAEMTER hold
// "nummer<TAB>name" lines for the list of Land prefixes and the test-office
// list; OHNE_LISTE the numbers of offices that stand in no per-Land list.
// Every office of a Land prefix stands in that prefix's list under the name
// "Finanzamt " + name (+ " " + namenszusatz when there is one).
//
// Texts become ISO-8859-15; a character outside it, a text that does not fit
// its record field, a bad number or a wrong order stops the generator with a
// message and exit code 1, and no output is written.
#include "voba/common/Latin9Codec.h"
#include "voba/reference/t_finanzamt.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text fields of the record, in record order, with their widths.
struct TextFeld {
    char const* name;
    std::size_t breite;
};

#define VOBA_TEXTFELD(feld) TextFeld{#feld, sizeof(t_finanzamt::feld)}
std::vector<TextFeld> const textFelder = {
    VOBA_TEXTFELD(name),           VOBA_TEXTFELD(namenszusatz),  VOBA_TEXTFELD(strasse),
    VOBA_TEXTFELD(plz),            VOBA_TEXTFELD(ort),           VOBA_TEXTFELD(telefon),
    VOBA_TEXTFELD(telefax),        VOBA_TEXTFELD(grosskundenPlz), VOBA_TEXTFELD(postfachPlz),
    VOBA_TEXTFELD(postfach),       VOBA_TEXTFELD(blz1),          VOBA_TEXTFELD(kontonummer1),
    VOBA_TEXTFELD(bankname1),      VOBA_TEXTFELD(iban1),         VOBA_TEXTFELD(bic1),
    VOBA_TEXTFELD(kontoBufaNr1),   VOBA_TEXTFELD(blz2),          VOBA_TEXTFELD(kontonummer2),
    VOBA_TEXTFELD(bankname2),      VOBA_TEXTFELD(iban2),         VOBA_TEXTFELD(bic2),
    VOBA_TEXTFELD(kontoBufaNr2),   VOBA_TEXTFELD(oeffnungszeiten), VOBA_TEXTFELD(email),
    VOBA_TEXTFELD(email2),         VOBA_TEXTFELD(internet),      VOBA_TEXTFELD(internet2),
    VOBA_TEXTFELD(bemerkung),      VOBA_TEXTFELD(bezugBufaNr),   VOBA_TEXTFELD(hinweisAussenstellen),
};
#undef VOBA_TEXTFELD

constexpr std::size_t breiteBufaNrText = sizeof(t_finanzamt::bufaNrText);

struct Zeile {
    std::string ort;  // file and line, for messages
    std::vector<std::string> felder;
};

struct Tabelle {
    std::vector<std::string> kopf;
    std::vector<Zeile> zeilen;
};

Tabelle leseTabelle(std::string const& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) throw Fehler(pfad + ": cannot be read");
    Tabelle tabelle;
    std::string zeile;
    for (int nummer = 1; std::getline(datei, zeile); ++nummer) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == '#') continue;
        std::vector<std::string> felder;
        std::size_t start = 0;
        for (;;) {
            std::size_t const tab = zeile.find('\t', start);
            felder.push_back(zeile.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        std::string const ort = pfad + ":" + std::to_string(nummer);
        if (tabelle.kopf.empty()) {
            tabelle.kopf = felder;
        } else if (felder.size() != tabelle.kopf.size()) {
            throw Fehler(ort + ": " + std::to_string(felder.size()) + " fields, the header names " +
                         std::to_string(tabelle.kopf.size()));
        } else {
            tabelle.zeilen.push_back({ort, felder});
        }
    }
    if (tabelle.kopf.empty()) throw Fehler(pfad + ": no header line");
    return tabelle;
}

// The Latin-9 bytes of a UTF-8 field; control characters are refused too.
std::string nachLatin9(std::string const& utf8, std::string const& ort) {
    std::string ergebnis;
    for (std::size_t pos = 0; pos < utf8.size();) {
        voba::latin9::Utf8Character const zeichen = voba::latin9::readUtf8(utf8.data(), utf8.size(), pos);
        if (zeichen.length == 0) throw Fehler(ort + ": broken UTF-8 in \"" + utf8 + "\"");
        char32_t const codePoint = zeichen.codePoint;
        int const byte = voba::latin9::byteOf(codePoint);
        if (byte < 0 || codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
            throw Fehler(ort + ": character outside ISO-8859-15 in \"" + utf8 + "\"");
        }
        ergebnis.push_back(static_cast<char>(byte));
        pos += zeichen.length;
    }
    return ergebnis;
}

// A C++ string literal of Latin-9 bytes; bytes beyond printable ASCII as
// three-digit octal escapes, which no following character can extend.
std::string literal(std::string const& text) {
    std::string ergebnis = "\"";
    for (char const zeichen : text) {
        unsigned const byte = static_cast<unsigned char>(zeichen);
        if (zeichen == '"' || zeichen == '\\') {
            ergebnis += '\\';
            ergebnis += zeichen;
        } else if (byte >= 0x20 && byte < 0x7F) {
            ergebnis += zeichen;
        } else {
            char escape[5];
            escape[0] = '\\';
            escape[1] = static_cast<char>('0' + ((byte >> 6) & 7U));
            escape[2] = static_cast<char>('0' + ((byte >> 3) & 7U));
            escape[3] = static_cast<char>('0' + (byte & 7U));
            escape[4] = '\0';
            ergebnis += escape;
        }
    }
    return ergebnis + "\"";
}

std::uint32_t leseNummer(std::string const& text, std::size_t stellenMin, std::size_t stellenMax,
                         std::string const& ort) {
    if (text.size() < stellenMin || text.size() > stellenMax || text[0] == '0') {
        throw Fehler(ort + ": \"" + text + "\" is no number of " + std::to_string(stellenMin) + " to " +
                     std::to_string(stellenMax) + " digits");
    }
    std::uint32_t wert = 0;
    for (char const zeichen : text) {
        if (zeichen < '0' || zeichen > '9') throw Fehler(ort + ": \"" + text + "\" is no number");
        wert = wert * 10 + static_cast<std::uint32_t>(zeichen - '0');
    }
    return wert;
}

void pruefeKopf(Tabelle const& tabelle, std::vector<std::string> const& erwartet, std::string const& pfad) {
    if (tabelle.kopf != erwartet) throw Fehler(pfad + ": the header line must name the columns of the list");
}

struct Finanzamt {
    std::uint32_t nummer;
    std::map<std::string, std::string> texte;  // by record field, Latin-9
};

struct Eintrag {
    std::uint32_t nummer;
    std::string name;  // Latin-9
};

std::vector<Finanzamt> leseFinanzaemter(std::string const& pfad) {
    Tabelle const tabelle = leseTabelle(pfad);
    if (tabelle.kopf.empty() || tabelle.kopf[0] != "bufaNr") throw Fehler(pfad + ": the first column must be bufaNr");
    std::map<std::string, std::size_t> breiten;
    for (TextFeld const& feld : textFelder) breiten[feld.name] = feld.breite;
    std::set<std::string> gesehen;
    for (std::size_t spalte = 1; spalte < tabelle.kopf.size(); ++spalte) {
        std::string const& name = tabelle.kopf[spalte];
        if (breiten.count(name) == 0) throw Fehler(pfad + ": unknown column \"" + name + "\"");
        if (!gesehen.insert(name).second) throw Fehler(pfad + ": column \"" + name + "\" twice");
    }
    std::vector<Finanzamt> aemter;
    for (Zeile const& zeile : tabelle.zeilen) {
        Finanzamt amt{leseNummer(zeile.felder[0], breiteBufaNrText - 1, breiteBufaNrText - 1, zeile.ort), {}};
        if (!aemter.empty() && amt.nummer <= aemter.back().nummer) {
            throw Fehler(zeile.ort + ": " + zeile.felder[0] + " does not follow " +
                         std::to_string(aemter.back().nummer) + " in ascending order");
        }
        for (std::size_t spalte = 1; spalte < tabelle.kopf.size(); ++spalte) {
            std::string const& feld = tabelle.kopf[spalte];
            std::string const text = nachLatin9(zeile.felder[spalte], zeile.ort);
            if (text.size() >= breiten[feld]) {
                throw Fehler(zeile.ort + ": " + feld + " \"" + zeile.felder[spalte] + "\" has " +
                             std::to_string(text.size()) + " characters, its field holds " +
                             std::to_string(breiten[feld] - 1));
            }
            amt.texte[feld] = text;
        }
        aemter.push_back(amt);
    }
    if (aemter.empty()) throw Fehler(pfad + ": no office");
    return aemter;
}

std::vector<Eintrag> leseListe(std::string const& pfad, std::size_t stellen, bool aufsteigend) {
    Tabelle const tabelle = leseTabelle(pfad);
    pruefeKopf(tabelle, {"nummer", "name"}, pfad);
    std::vector<Eintrag> liste;
    std::set<std::uint32_t> nummern;
    for (Zeile const& zeile : tabelle.zeilen) {
        Eintrag eintrag{leseNummer(zeile.felder[0], stellen, stellen, zeile.ort), nachLatin9(zeile.felder[1], zeile.ort)};
        if (eintrag.name.empty()) throw Fehler(zeile.ort + ": empty name");
        if (!nummern.insert(eintrag.nummer).second) throw Fehler(zeile.ort + ": " + zeile.felder[0] + " twice");
        if (aufsteigend && !liste.empty() && eintrag.nummer < liste.back().nummer) {
            throw Fehler(zeile.ort + ": " + zeile.felder[0] + " out of ascending order");
        }
        liste.push_back(eintrag);
    }
    return liste;
}

std::set<std::uint32_t> leseNummern(std::string const& pfad) {
    Tabelle const tabelle = leseTabelle(pfad);
    pruefeKopf(tabelle, {"nummer"}, pfad);
    std::set<std::uint32_t> nummern;
    for (Zeile const& zeile : tabelle.zeilen) nummern.insert(leseNummer(zeile.felder[0], 4, 4, zeile.ort));
    return nummern;
}

void schreibeListe(std::ostream& aus, std::string const& kopf, std::vector<Eintrag> const& liste) {
    aus << kopf << " = {\n";
    for (Eintrag const& eintrag : liste) aus << "    {" << eintrag.nummer << ", " << literal(eintrag.name) << ", 'J'},\n";
    aus << "    {0, \"-\", '-'},\n};\n\n";
}

std::string erzeuge(std::vector<Finanzamt> const& aemter, std::vector<Eintrag> const& laender,
                    std::vector<Eintrag> const& testaemter, std::set<std::uint32_t> const& ohneListe) {
    std::set<std::uint32_t> prefixe;
    for (Eintrag const& land : laender) prefixe.insert(land.nummer);

    std::ostringstream aus;
    aus << "// Generated by voba_finanzaemter_generator from the files in data/. Do not edit.\n"
        << "#include \"voba/reference/FinanzamtData.h\"\n\n"
        << "namespace voba::finanzaemter {\n\n"
        << "constinit t_finanzamt const finanzaemter[" << aemter.size() << "] = {\n";
    for (Finanzamt const& amt : aemter) {
        aus << "    {.bufaNr = " << amt.nummer << ", .bufaNrText = \"" << amt.nummer << "\"";
        for (TextFeld const& feld : textFelder) {
            auto const text = amt.texte.find(feld.name);
            aus << ",\n     ." << feld.name << " = " << literal(text == amt.texte.end() ? "" : text->second);
        }
        aus << "},\n";
    }
    aus << "};\n\n"
        << "constinit FinanzamtData::Container const FinanzamtData::finanzamtContainer{" << aemter.size()
        << ", finanzaemter};\n\n";

    // The per-Land lists, in ascending order of prefix.
    std::map<std::uint32_t, std::vector<Eintrag>> landesListen;
    for (Finanzamt const& amt : aemter) {
        std::uint32_t const prefix = amt.nummer / 100;
        if (prefixe.count(prefix) == 0) {
            throw Fehler("office " + std::to_string(amt.nummer) + ": its Land prefix is not in the list of Land prefixes");
        }
        if (ohneListe.count(amt.nummer) != 0) continue;
        std::string name = "Finanzamt " + amt.texte.at("name");
        auto const zusatz = amt.texte.find("namenszusatz");
        if (zusatz != amt.texte.end() && !zusatz->second.empty()) name += " " + zusatz->second;
        landesListen[prefix].push_back({amt.nummer, name});
    }
    for (auto const& [prefix, liste] : landesListen) {
        schreibeListe(aus, "constinit _FAListe const ListOf" + std::to_string(prefix) + "[]", liste);
    }
    aus << "constinit LandesListe const landesListen[] = {\n";
    for (auto const& [prefix, liste] : landesListen) aus << "    {" << prefix << ", ListOf" << prefix << "},\n";
    aus << "    {0, nullptr},\n};\n\n";

    schreibeListe(aus, "constinit _FAListe const ListOfLand[]", laender);
    schreibeListe(aus, "constinit _FAListe const ListOfTestfinanzaemter[]", testaemter);
    aus << "}  // namespace voba::finanzaemter\n";
    return aus.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: " << argv[0] << " TABLE LAENDER TESTAEMTER OHNE_LISTE OUTPUT\n";
        return 1;
    }
    try {
        std::vector<Finanzamt> const aemter = leseFinanzaemter(argv[1]);
        std::vector<Eintrag> const laender = leseListe(argv[2], 2, false);
        std::vector<Eintrag> const testaemter = leseListe(argv[3], 4, true);
        std::set<std::uint32_t> const ohneListe = leseNummern(argv[4]);
        std::string const quelle = erzeuge(aemter, laender, testaemter, ohneListe);
        std::ofstream ausgabe(argv[5], std::ios::binary | std::ios::trunc);
        ausgabe << quelle;
        if (!ausgabe.flush()) {
            ausgabe.close();
            std::remove(argv[5]);
            throw Fehler(std::string(argv[5]) + ": cannot be written");
        }
    } catch (std::exception const& fehler) {
        std::cerr << argv[0] << ": " << fehler.what() << '\n';
        return 1;
    }
    return 0;
}
