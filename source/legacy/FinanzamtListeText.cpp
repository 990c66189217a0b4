#include "legacy/FinanzamtListeText.h"

#include "legacy/BufaNrPruefung.h"
#include "voba/reference/BufaNummer.h"
#include "voba/reference/FinanzamtListen.h"
#include "vobautil/PropertiesService.h"
#include "vobautil/StringUtil.h"
#include "vobautil/UtilServiceFactory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

namespace {

constexpr int BREITE_LAENDER = 2;
constexpr int BREITE_AEMTER = 4;
constexpr std::int16_t OHNE_ART = 10;
constexpr int PROPERTIES_SERVICE = 1;
constexpr char const* TDF_DATEI = "tdf.dii";
constexpr char const* TEST_FA_SCHLUESSEL = "DUMP.TestFA";
constexpr char const* TEST_FA_STANDARD = "NO";
// The selector is read as atoi reads it, up to this bound.
constexpr std::size_t AUSWAHL_GRENZE = 15;
constexpr std::size_t ARBEITSPUFFER_GROESSE = 20000;
char const* const UNBEKANNT = "FinanzamtNo unbekannt";

bool testAemterZeigen() {
    auto* properties = dynamic_cast<PropertiesService*>(UtilServiceFactory::getService(PROPERTIES_SERVICE));
    if (properties == nullptr) return false;
    voba::VobaString const handle = properties->load(TDF_DATEI);
    if (handle.empty()) return false;
    return string2Bool(properties->get(handle, TEST_FA_SCHLUESSEL, TEST_FA_STANDARD));
}

// The Länder and offices of Nordrhein-Westfalen that exist only for tests.
bool istTestEintrag(std::uint16_t nummer) { return (nummer >= 54 && nummer <= 56) || (nummer >= 5400 && nummer <= 5699); }

}  // namespace

short MakeList_n(char* puffer, std::size_t groesse, _FAListe const* liste, std::int16_t artKennung, int breite) {
    if (puffer == nullptr || liste == nullptr || groesse == 0) return LISTE_ABGEWIESEN;
    std::size_t const kapazitaet = groesse - 1;
    puffer[0] = '\0';
    bool const testZeigen = testAemterZeigen();
    bool const ohneN = vobabasis::nurJEintraege(artKennung);

    std::size_t const breiteBetrag = static_cast<std::size_t>(std::abs(static_cast<std::int64_t>(breite)));
    std::size_t laenge = 0;
    for (; liste->nummer != 0; ++liste) {
        if (istTestEintrag(liste->nummer) && !testZeigen) continue;
        if (ohneN && liste->kennzeichen == 'N') continue;
        // A row is at least as wide as its number field; a field wider than
        // the room left is not formatted at all.
        if (breiteBetrag > kapazitaet - laenge) return LISTE_ABGESCHNITTEN;
        // A caller's list may hold an entry without a name: its row has an empty one.
        char const* const name = liste->name != nullptr ? liste->name : "";
        int const zeile = std::snprintf(nullptr, 0, "%0*d|%s|", breite, liste->nummer, name);
        if (zeile < 0 || static_cast<std::size_t>(zeile) > kapazitaet - laenge) return LISTE_ABGESCHNITTEN;
        std::snprintf(puffer + laenge, kapazitaet - laenge + 1, "%0*d|%s|", breite, liste->nummer, name);
        laenge += static_cast<std::size_t>(zeile);
    }
    if (laenge > 0) puffer[laenge - 1] = '\0';
    return LISTE_GESCHRIEBEN;
}

short MakeList(char* puffer, _FAListe const* liste, std::int16_t artKennung, int breite) {
    if (puffer == nullptr) return LISTE_ABGEWIESEN;
    return MakeList_n(puffer, std::strlen(puffer) + 1, liste, artKennung, breite);
}

short utiFinanzamtNo_V2_n(std::int16_t artKennung, char const* auswahl, char* puffer, std::size_t groesse) {
    if (auswahl == nullptr) return LISTE_AUSWAHL_LEER;
    std::string_view const text(auswahl, strnlen(auswahl, AUSWAHL_GRENZE));
    if (text == "L") return MakeList_n(puffer, groesse, getFALandList(), artKennung, BREITE_LAENDER);
    if (text == "T") return MakeList_n(puffer, groesse, getFATestList(), artKennung, BREITE_AEMTER);

    auto const land = voba::finanzaemter::leseBufaNr(voba::VobaString(text.data(), text.size()));
    if (land == 0) return LISTE_AUSWAHL_LEER;
    _FAListe const* liste = land ? getFASubList(*land) : nullptr;
    if (liste == nullptr) return LISTE_AUSWAHL_UNBEKANNT;
    return MakeList_n(puffer, groesse, liste, artKennung, BREITE_AEMTER);
}

short utiFinanzamtNo_n(char const* auswahl, char* puffer, std::size_t groesse) {
    return utiFinanzamtNo_V2_n(OHNE_ART, auswahl, puffer, groesse);
}

short utiFinanzamtNo_V2(std::int16_t, std::int16_t artKennung, char const* auswahl, char* puffer) {
    if (puffer == nullptr) return LISTE_ABGEWIESEN;
    return utiFinanzamtNo_V2_n(artKennung, auswahl, puffer, std::strlen(puffer) + 1);
}

short utiFinanzamtNo(std::int16_t unbenutzt, char const* auswahl, char* puffer) {
    return utiFinanzamtNo_V2(unbenutzt, OHNE_ART, auswahl, puffer);
}

voba::VobaString utiGetFinanzamtsname(voba::VobaString const& bufaNr) {
    // An empty number would match at the start of any list text.
    if (bufaNr.empty()) return UNBEKANNT;
    std::unique_ptr<char[]> const puffer(new (std::nothrow) char[ARBEITSPUFFER_GROESSE]);
    if (!puffer) return UNBEKANNT;

    voba::VobaString listen;
    if (utiFinanzamtNo_n(bufaNr.substr(0, 2).c_str(), puffer.get(), ARBEITSPUFFER_GROESSE) == LISTE_GESCHRIEBEN) {
        listen = puffer.get();
    }
    if (utiFinanzamtNo_n("T", puffer.get(), ARBEITSPUFFER_GROESSE) == LISTE_GESCHRIEBEN) {
        listen += '|';
        listen += puffer.get();
    }

    std::size_t const fund = listen.find(bufaNr.substr(0, 4));
    // The name begins after the four digits and the '|'; a match closer to
    // the end leaves no name.
    std::size_t const beginn = fund + 5;
    if (fund == voba::VobaString::npos || beginn >= listen.size()) return UNBEKANNT;
    std::size_t const ende = listen.find('|', beginn);
    voba::VobaString const name = listen.substr(beginn, ende == voba::VobaString::npos ? voba::VobaString::npos : ende - beginn);
    return trim(name, " \t\r\n");
}
