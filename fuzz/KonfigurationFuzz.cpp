// The configuration functions: the input holds the bytes of "vk.ini" and of
// "tdf.dii", separated by bytes 0x01, then lines of calls, each with the
// fields file selector, section, key, value and buffer size separated by
// tabs. The files are written into a temporary home. A set either answers
// the value's length and reads back, or answers -1 and leaves the file's
// bytes as they were; a get copies the value the way strncpy does into
// exactly its size; what was set reads back after every later call.
#include "FuzzHilfe.h"

#include "legacy/Konfiguration.h"

#include <cstring>
#include <iterator>
#include <map>
#include <string>

using voba::VobaString;
using voba::fuzz::Puffer;
using voba::fuzz::pruefe;

namespace {

constexpr char const* standard = "\x02standard";

struct Aufruf {
    int datei;
    std::string section;
    std::string key;
    std::string value;
    std::size_t groesse;
};

std::string_view teil(std::string_view& rest, char trenner) {
    std::size_t const ende = rest.find(trenner);
    std::string_view const stueck = rest.substr(0, ende);
    rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    return stueck;
}

char const* dateiName(int datei) { return datei == vobabasis::vkIni ? "vk.ini" : "tdf.dii"; }

std::string inhalt(int datei) {
    std::ifstream in(voba::fuzz::temporaeresHome() / dateiName(datei), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hatZeilenende(std::string const& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Reads section.key into a buffer of the size and checks the copy against
// the value the library reads; the value read.
std::string lies(Aufruf const& aufruf, char const* vorgabe) {
    Puffer puffer(aufruf.groesse);
    int const laenge = GetKonfiguration(aufruf.section.c_str(), aufruf.key.c_str(), vorgabe, puffer.data(),
                                        aufruf.groesse, aufruf.datei);
    pruefe(puffer.waechterHeil(), "a get stays in its buffer");
    if (hatZeilenende(aufruf.section) || hatZeilenende(aufruf.key)) {
        pruefe(laenge == -1 && puffer.unberuehrt(), "a section or key with a line end is refused");
        return {};
    }
    std::string const wert(vobabasis::leseKonfiguration(aufruf.section, aufruf.key, vorgabe, aufruf.datei).c_str());
    pruefe(laenge == static_cast<int>(wert.size()), "a get answers the length of the whole value");
    if (aufruf.groesse == 0) {
        pruefe(puffer.unberuehrt(), "a size of 0 copies nothing");
    } else {
        std::string erwartet = wert.substr(0, aufruf.groesse - 1);
        erwartet.resize(aufruf.groesse, '\0');
        pruefe(std::memcmp(puffer.data(), erwartet.data(), aufruf.groesse) == 0,
               "a get copies the value as strncpy does and ends it with a NUL");
    }
    pruefe(GetKonfiguration(aufruf.section.c_str(), aufruf.key.c_str(), vorgabe, nullptr, 0, aufruf.datei) == laenge,
           "a get without a buffer answers the length");
    return wert;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    voba::fuzz::temporaeresHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::string_view rest(reinterpret_cast<char const*>(daten), groesse);
    voba::fuzz::schreibeDatei(voba::fuzz::temporaeresHome() / "vk.ini", teil(rest, '\x01'));
    voba::fuzz::schreibeDatei(voba::fuzz::temporaeresHome() / "tdf.dii", teil(rest, '\x01'));

    // By file and full key: sections and keys that join to the same full key are one setting.
    std::map<std::pair<int, std::string>, Aufruf> gesetzt;
    for (VobaString const& zeile : voba::fuzz::zeilen(reinterpret_cast<std::uint8_t const*>(rest.data()), rest.size(), 8)) {
        std::string_view felder(zeile);
        Aufruf aufruf;
        aufruf.datei = voba::fuzz::zahl<int>(teil(felder, '\t')).value_or(vobabasis::vkIni);
        // The functions read their texts up to the NUL.
        aufruf.section = std::string(teil(felder, '\t')).c_str();
        aufruf.key = std::string(teil(felder, '\t')).c_str();
        aufruf.value = std::string(teil(felder, '\t')).c_str();
        aufruf.groesse = voba::fuzz::zahl<std::size_t>(teil(felder, '\t')).value_or(aufruf.value.size() + 1) % 1024;
        if (aufruf.datei != vobabasis::vkIni) aufruf.datei = vobabasis::tdfDii;

        lies(aufruf, standard);
        std::string const vorher = inhalt(aufruf.datei);
        int const ergebnis =
            SetKonfiguration(aufruf.section.c_str(), aufruf.key.c_str(), aufruf.value.c_str(), aufruf.datei);
        if (ergebnis == -1) {
            pruefe(inhalt(aufruf.datei) == vorher, "a refused set leaves the file as it was");
        } else {
            pruefe(!hatZeilenende(aufruf.section) && !hatZeilenende(aufruf.key) && !hatZeilenende(aufruf.value),
                   "a set with a line end is refused");
            pruefe(ergebnis == static_cast<int>(aufruf.value.size()), "a set answers the value's length");
            pruefe(lies(aufruf, standard) == aufruf.value, "a set value reads back");
            gesetzt[{aufruf.datei, aufruf.section + "." + aufruf.key}] = aufruf;
        }
    }
    for (auto const& [schluessel, aufruf] : gesetzt) {
        pruefe(lies(aufruf, standard) == aufruf.value, "every value set reads back after the later calls");
    }
    return 0;
}
