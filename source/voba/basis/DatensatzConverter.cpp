#include "voba/basis/DatensatzConverter.h"

#include "voba/common/Latin9.h"
#include "voba/common/ReturnCode.h"
#include "voba/common/VobaString.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>

using namespace voba::literals;

namespace vobabasis {

namespace {

constexpr char const* KATEGORIE = "vobabasis.DatensatzConverter";

constexpr char const* NDSD_NAME = "convertNDSD0006toNDSD0007";
constexpr char const* D98_NAME = "convertD98toD07";
constexpr char const* V98_NAME = "convertV98toV07";

constexpr char const* NEUE_VERSION_EDS = "0005";
constexpr char const* NEUE_VERSION_NDSD = "0007";

// Data part: version at offset 1, 20 blanks inserted at offset 55.
constexpr std::size_t D98_MINDESTLAENGE = 69;
constexpr std::size_t D98_EINFUEGESTELLE = 55;
constexpr std::size_t D98_EINFUEGELAENGE = 20;

// Header part: version at offset 1, 50 blanks inserted at offset 565.
constexpr std::size_t V98_MINDESTLAENGE = 615;
constexpr std::size_t V98_HOECHSTLAENGE = 2667;
constexpr std::size_t V98_EINFUEGESTELLE = 565;
constexpr std::size_t V98_EINFUEGELAENGE = 50;
constexpr std::size_t V07_PUFFERGROESSE = 2718;

// NDS-D: version at offset 7, entries from offset 127; offsets within an
// entry are those of the old entry.
constexpr std::size_t NDSD_VERSION_STELLE = 7;
// A record must reach the version field; one that ends inside it has its
// tail replaced by the new version and so grows to 11 characters.
constexpr std::size_t NDSD_MINDESTLAENGE = 7;
constexpr std::size_t NDSD_KOPFLAENGE = 127;
constexpr std::size_t NDSD_EINTRAG_MINDESTREST = 37;
constexpr std::size_t NDSD_LAENGE1_STELLE = 15;
constexpr std::size_t NDSD_NULLEN_STELLE = 21;
constexpr std::size_t NDSD_LAENGE2_STELLE = 33;
constexpr std::size_t LAENGENFELD_BREITE = 3;
constexpr char const* NDSD_EINFUEGUNG = "00";

constexpr std::size_t VERSION_BREITE = 4;

constexpr char const* MELDUNG_FEHLGESCHLAGEN = " fehlgeschlagen";
constexpr char const* MELDUNG_ZU_KLEIN = " Eingabegrösse zu klein: "_latin9;

void fehler(voba::VobaString const& text) {
    log4cxx::Log4cxx* const logger = getLogger();
    logZeile(logger, LogLevel::Error, text);
}

voba::VobaString laenge(std::size_t wert) { return long2String(static_cast<long>(wert)); }

voba::VobaString umwandlungsbericht(char const* von, char const* nach, std::size_t alt, std::size_t neu) {
    return voba::VobaString("Converted ") + von + " to " + nach + "! Old Length=" + laenge(alt) +
           " New Length=" + laenge(neu);
}

// The value of the three-digit length field at `stelle`, or nothing when the
// field does not lie in the text or holds anything but digits.
std::optional<std::size_t> liesLaengenfeld(voba::VobaString const& text, std::size_t stelle) {
    if (stelle + LAENGENFELD_BREITE > text.size()) return std::nullopt;
    std::size_t wert = 0;
    for (std::size_t i = stelle; i < stelle + LAENGENFELD_BREITE; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        wert = wert * 10 + static_cast<std::size_t>(text[i] - '0');
    }
    return wert;
}

// A malloc'ed copy of the text with its zero, in a buffer of at least
// `groesse` bytes; null when the allocation fails.
char* kopiereInPuffer(voba::VobaString const& text, std::size_t groesse) {
    auto* puffer = static_cast<char*>(std::malloc(groesse < text.size() + 1 ? text.size() + 1 : groesse));
    if (puffer != nullptr) std::memcpy(puffer, text.c_str(), text.size() + 1);
    return puffer;
}

// Runs a conversion and turns any exception into the result 0.
template <class Umwandlung>
int ohneAusnahme(char const* name, Umwandlung&& umwandlung) noexcept {
    try {
        return umwandlung();
    } catch (std::exception const& ausnahme) {
        try {
            fehler(voba::VobaString(name) + MELDUNG_FEHLGESCHLAGEN + ": " + ausnahme.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            fehler(voba::VobaString(name) + MELDUNG_FEHLGESCHLAGEN);
        } catch (...) {
        }
    }
    return 0;
}

// Refuses a null record or a null place for the result.
bool argumenteVorhanden(char const* name, void const* datensatz, void const* ergebnis) {
    if (datensatz == nullptr) {
        fehler(voba::VobaString(name) + " keine Eingabedaten");
        return false;
    }
    if (ergebnis == nullptr) {
        fehler(voba::VobaString(name) + " kein Ausgabeparameter");
        return false;
    }
    return true;
}

// Refuses a record shorter than `mindestens` characters.
bool langGenug(char const* name, std::size_t laengeDatensatz, std::size_t mindestens) {
    if (laengeDatensatz >= mindestens) return true;
    fehler(voba::VobaString(name) + MELDUNG_ZU_KLEIN + laenge(laengeDatensatz) + " statt mindestens " +
           laenge(mindestens));
    return false;
}

}  // namespace

log4cxx::Log4cxx* getLogger() { return Logger::getInstance(KATEGORIE); }

int convertNDSD0006toNDSD0007(char* datensatz, char** ergebnis) {
    return ohneAusnahme(NDSD_NAME, [&]() -> int {
        if (!argumenteVorhanden(NDSD_NAME, datensatz, ergebnis)) return 0;
        log4cxx::Log4cxx* const logger = getLogger();
        logSpurBeginn(logger, SpurArt::Methode, NDSD_NAME);

        voba::VobaString text(datensatz);
        std::size_t const alteLaenge = text.size();
        if (!langGenug(NDSD_NAME, alteLaenge, NDSD_MINDESTLAENGE)) return 0;
        text.replace(NDSD_VERSION_STELLE, VERSION_BREITE, NEUE_VERSION_NDSD);

        for (std::size_t eintrag = NDSD_KOPFLAENGE; eintrag + NDSD_EINTRAG_MINDESTREST <= text.size();) {
            // The first length field lies in the text: at least 37 characters remain.
            std::optional<std::size_t> const laenge1 = liesLaengenfeld(text, eintrag + NDSD_LAENGE1_STELLE);
            // The second length field must lie in the old entry, and so the
            // place of the zeros as well.
            std::size_t const stelleLaenge2 = laenge1 ? eintrag + NDSD_LAENGE2_STELLE + *laenge1 : 0;
            std::optional<std::size_t> const laenge2 =
                laenge1 ? liesLaengenfeld(text, stelleLaenge2) : std::nullopt;
            std::size_t const eintragsEnde =
                laenge2 ? stelleLaenge2 + LAENGENFELD_BREITE + *laenge2 : 0;
            if (!laenge1 || !laenge2 || eintragsEnde > text.size()) {
                fehler(voba::VobaString(NDSD_NAME) + " fehlerhaftes Laengenfeld im Eintrag ab Position " +
                       laenge(eintrag));
                return 0;
            }
            text.insert(eintrag + NDSD_NULLEN_STELLE + *laenge1, NDSD_EINFUEGUNG);
            eintrag = eintragsEnde + 2;
        }

        char* const puffer = kopiereInPuffer(text, text.size() + 2);
        *ergebnis = puffer;
        if (puffer == nullptr) return 0;
        logZeile(logger, LogLevel::Debug, [&] { return umwandlungsbericht("NDS-D 0006", "NDS-D 0007", alteLaenge, text.size()); });
        logSpurEnde(logger, SpurArt::Methode, NDSD_NAME);
        return 1;
    });
}

int convertD98toD07(QuelsoDatensatzD98* datensatz, QuelsoDatensatzD07** ergebnis) {
    return ohneAusnahme(D98_NAME, [&]() -> int {
        if (!argumenteVorhanden(D98_NAME, datensatz, ergebnis)) return 0;
        log4cxx::Log4cxx* const logger = getLogger();
        logSpurBeginn(logger, SpurArt::Methode, D98_NAME);

        voba::VobaString text(reinterpret_cast<char const*>(datensatz));
        std::size_t const alteLaenge = text.size();
        if (!langGenug(D98_NAME, alteLaenge, D98_MINDESTLAENGE)) return 0;
        text.insert(D98_EINFUEGESTELLE, D98_EINFUEGELAENGE, ' ');
        text.replace(1, VERSION_BREITE, NEUE_VERSION_EDS);

        char* const puffer = kopiereInPuffer(text, text.size() + 1);
        *ergebnis = reinterpret_cast<QuelsoDatensatzD07*>(puffer);
        if (puffer == nullptr) return 0;
        logZeile(logger, LogLevel::Debug, [&] {
            return umwandlungsbericht("QuelsoDatensatzD98", "QuelsoDatensatzD07", alteLaenge, text.size());
        });
        logSpurEnde(logger, SpurArt::Methode, D98_NAME);
        return 1;
    });
}

int convertV98toV07(QuelsoDatensatzV98* datensatz, QuelsoDatensatzV07** ergebnis) {
    return ohneAusnahme(V98_NAME, [&]() -> int {
        if (!argumenteVorhanden(V98_NAME, datensatz, ergebnis)) return 0;
        log4cxx::Log4cxx* const logger = getLogger();
        logSpurBeginn(logger, SpurArt::Methode, V98_NAME);

        voba::VobaString text(reinterpret_cast<char const*>(datensatz));
        std::size_t const alteLaenge = text.size();
        // Both lines name the largest length accepted.
        if (alteLaenge < V98_MINDESTLAENGE) {
            fehler(voba::VobaString(V98_NAME) + MELDUNG_ZU_KLEIN + laenge(alteLaenge) + " statt " +
                   laenge(V98_HOECHSTLAENGE));
            return 0;
        }
        if (alteLaenge > V98_HOECHSTLAENGE) {
            fehler(voba::VobaString(V98_NAME) + " Eingabedaten zu gross: " + laenge(alteLaenge) + " statt " +
                   laenge(V98_HOECHSTLAENGE));
            return 0;
        }
        logZeile(logger, LogLevel::Debug, [&] { return voba::VobaString(V98_NAME) + " Eingabegrösse: "_latin9 + laenge(alteLaenge); });
        text.insert(V98_EINFUEGESTELLE, V98_EINFUEGELAENGE, ' ');
        text.replace(1, VERSION_BREITE, NEUE_VERSION_EDS);

        char* const puffer = kopiereInPuffer(text, V07_PUFFERGROESSE);
        *ergebnis = reinterpret_cast<QuelsoDatensatzV07*>(puffer);
        if (puffer == nullptr) return 0;
        logZeile(logger, LogLevel::Debug, [&] { return voba::VobaString(V98_NAME) + " Ergebnis in Ausgabeparameter kopieren"; });
        logZeile(logger, LogLevel::Debug, [&] {
            return umwandlungsbericht("QuelsoDatensatzV98", "QuelsoDatensatzV07", alteLaenge, text.size());
        });
        logSpurEnde(logger, SpurArt::Methode, V98_NAME);
        return 1;
    });
}

}  // namespace vobabasis
