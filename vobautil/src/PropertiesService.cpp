#include "vobautil/PropertiesService.h"

#include "vobautil/FileUtil.h"
#include "vobautil/StringUtil.h"
#include "vobautil/SystemProperties.h"

#include "LiesRegulaereDatei.h"
#include "Nummernverzeichnis.h"
#include "StueckHash.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using voba::VobaString;
using vobautil::detail::geheimerHash;
using vobautil::detail::keine;
using vobautil::detail::liesRegulaereDatei;
using vobautil::detail::Nummer;
using vobautil::detail::Nummernverzeichnis;
using vobautil::detail::StueckHash;

namespace {

constexpr char const* zeilenEnde = "\r\n";
constexpr std::string_view leerraum = " \t";
// The UTF-8 byte-order mark that some editors put before a file's first line.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The pieces of a loaded file's text and the numbers of its sections and
// keys fit 32 bits.
static_assert(PropertiesService::groessteDateiLaenge < keine);

// What one line of a properties file says; name and value are parts of the line.
struct Zeile {
    enum Art { Nichts, Abschnitt, Eintrag };
    Art art = Nichts;
    std::string_view name;
    std::string_view wert;
};

std::string_view ohneRand(std::string_view text, std::string_view zeichen) {
    std::size_t const erstes = text.find_first_not_of(zeichen);
    if (erstes == std::string_view::npos) return {};
    return text.substr(erstes, text.find_last_not_of(zeichen) - erstes + 1);
}

// Reads one line (without its line end): blank lines, comments and lines
// without '=' say nothing.
Zeile liesZeile(std::string_view zeile) {
    std::string_view const text = ohneRand(zeile, leerraum);
    if (text.empty() || text[0] == ';' || text[0] == '#') return {};
    if (text.front() == '[' && text.back() == ']') {
        return {Zeile::Abschnitt, ohneRand(text.substr(1, text.size() - 2), leerraum), {}};
    }
    std::size_t const gleich = text.find('=');
    if (gleich == std::string_view::npos) return {};
    return {Zeile::Eintrag, ohneRand(text.substr(0, gleich), leerraum), ohneRand(text.substr(gleich + 1), leerraum)};
}

bool hatZeilenumbruch(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Whether `[name]` is read back as the section of that name.
bool istSchreibbarerAbschnitt(std::string_view name) {
    if (name.find_first_of("[]\r\n") != std::string_view::npos) return false;
    std::string zeile(1, '[');
    zeile += name;
    zeile += ']';
    Zeile const gelesen = liesZeile(zeile);
    return gelesen.art == Zeile::Abschnitt && gelesen.name == name;
}

// Whether `name=wert` is read back as that name with that value.
bool istSchreibbarerEintrag(std::string_view name, std::string_view wert) {
    if (hatZeilenumbruch(name) || hatZeilenumbruch(wert)) return false;
    std::string zeile(name);
    zeile += '=';
    zeile += wert;
    Zeile const gelesen = liesZeile(zeile);
    return gelesen.art == Zeile::Eintrag && gelesen.name == name && gelesen.wert == wert;
}

// Splits "section.name" at its first dot; false without a dot or a name.
// An empty section is the one of the lines before the first section header.
bool splitKey(std::string_view key, std::string_view& abschnitt, std::string_view& name) {
    std::size_t const dot = key.find('.');
    if (dot == std::string_view::npos || dot + 1 == key.size()) return false;
    abschnitt = key.substr(0, dot);
    name = key.substr(dot + 1);
    return true;
}

// Whether set takes a key that the file does not hold yet with that value.
bool istSchreibbarerNeuerSchluessel(std::string_view key, std::string_view wert) {
    std::string_view abschnitt;
    std::string_view name;
    // A name that begins with '[' could read back as a section header.
    return splitKey(key, abschnitt, name) && istSchreibbarerAbschnitt(abschnitt) && name.front() != '[' &&
           istSchreibbarerEintrag(name, wert);
}

std::filesystem::path pathOf(VobaString const& dateiName) {
    return std::filesystem::path(getSystemPropertyVobaHome()) / std::string(dateiName);
}

std::uint32_t hashOf(std::string_view text) { return StueckHash().fuegeAn(text).ergebnis(); }

// The hash of the full key section + "." + name.
std::uint32_t schluesselHash(std::string_view abschnitt, std::string_view name) {
    return StueckHash().fuegeAn(abschnitt).fuegeAn(".").fuegeAn(name).ergebnis();
}

// Gives the memory of a vector back when it holds far more than is needed.
template <class Element>
void leereVektor(std::vector<Element>& vektor, std::size_t erwartet) {
    if (vektor.capacity() > 4 * erwartet + 64) {
        std::vector<Element>().swap(vektor);
    } else {
        vektor.clear();
    }
}

// Makes room for one more element, growing by doubling, but not past
// `hoechstens` elements while that leaves room.
template <class Element>
void machePlatz(std::vector<Element>& vektor, std::size_t hoechstens = SIZE_MAX) {
    if (vektor.size() < vektor.capacity()) return;
    std::size_t const doppelt = std::max<std::size_t>(2 * vektor.capacity(), 16);
    vektor.reserve(std::max(std::min(doppelt, hoechstens), vektor.size() + 1));
}

// The lines of a text, each without its line end: a line ends at a line
// feed, at a carriage return and line feed, or at a lone carriage return.
// The next line end is searched for each of the two bytes separately, each
// search done once for the text's part that it passes.
class Zeilen {
public:
    explicit Zeilen(std::string_view text) : text(text), naechstesLf(finde('\n')), naechstesCr(finde('\r')) {}

    bool naechste(std::string_view& zeile) {
        if (stelle >= text.size()) return false;
        if (naechstesLf < stelle) naechstesLf = finde('\n');
        if (naechstesCr < stelle) naechstesCr = finde('\r');
        std::size_t const ende = std::min(naechstesLf, naechstesCr);
        zeile = text.substr(stelle, ende - stelle);
        stelle = ende + 1;
        if (ende == naechstesCr && stelle == naechstesLf) ++stelle;
        return true;
    }

private:
    std::size_t finde(char zeichen) const {
        void const* const gefunden = std::memchr(text.data() + stelle, zeichen, text.size() - stelle);
        return gefunden == nullptr ? text.size() : static_cast<std::size_t>(static_cast<char const*>(gefunden) - text.data());
    }

    std::string_view text;
    std::size_t stelle = 0;
    std::size_t naechstesLf;
    std::size_t naechstesCr;
};

// Upper bounds of the numbers of section headers and key lines of a text:
// a header holds a '[', a key line a '=', and a line is at most one of them.
std::pair<std::size_t, std::size_t> zaehleZeilenArten(std::string_view text) {
    std::size_t klammern = 0;
    std::size_t gleichheitszeichen = 0;
    std::size_t zeilenEnden = 0;
    for (char const zeichen : text) {
        klammern += zeichen == '[';
        gleichheitszeichen += zeichen == '=';
        zeilenEnden += (zeichen == '\n') + (zeichen == '\r');
    }
    std::size_t const zeilen = zeilenEnden + 1;
    return {std::min(klammern, zeilen), std::min(gleichheitszeichen, zeilen)};
}

// Whether a + "." + b and c + "." + d, of the same length, are the same key
// where a is longer than c and begins with c and a dot: the rest of a is
// the start of d, and the rest of d is a dot and b.
bool gleicherRest(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    std::size_t const mitte = a.size() - c.size() - 1;
    return a.substr(c.size() + 1) == d.substr(0, mitte) && d[mitte] == '.' && d.substr(mitte + 1) == b;
}

// Whether a + "." + b and c + "." + d are the same key.
bool gleicherSchluessel(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    if (a.size() + b.size() != c.size() + d.size()) return false;
    if (a.size() == c.size()) return a == c && b == d;
    if (a.size() < c.size()) {
        std::swap(a, c);
        std::swap(b, d);
    }
    return a.substr(0, c.size()) == c && a[c.size()] == '.' && gleicherRest(a, b, c, d);
}

// Whether `ende` is the end of a + "." + b, which is not shorter.
bool istEndeVon(std::string_view ende, std::string_view a, std::string_view b) {
    if (ende.size() <= b.size()) return b.substr(b.size() - ende.size()) == ende;
    std::size_t const vonA = ende.size() - b.size() - 1;
    return ende.substr(vonA + 1) == b && ende[vonA] == '.' && a.substr(a.size() - vonA) == ende.substr(0, vonA);
}

VobaString alsText(std::string_view text) { return VobaString(text.data(), text.size()); }

}  // namespace

// One loaded file: its sections in file order, each with its keys in order.
// Names and values are pieces of one text, the file's bytes followed by what
// set added, so that loading allocates by the file and not by its lines.
// Section 0 is the empty section of the lines before the first header. Every
// key ("section.name") is held once, so a section whose name holds a dot
// cannot give a second entry under a key that another section already
// gives; a later line of a key changes the value in its first place.
struct PropertiesService::Datei {
    struct Stueck {
        Nummer anfang;
        Nummer laenge;
    };
    struct Abschnitt {
        Stueck name;
        Nummer erster;
        Nummer letzter;
    };
    struct Eintrag {
        Stueck name;
        Stueck wert;
        Nummer abschnitt;
        Nummer naechster;
        // The last other section in which a line was found to give this key.
        Nummer bestaetigt;
    };

    std::string text;
    std::vector<Abschnitt> abschnitte;
    std::vector<Eintrag> eintraege;
    Nummernverzeichnis abschnittNummern;
    Nummernverzeichnis schluesselNummern;
    // Pairs of sections, the shorter's number in the upper half, where the
    // longer's name was found to begin with the shorter's and a dot.
    std::vector<std::uint64_t> verwandte;
    Nummernverzeichnis verwandtenNummern;

    std::string_view sicht(Stueck stueck) const { return std::string_view(text).substr(stueck.anfang, stueck.laenge); }

    // `teil` lies in the text.
    Stueck stueckVon(std::string_view teil) const {
        if (teil.empty()) return {0, 0};
        return {static_cast<Nummer>(teil.data() - text.data()), static_cast<Nummer>(teil.size())};
    }

    // Appends the texts of a set; the pieces of the text that they become.
    std::pair<std::string_view, std::string_view> haengeAn(std::string_view key, std::string_view wert) {
        std::size_t const anfang = text.size();
        text.append(key);
        text.append(wert);
        std::string_view const neu = std::string_view(text).substr(anfang);
        return {neu.substr(0, key.size()), neu.substr(key.size())};
    }

    bool istSchluesselVon(Nummer nummer, std::string_view abschnitt, std::string_view name) const {
        Eintrag const& eintrag = eintraege[nummer];
        return gleicherSchluessel(sicht(abschnitte[eintrag.abschnitt].name), sicht(eintrag.name), abschnitt, name);
    }

    // Whether a line of that section and name gives the entry's key. A line
    // of the entry's section compares its name; one of another section
    // compares the two keys once for the entry and that section, the names
    // of the two sections once a load, and otherwise no more than its name.
    bool istSchluesselVon(Nummer nummer, Nummer abschnitt, std::string_view name) {
        Eintrag& eintrag = eintraege[nummer];
        if (eintrag.abschnitt == abschnitt) return sicht(eintrag.name) == name;
        std::string_view const eigener = sicht(abschnitte[eintrag.abschnitt].name);
        std::string_view const eintragName = sicht(eintrag.name);
        std::string_view const anderer = sicht(abschnitte[abschnitt].name);
        if (eigener.size() + eintragName.size() != anderer.size() + name.size()) return false;
        if (eintrag.bestaetigt == abschnitt) return istEndeVon(name, eigener, eintragName);
        // Two sections of names of one length differ.
        if (eigener.size() == anderer.size()) return false;
        bool const gleich = eigener.size() < anderer.size()
                                ? gleicherRest(anderer, name, eigener, eintragName) && beginntMit(abschnitt, eintrag.abschnitt)
                                : gleicherRest(eigener, eintragName, anderer, name) && beginntMit(eintrag.abschnitt, abschnitt);
        if (gleich) eintrag.bestaetigt = abschnitt;
        return gleich;
    }

    // Whether the name of section `lang`, the longer, begins with that of
    // section `kurz` and a dot. A pair found so is kept when there is memory
    // for it.
    bool beginntMit(Nummer lang, Nummer kurz) {
        std::uint64_t const paar = std::uint64_t{kurz} << 32 | lang;
        auto const hash = static_cast<std::uint32_t>(geheimerHash(reinterpret_cast<unsigned char const*>(&paar), sizeof paar));
        auto const istPaar = [&](Nummer kandidat) { return verwandte[kandidat] == paar; };
        if (verwandtenNummern.finde(hash, istPaar) != keine) return true;
        std::string_view const langerName = sicht(abschnitte[lang].name);
        std::string_view const kurzerName = sicht(abschnitte[kurz].name);
        if (langerName.substr(0, kurzerName.size()) != kurzerName || langerName[kurzerName.size()] != '.') return false;
        try {
            machePlatz(verwandte);
            verwandtenNummern.machePlatz();
        } catch (std::bad_alloc const&) {
            return true;
        }
        verwandtenNummern.findeOderTrageEin(hash, static_cast<Nummer>(verwandte.size()), istPaar);
        verwandte.push_back(paar);
        return true;
    }

    std::string vollerSchluessel(Eintrag const& eintrag) const {
        std::string key(sicht(abschnitte[eintrag.abschnitt].name));
        key += '.';
        key += sicht(eintrag.name);
        return key;
    }

    // Takes the bytes of a file and reads its lines, after a leading
    // byte-order mark. A line is entered a few lines after it is read, once
    // the place of its name in the tables has been fetched: in a large file
    // those places are far apart in memory.
    void lies(std::string inhalt) {
        // A move assignment could keep the previous text's memory for a short text.
        text.swap(inhalt);
        std::string_view zeilen(text);
        if (zeilen.substr(0, byteOrderMark.size()) == byteOrderMark) zeilen.remove_prefix(byteOrderMark.size());
        auto const zeilenArten = zaehleZeilenArten(zeilen);
        std::size_t const koepfe = zeilenArten.first;
        std::size_t const schluesselZeilen = zeilenArten.second;
        leereVektor(abschnitte, koepfe + 1);
        leereVektor(eintraege, schluesselZeilen);
        abschnittNummern.leere(koepfe + 1);
        schluesselNummern.leere(schluesselZeilen);
        leereVektor(verwandte, 0);
        verwandtenNummern.leere(0);
        abschnitt(std::string_view());

        struct Gelesen {
            Zeile zeile;
            std::uint32_t hash;
        };
        constexpr std::size_t vorlauf = 8;
        std::array<Gelesen, vorlauf> gelesen;
        std::size_t anzahl = 0;
        std::size_t eingetragen = 0;
        Nummer aktuell = 0;
        // The counts bound the sections and keys, and so their arrays' growth.
        auto const trageEin = [&](Gelesen const& zeile) {
            if (zeile.zeile.art == Zeile::Abschnitt) {
                machePlatz(abschnitte, koepfe + 1);
                aktuell = abschnitt(zeile.zeile.name, zeile.hash);
            } else {
                machePlatz(eintraege, schluesselZeilen);
                setze(aktuell, zeile.zeile.name, zeile.zeile.wert, zeile.hash);
            }
        };

        // The hash of the current section's full keys up to the name.
        StueckHash abschnittVorsatz;
        abschnittVorsatz.fuegeAn(".");
        Zeilen folge(zeilen);
        std::string_view naechste;
        while (folge.naechste(naechste)) {
            Zeile const zeile = liesZeile(naechste);
            if (zeile.art == Zeile::Nichts) continue;
            std::uint32_t hash = 0;
            if (zeile.art == Zeile::Abschnitt) {
                abschnittVorsatz = StueckHash();
                hash = abschnittVorsatz.fuegeAn(zeile.name).ergebnis();
                abschnittVorsatz.fuegeAn(".");
                abschnittNummern.vormerken(hash);
            } else {
                hash = abschnittVorsatz.ergebnisMit(zeile.name);
                schluesselNummern.vormerken(hash);
            }
            if (anzahl - eingetragen == vorlauf) trageEin(gelesen[eingetragen++ % vorlauf]);
            gelesen[anzahl++ % vorlauf] = {zeile, hash};
        }
        while (eingetragen < anzahl) trageEin(gelesen[eingetragen++ % vorlauf]);
    }

    // The number of the section of that name, appended when it is new.
    Nummer abschnitt(std::string_view name) { return abschnitt(name, hashOf(name)); }

    Nummer abschnitt(std::string_view name, std::uint32_t hash) {
        auto const [nummer, neu] = abschnittNummern.findeOderTrageEin(
            hash, static_cast<Nummer>(abschnitte.size()), [&](Nummer kandidat) { return sicht(abschnitte[kandidat].name) == name; });
        if (neu) abschnitte.push_back({stueckVon(name), keine, keine});
        return nummer;
    }

    Eintrag* finde(std::string_view key) {
        std::size_t const punkt = key.find('.');
        if (punkt == std::string_view::npos) return nullptr;
        Nummer const nummer = schluesselNummern.finde(hashOf(key), [&](Nummer kandidat) {
            return istSchluesselVon(kandidat, key.substr(0, punkt), key.substr(punkt + 1));
        });
        return nummer == keine ? nullptr : &eintraege[nummer];
    }

    void setze(Nummer nummer, std::string_view name, std::string_view wert) {
        setze(nummer, name, wert, schluesselHash(sicht(abschnitte[nummer].name), name));
    }

    void setze(Nummer nummer, std::string_view name, std::string_view wert, std::uint32_t hash) {
        auto const [stelle, neu] = schluesselNummern.findeOderTrageEin(
            hash, static_cast<Nummer>(eintraege.size()), [&](Nummer kandidat) { return istSchluesselVon(kandidat, nummer, name); });
        if (!neu) {
            eintraege[stelle].wert = stueckVon(wert);
            return;
        }
        eintraege.push_back({stueckVon(name), stueckVon(wert), nummer, keine, keine});
        Abschnitt& ziel = abschnitte[nummer];
        if (ziel.letzter == keine) {
            ziel.erster = stelle;
        } else {
            eintraege[ziel.letzter].naechster = stelle;
        }
        ziel.letzter = stelle;
    }

    template <class Tu>
    void fuerJedenEintrag(Abschnitt const& abschnitt, Tu tu) const {
        for (Nummer nummer = abschnitt.erster; nummer != keine; nummer = eintraege[nummer].naechster) {
            tu(eintraege[nummer]);
        }
    }

    // The keys of the empty section come first, without a header. A first
    // name that begins like a byte-order mark comes after a blank line, so
    // that it is not read as one. The text is measured before it is written,
    // so that it takes no more memory than its bytes.
    VobaString inhalt() const {
        Laenge laenge;
        schreibe(laenge);
        std::string result;
        result.reserve(laenge.bytes);
        schreibe(result);
        return VobaString(std::move(result));
    }

private:
    // Counts what is written to it.
    struct Laenge {
        std::size_t bytes = 0;
        Laenge& operator+=(std::string_view teil) {
            bytes += teil.size();
            return *this;
        }
        bool empty() const { return bytes == 0; }
    };

    template <class Ziel>
    void schreibe(Ziel& ziel) const {
        Abschnitt const& leer = abschnitte.front();
        if (leer.erster != keine && sicht(eintraege[leer.erster].name).substr(0, byteOrderMark.size()) == byteOrderMark) {
            ziel += zeilenEnde;
        }
        for (std::size_t nummer = 0; nummer < abschnitte.size(); ++nummer) {
            Abschnitt const& abschnitt = abschnitte[nummer];
            if (nummer != 0) {
                if (!ziel.empty()) ziel += zeilenEnde;
                ziel += "[";
                ziel += sicht(abschnitt.name);
                ziel += "]";
                ziel += zeilenEnde;
            }
            fuerJedenEintrag(abschnitt, [&](Eintrag const& eintrag) {
                ziel += sicht(eintrag.name);
                ziel += "=";
                ziel += sicht(eintrag.wert);
                ziel += zeilenEnde;
            });
        }
    }
};

PropertiesService::PropertiesService() = default;

PropertiesService::~PropertiesService() {
    for (auto& entry : dateien) delete entry.second;
}

bool PropertiesService::isErlaubterDateiName(VobaString const& dateiName) {
    return !dateiName.empty() && dateiName.find('/') == std::string::npos &&
           dateiName.find('\\') == std::string::npos && dateiName.find("..") == std::string::npos;
}

VobaString PropertiesService::load(VobaString const& dateiName) {
    if (!isErlaubterDateiName(dateiName)) return VobaString();
    std::optional<std::string> inhalt;
    try {
        inhalt = liesRegulaereDatei(pathOf(dateiName), groessteDateiLaenge);
    } catch (std::bad_alloc const&) {
        return VobaString();
    }
    if (!inhalt) return VobaString();
    auto stelle = dateien.end();
    try {
        // The previous load's tables are refilled rather than freed and made anew.
        stelle = dateien.try_emplace(dateiName, nullptr).first;
        if (stelle->second == nullptr) stelle->second = new Datei();
        stelle->second->lies(std::move(*inhalt));
    } catch (std::bad_alloc const&) {
        // A file read in part is no longer loaded.
        if (stelle != dateien.end()) {
            delete stelle->second;
            dateien.erase(stelle);
        }
        return VobaString();
    }
    return dateiName;
}

bool PropertiesService::isLesbar(VobaString const& dateiName) {
    return isErlaubterDateiName(dateiName) &&
           vobautil::detail::istLesbareRegulaereDatei(pathOf(dateiName), groessteDateiLaenge);
}

bool PropertiesService::isLoaded(VobaString const& handle) const { return dateien.count(handle) != 0; }

std::map<VobaString, VobaString> PropertiesService::getAll(VobaString const& handle) const {
    std::map<VobaString, VobaString> result;
    auto const datei = dateien.find(handle);
    if (datei == dateien.end()) return result;
    Datei const& geladen = *datei->second;
    for (auto const& abschnitt : geladen.abschnitte) {
        geladen.fuerJedenEintrag(abschnitt, [&](Datei::Eintrag const& eintrag) {
            result.emplace(geladen.vollerSchluessel(eintrag), alsText(geladen.sicht(eintrag.wert)));
        });
    }
    return result;
}

VobaString PropertiesService::get(VobaString const& handle, VobaString const& key) const {
    return get(handle, key, VobaString());
}

VobaString PropertiesService::get(VobaString const& handle, VobaString const& key, VobaString const& standard) const {
    auto const datei = dateien.find(handle);
    if (datei == dateien.end()) return standard;
    auto const* eintrag = datei->second->finde(key);
    return eintrag == nullptr ? standard : alsText(datei->second->sicht(eintrag->wert));
}

bool PropertiesService::set(VobaString const& handle, VobaString const& key, VobaString const& value) {
    auto const datei = dateien.find(handle);
    if (datei == dateien.end()) return false;
    Datei& geladen = *datei->second;
    std::size_t const laenge = geladen.text.size() + key.size() + value.size();
    if (laenge > groessteDateiLaenge) return false;
    // What a set may allocate is allocated before anything changes.
    try {
        if (geladen.text.capacity() < laenge) {
            geladen.text.reserve(std::min(std::max(laenge, 2 * geladen.text.capacity()), groessteDateiLaenge));
        }
        machePlatz(geladen.abschnitte);
        machePlatz(geladen.eintraege);
        geladen.abschnittNummern.machePlatz();
        geladen.schluesselNummern.machePlatz();
    } catch (std::bad_alloc const&) {
        return false;
    }
    if (auto* eintrag = geladen.finde(key)) {
        if (!istSchreibbarerEintrag(geladen.sicht(eintrag->name), value)) return false;
        eintrag->wert = geladen.stueckVon(geladen.haengeAn({}, value).second);
        return true;
    }
    if (!istSchreibbarerNeuerSchluessel(key, value)) return false;
    auto const [neuerKey, wert] = geladen.haengeAn(key, value);
    std::string_view abschnittName;
    std::string_view name;
    splitKey(neuerKey, abschnittName, name);
    geladen.setze(geladen.abschnitt(abschnittName), name, wert);
    return true;
}

bool PropertiesService::isSchreibbarerNeuerSchluessel(VobaString const& key, VobaString const& value) {
    return istSchreibbarerNeuerSchluessel(key, value);
}

bool PropertiesService::save(VobaString const& handle) {
    auto const datei = dateien.find(handle);
    if (datei == dateien.end() || !isErlaubterDateiName(handle)) return false;
    try {
        return replaceFileAtomically(VobaString(pathOf(handle).string()), datei->second->inhalt());
    } catch (std::bad_alloc const&) {
        return false;
    }
}
