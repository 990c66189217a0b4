// Field-key lists from text: the first line is a list as rules write it
// ("0100013@2/3.4; 0100014/1"), the second another list to join it with.
// Parsing counts what it appends; ids hold no separator and no "@" and have
// 1 to 99 characters; a written list whose ids hold no "/" or "." and no
// outer blank (the keys writing promises to give back) parses back to the
// same keys but for the USB numbers, which writing leaves out, and writes
// the same text again; a joined list is the first and the second's new
// keys; trimming stays within its range.
#include "FuzzHilfe.h"

#include "voba/chk/FeldSchluesselListe.h"

#include <algorithm>
#include <stdexcept>

using voba::VobaString;
using voba::fuzz::pruefe;

namespace {

// An id that a written list gives back: a "/" or "." in it would be read as
// a marker, and blanks at its ends would be trimmed.
bool wirdZurueckgegeben(VobaString const& id) {
    return id.find_first_of("/.") == VobaString::npos && id.front() != ' ' && id.back() != ' ';
}

bool gleichOhneUsb(FeldSchluessel const& a, FeldSchluessel const& b) {
    return a.Feldkennung == b.Feldkennung && a.lfdNrVordruck == b.lfdNrVordruck && a.mzi == b.mzi;
}

FeldSchluesselListe lies(VobaString const& text) {
    FeldSchluesselListe liste;
    int const angehaengt = liste.parseFeldSchluesselListe(text);
    pruefe(angehaengt >= 0 && static_cast<std::size_t>(angehaengt) == liste.size(), "parsing counts the keys appended");
    for (std::size_t i = 0; i < liste.size(); ++i) {
        VobaString const& id = liste.at(i).Feldkennung;
        pruefe(!id.empty() && id.size() <= FeldSchluesselListe::MAX_FELDKENNUNG, "an id has 1 to 99 characters");
        pruefe(id.find_first_of("@;,") == VobaString::npos, "an id holds no separator and no USB marker");
    }
    bool geworfen = false;
    try {
        static_cast<void>(liste.at(liste.size()));
    } catch (std::out_of_range const&) {
        geworfen = true;
    }
    pruefe(geworfen, "a position beyond the list raises out_of_range");
    return liste;
}

void pruefeTrim(VobaString const& text) {
    if (text.empty()) return;
    char const* const anfang = text.data();
    char const* const ende = text.data() + text.size() - 1;
    char const* erstes = anfang;
    char const* letztes = ende;
    FeldSchluesselListe__trim(erstes, letztes);
    pruefe(erstes >= anfang && letztes <= ende && erstes <= letztes, "trimming stays within its range");
    bool const nurBlanks = text.find_first_not_of(' ') == VobaString::npos;
    if (nurBlanks) {
        pruefe(erstes == anfang && letztes == ende, "a range of blanks comes back unchanged");
    } else {
        pruefe(*erstes != ' ' && *letztes != ' ', "trimming removes the blanks at both ends");
        pruefe(std::all_of(anfang, erstes, [](char z) { return z == ' '; }) &&
                   std::all_of(letztes + 1, ende + 1, [](char z) { return z == ' '; }),
               "trimming removes blanks only");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 2);
    FeldSchluesselListe const erste = lies(zeilen[0]);
    VobaString const text = erste.toString();
    FeldSchluesselListe const wieder = lies(text);
    bool zurueck = true;
    for (std::size_t i = 0; i < erste.size(); ++i) zurueck = zurueck && wirdZurueckgegeben(erste.at(i).Feldkennung);
    if (zurueck) {
        pruefe(wieder.size() == erste.size(), "the written list parses back to as many keys");
        for (std::size_t i = 0; i < erste.size(); ++i) {
            pruefe(gleichOhneUsb(wieder.at(i), erste.at(i)), "the written list parses back to its keys");
        }
        pruefe(wieder.toString() == text, "a parsed written list writes the same text");
    }

    FeldSchluesselListe const zweite = lies(zeilen.size() > 1 ? zeilen[1] : VobaString());
    FeldSchluesselListe const vereint(erste, zweite);
    std::size_t neue = 0;
    for (std::size_t i = 0; i < zweite.size(); ++i) {
        bool bekannt = false;
        for (std::size_t j = 0; j < erste.size(); ++j) bekannt = bekannt || erste.at(j) == zweite.at(i);
        if (!bekannt) {
            pruefe(vereint.at(erste.size() + neue) == zweite.at(i), "a joined list appends the second's new keys");
            ++neue;
        }
    }
    pruefe(vereint.size() == erste.size() + neue, "a joined list is the first and the second's new keys");
    for (std::size_t i = 0; i < erste.size(); ++i) pruefe(vereint.at(i) == erste.at(i), "a joined list keeps the first");

    pruefeTrim(zeilen[0]);
    return 0;
}
