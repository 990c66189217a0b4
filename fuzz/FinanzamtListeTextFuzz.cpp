// The tax-office lists as text: the first line is a selector ("L", "T", a
// Land number), the second a kind code, the third the size of the caller's
// buffer, the fourth a width for MakeList, the fifth a tax-office number
// whose name is looked up. A list written whole reads as pairs of a number
// of its width and a name; one cut off is the whole text's rows that fit,
// each with its '|', and the next row would not have fitted; the legacy
// forms write what the sized ones write into the size of the caller's text.
#include "FuzzHilfe.h"

#include "legacy/BufaNrPruefung.h"
#include "legacy/FinanzamtListeText.h"
#include "voba/reference/FinanzamtListen.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

using voba::VobaString;
using voba::fuzz::Puffer;
using voba::fuzz::pruefe;

namespace {

constexpr std::size_t ganzeListe = 20000;

bool istZiffer(char zeichen) { return zeichen >= '0' && zeichen <= '9'; }

std::vector<std::string_view> felder(std::string_view text) {
    std::vector<std::string_view> result;
    while (true) {
        std::size_t const ende = text.find('|');
        result.push_back(text.substr(0, ende));
        if (ende == std::string_view::npos) return result;
        text.remove_prefix(ende + 1);
    }
}

// The text of a list written whole, with its rules checked, or none.
std::optional<std::string> ganz(std::function<short(char*, std::size_t)> const& schreibe, int breite) {
    Puffer puffer(ganzeListe);
    short const ergebnis = schreibe(puffer.data(), ganzeListe);
    pruefe(puffer.waechterHeil(), "a list stays in its buffer");
    if (ergebnis != LISTE_GESCHRIEBEN) {
        pruefe(ergebnis != LISTE_ABGESCHNITTEN, "every list fits into 20000 bytes");
        pruefe(puffer.unberuehrt(), "a refused list writes nothing");
        return std::nullopt;
    }
    std::string const text(puffer.text());
    pruefe(puffer.hatNul(), "a list ends with its NUL");
    if (text.empty()) return text;
    std::vector<std::string_view> const teile = felder(text);
    pruefe(teile.size() % 2 == 0, "a list is pairs of number and name");
    std::size_t const breiteBetrag = static_cast<std::size_t>(std::abs(static_cast<long>(breite)));
    for (std::size_t i = 0; i < teile.size(); i += 2) {
        std::string_view const nummer = teile[i];
        pruefe(nummer.size() >= breiteBetrag && !nummer.empty(), "a number has at least its width");
        if (breite >= 0) {
            pruefe(std::all_of(nummer.begin(), nummer.end(), istZiffer), "a number is digits");
        }
    }
    return text;
}

void pruefeAbgeschnitten(std::function<short(char*, std::size_t)> const& schreibe, std::string const& voll,
                         std::size_t groesse) {
    Puffer puffer(groesse);
    short const ergebnis = schreibe(puffer.data(), groesse);
    pruefe(puffer.waechterHeil(), "a list stays in its caller's buffer");
    if (groesse == 0) {
        pruefe(ergebnis == LISTE_ABGEWIESEN && puffer.unberuehrt(), "a buffer without room for the NUL is refused");
        return;
    }
    // A whole list ends where its last row's '|' was, before that row's NUL.
    pruefe(puffer.hatNul() && puffer.unberuehrtAb(puffer.text().size() + 2), "a list writes its rows and NUL only");
    std::string const text(puffer.text());
    if (ergebnis == LISTE_GESCHRIEBEN) {
        pruefe(text == voll, "a list written whole is the whole list");
        return;
    }
    pruefe(ergebnis == LISTE_ABGESCHNITTEN, "a list is written whole or cut off");
    // The whole list with its last '|', so that every row ends with one.
    std::string const zeilen = voll + "|";
    pruefe(zeilen.compare(0, text.size(), text) == 0, "a list cut off begins the whole list");
    pruefe(text.empty() || text.back() == '|', "a list cut off ends with a whole row");
    std::size_t const trenner = zeilen.find('|', text.size());
    std::size_t const naechste = zeilen.find('|', trenner + 1);
    pruefe(naechste != std::string::npos && naechste + 1 > groesse - 1, "the next row would not have fitted");
}

void pruefeAuswahl(char const* auswahl, std::int16_t art, std::size_t groesse) {
    auto const sized = [&](char* puffer, std::size_t platz) { return utiFinanzamtNo_V2_n(art, auswahl, puffer, platz); };
    int const breite = std::string_view(auswahl) == "L" ? 2 : 4;
    std::optional<std::string> const voll = ganz(sized, breite);
    if (!voll) {
        Puffer puffer(groesse);
        short const ergebnis = utiFinanzamtNo_V2_n(art, auswahl, puffer.data(), groesse);
        pruefe((ergebnis == LISTE_AUSWAHL_LEER || ergebnis == LISTE_AUSWAHL_UNBEKANNT) && puffer.unberuehrt(),
               "a selector without a list writes nothing");
        return;
    }
    pruefeAbgeschnitten(sized, *voll, groesse);
    if (!vobabasis::nurJEintraege(art)) {
        pruefe(ganz([&](char* puffer, std::size_t platz) { return utiFinanzamtNo_n(auswahl, puffer, platz); }, breite) ==
                   ganz([&](char* puffer, std::size_t platz) { return utiFinanzamtNo_V2_n(10, auswahl, puffer, platz); }, breite),
               "the list without kind code is the list of kind code 10");
    }

    // The legacy forms: the caller's text of blanks tells the size.
    for (bool const mitArt : {true, false}) {
        Puffer alt(groesse + 1);
        alt.leerzeichen(groesse);
        Puffer neu(groesse + 1);
        short const altErgebnis = mitArt ? utiFinanzamtNo_V2(0, art, auswahl, alt.data()) : utiFinanzamtNo(0, auswahl, alt.data());
        short const neuErgebnis = utiFinanzamtNo_V2_n(mitArt ? art : 10, auswahl, neu.data(), groesse + 1);
        pruefe(altErgebnis == neuErgebnis && alt.text() == neu.text(),
               "the legacy list is the sized list into the size of its text");
        pruefe(alt.waechterHeil(), "the legacy list stays in its caller's buffer");
    }
}

void pruefeMakeList(_FAListe const* liste, std::int16_t art, int breite, std::size_t groesse) {
    auto const schreibe = [&](char* puffer, std::size_t platz) { return MakeList_n(puffer, platz, liste, art, breite); };
    std::optional<std::string> const voll = ganz(schreibe, breite);
    pruefe(voll.has_value(), "MakeList writes every list");
    pruefeAbgeschnitten(schreibe, *voll, groesse);
    Puffer alt(groesse + 1);
    alt.leerzeichen(groesse);
    Puffer neu(groesse + 1);
    pruefe(MakeList(alt.data(), liste, art, breite) == MakeList_n(neu.data(), groesse + 1, liste, art, breite) &&
               alt.text() == neu.text() && alt.waechterHeil(),
           "MakeList writes what the sized form writes into the size of its text");
    Puffer puffer(8);
    pruefe(MakeList_n(puffer.data(), 8, nullptr, art, breite) == LISTE_ABGEWIESEN && puffer.unberuehrt(),
           "MakeList refuses a null list");
}

void pruefeName(VobaString const& nummer) {
    VobaString const name = utiGetFinanzamtsname(nummer);
    auto const leer = [](char zeichen) { return zeichen == ' ' || zeichen == '\t' || zeichen == '\r' || zeichen == '\n'; };
    pruefe(name.empty() || (!leer(name.front()) && !leer(name.back())), "a name has no blanks at either end");
    pruefe(name.find('|') == VobaString::npos, "a name is one field of the list text");
}

}  // namespace

// The lists with the test Länder and offices of Nordrhein-Westfalen.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    voba::fuzz::schreibeDatei(voba::fuzz::temporaeresHome() / "tdf.dii", "[DUMP]\nTestFA=YES\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* daten, std::size_t groesse) {
    std::vector<VobaString> const zeilen = voba::fuzz::zeilen(daten, groesse, 5);
    auto const zeile = [&](std::size_t nummer) { return zeilen.size() > nummer ? zeilen[nummer] : VobaString(); };
    std::int16_t const art = voba::fuzz::zahl<std::int16_t>(zeile(1)).value_or(10);
    std::size_t const platz = voba::fuzz::zahl<std::size_t>(zeile(2)).value_or(200) % 4096;
    int const breite = voba::fuzz::zahl<int>(zeile(3)).value_or(4) % 40;

    pruefeAuswahl(zeilen[0].c_str(), art, platz);
    pruefeMakeList(getFALandList(), art, breite, platz);
    pruefeMakeList(getFATestList(), art, breite, platz);
    if (auto const land = voba::fuzz::zahl<int>(zeilen[0])) {
        if (_FAListe const* liste = getFASubList(*land)) pruefeMakeList(liste, art, breite, platz);
    }
    pruefeName(zeile(4));
    pruefeName(zeilen[0]);
    return 0;
}
