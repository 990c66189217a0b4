// The pipe-separated list read from the whole input as one text, from the
// text as a C string and from an array of its entries. No entry holds a '|';
// the accessors agree with each other; a written list reads back as its
// entries, but for the empty ones that writing leaves no trace of.
#include "FuzzHilfe.h"

#include "voba/util/PipeSeparatedList.h"

#include <algorithm>
#include <list>

using voba::VobaString;
using voba::fuzz::pruefe;

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    VobaString const text(std::string(reinterpret_cast<char const*>(daten), groesse));
    PipeSeparatedList liste(text);
    std::vector<VobaString> const eintraege = liste.getVector();
    std::list<VobaString> const alsListe = liste.getList();
    int const anzahl = liste.getSize();
    pruefe(anzahl == static_cast<int>(eintraege.size()) && alsListe.size() == eintraege.size(), "the sizes agree");
    pruefe(std::equal(eintraege.begin(), eintraege.end(), alsListe.begin()), "vector and list hold the same entries");
    for (int i = 0; i < anzahl; ++i) {
        VobaString const eintrag = liste.getElementAt(i);
        pruefe(eintrag == eintraege[static_cast<std::size_t>(i)], "an entry is found at its index");
        pruefe(eintrag.find('|') == std::string::npos, "no entry holds the separator");
        int const index = liste.indexOf(eintrag);
        pruefe(index >= 0 && index <= i && liste.getElementAt(index) == eintrag, "indexOf finds the first equal entry");
    }
    pruefe(liste.getElementAt(-1).empty() && liste.getElementAt(anzahl).empty(), "outside the range there is no entry");

    // Writing leaves no trace of empty entries at the front, and a last empty
    // entry only as the final separator, which reading passes over.
    auto erstes = std::find_if(eintraege.begin(), eintraege.end(), [](VobaString const& e) { return !e.empty(); });
    std::vector<VobaString> lesbar(erstes, eintraege.end());
    if (!lesbar.empty() && lesbar.back().empty()) lesbar.pop_back();
    pruefe(PipeSeparatedList(liste.toString()).getVector() == lesbar, "a written list reads back");

    PipeSeparatedList ausC(text.c_str());
    pruefe(ausC.getVector() == PipeSeparatedList(VobaString(text.c_str())).getVector(), "a C string reads up to its NUL");

    std::vector<VobaString> feld(eintraege);
    feld.emplace_back("ENDE");
    PipeSeparatedList ausFeld(feld.data());
    auto const ende = std::find_if(eintraege.begin(), eintraege.end(),
                                   [](VobaString const& e) { return e.empty() || e == "ENDE"; });
    pruefe(ausFeld.getVector() == std::vector<VobaString>(eintraege.begin(), ende), "an array is read up to its end mark");
    return 0;
}
