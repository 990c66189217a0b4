#include "voba/chk/FormaleFeldPruefung.h"

#include "voba/chk/FormatPruefung.h"
#include "voba/chk/PruefErgebnis.h"
#include "voba/chk/VobaMasterValidierungsLog.h"
#include "voba/common/Formular.h"
#include "voba/common/Latin9.h"
#include "voba/common/VobaHash.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/IteratorFeldWerteMemImpl.h"
#include "voba/data/KennzahlMetaInformation.h"
#include "voba/data/VobaSteuerFallBase.h"
#include "voba/service/VobaUfaVzDatenService.h"
#include "vobautil/FormatCheck.h"
#include "vobautil/LogSpur.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <vector>

using voba::VobaString;
using namespace voba::literals;

namespace voba::service::impl {

namespace {

constexpr char const* keinDatenService1 = "DatenService für VZ="_latin9;
constexpr char const* keinDatenService2 = " und UFA=";
constexpr char const* keinDatenService3 = " konnte nicht gefunden werden.";
constexpr char const* feldkennungText = "Formale Prüfung: Feldkennung "_latin9;
constexpr char const* doppelt = " ist doppelt vorhanden";
constexpr char const* nichtUnterstuetzt = " wird im Vz und Unterfallart nicht unterstützt"_latin9;
constexpr char const* beendet = "Formale Prüfung beendet "_latin9;

constexpr std::size_t anfangsGroesseSchluessel = 100;
constexpr std::size_t laengeFeldkennung = 7;
constexpr std::uint32_t laengeOhneGrenze = 999;
constexpr std::int32_t eingefuegteKennzahl = 1;
// From this year on values are also checked for blanks, signs and zeros
// (except for the advance returns of VAT and wage tax).
constexpr std::int32_t letztesJahrOhneZusatzregeln = 2007;

// Findings of the field phase.
constexpr std::int32_t DOPPELT = 9980;
constexpr std::int32_t UNBEKANNT = 10061;
constexpr std::int32_t USB_OHNE_USB_VORDRUCK = 10077;
constexpr std::int32_t USB_ZU_GROSS = 10076;
constexpr std::int32_t ZU_LANG = 9984;
constexpr std::int32_t EINGEFUEGT = 9985;
constexpr std::int32_t ZEILE_UEBER_1 = 9986;
constexpr std::int32_t ZEILE_UEBER_2 = 9987;
constexpr std::int32_t ZEILE_ZU_GROSS = 9988;
constexpr std::int32_t ZEILE_0 = 9989;
constexpr std::int32_t VORDRUCK_NUMMER = 9981;
constexpr std::int32_t LEER = 9991;
constexpr std::int32_t NUR_LEERZEICHEN = 9992;
constexpr std::int32_t BLANK_AM_RAND = 10091;
constexpr std::int32_t PLUSZEICHEN = 10093;
constexpr std::int32_t FUEHRENDE_NULL = 10092;

// The keys met so far in a walk other than the store's own, to find a key
// met twice. A walk that meets each field once and the keys of a field in
// ascending order of USB number, form and row, as the store's does, needs no
// hashing: a key after the last key of its field in that order is new and is
// only noted. A walk that leaves this order (a field met again, or a key not
// after the one before) moves every key noted so far into a hash set, which
// decides exactly from then on.
class SchluesselGedaechtnis {
public:
    // True when an equal key was met before; the key counts as met from now
    // on. `wieVorher`: the key's field is that of the key asked before.
    bool schonGesehen(FeldSchluessel const& schluessel, bool wieVorher) {
        if (geordnet) {
            Stelle const stelle{normalisiert(schluessel.usb), schluessel.lfdNrVordruck, schluessel.mzi};
            // While the order holds, every key asked is noted, so the last
            // run is that of the key before.
            bool const imLauf = wieVorher && !laeufe.empty();
            if (imLauf ? letzte < stelle : feldkennungen.insert(schluessel.Feldkennung).second) {
                if (!imLauf) laeufe.push_back({schluessel.Feldkennung, anzahl});
                merke(stelle);
                return false;
            }
            ungeordnet();
        }
        return !alle.insert(schluessel).second;
    }

private:
    // USB number, form and row of a key, the USB number 0xFFFFFFFF read as 0
    // as key equality reads it.
    struct Stelle {
        std::uint32_t usb;
        std::uint32_t lfdNrVordruck;
        std::uint32_t zeilenIndex;
        bool operator<(Stelle const& andere) const {
            return std::tie(usb, lfdNrVordruck, zeilenIndex) <
                   std::tie(andere.usb, andere.lfdNrVordruck, andere.zeilenIndex);
        }
    };
    // The keys of one field met one after the other, from number `anfang` on.
    struct Lauf {
        VobaString feldkennung;
        std::size_t anfang;
    };
    // The noted places lie in blocks of fixed size, so that noting one never
    // moves those before.
    static constexpr std::size_t blockGroesse = 4096;

    static std::uint32_t normalisiert(std::uint32_t usb) { return usb == FeldSchluessel::OHNE_USB ? 0 : usb; }

    void merke(Stelle const& stelle) {
        if (anzahl % blockGroesse == 0) {
            bloecke.emplace_back();
            bloecke.back().reserve(blockGroesse);
        }
        bloecke.back().push_back(stelle);
        letzte = stelle;
        ++anzahl;
    }

    Stelle const& stelleNr(std::size_t nummer) const { return bloecke[nummer / blockGroesse][nummer % blockGroesse]; }

    void ungeordnet() {
        geordnet = false;
        alle.reserve(std::max(anfangsGroesseSchluessel, anzahl + 1));
        for (std::size_t lauf = 0; lauf < laeufe.size(); ++lauf) {
            std::size_t const ende = lauf + 1 < laeufe.size() ? laeufe[lauf + 1].anfang : anzahl;
            for (std::size_t nummer = laeufe[lauf].anfang; nummer < ende; ++nummer) {
                Stelle const& stelle = stelleNr(nummer);
                alle.emplace(stelle.usb, laeufe[lauf].feldkennung, stelle.lfdNrVordruck, stelle.zeilenIndex);
            }
        }
        bloecke.clear();
        laeufe.clear();
        feldkennungen.clear();
    }

    bool geordnet = true;
    std::vector<std::vector<Stelle>> bloecke;
    std::size_t anzahl = 0;
    Stelle letzte{};
    std::vector<Lauf> laeufe;
    std::unordered_set<VobaString, voba::common::hash<VobaString>> feldkennungen;
    std::unordered_set<FeldSchluessel, FeldSchluessel> alle;
};

// What the field phase reads of the value the walk stands on: its key, its
// text, and whether its field is that of the value before. Any iterator is
// read through its interface, which hands out copies.
class KopierenderLeser {
public:
    // Such a walk may hand out a key twice.
    static constexpr bool schluesselEinmalig = false;

    explicit KopierenderLeser(SteuerFallFeldWerteIterator const& iterator) : iterator(iterator) {}

    // Reads the key; true when its field is that of the value before.
    bool lies() {
        FeldSchluessel const neu = iterator.getFeldSchluessel();
        bool const wieVorher = begonnen && voba::gleicherText(neu.Feldkennung, aktuell.Feldkennung);
        aktuell = neu;
        begonnen = true;
        return wieVorher;
    }
    FeldSchluessel const& schluessel() const { return aktuell; }
    VobaString const& wert() {
        text = iterator.getWert();
        return text;
    }

private:
    SteuerFallFeldWerteIterator const& iterator;
    FeldSchluessel aktuell;
    VobaString text;
    bool begonnen = false;
};

// The store's own iterator is read in place: the key's field id is copied
// once a field, and the text is the store's.
class SpeicherLeser {
public:
    using Iterator = SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl;
    // The store keeps one value a key, its numbers read as key equality
    // reads them, and its walk visits each value once.
    static constexpr bool schluesselEinmalig = true;

    explicit SpeicherLeser(Iterator const& iterator) : iterator(iterator) {}

    bool lies() {
        Iterator::Stelle const stelle = iterator.stelle();
        bool const wieVorher = begonnen && !stelle.neuerFeldName;
        if (!wieVorher) voba::uebernimmText(aktuell.Feldkennung, stelle.feldkennung);
        begonnen = true;
        aktuell.usb = stelle.usb;
        aktuell.lfdNrVordruck = stelle.lfNrVordruck;
        aktuell.mzi = stelle.zeilenIndex;
        text = stelle.wert;
        return wieVorher;
    }
    FeldSchluessel const& schluessel() const { return aktuell; }
    VobaString const& wert() const { return text != nullptr ? *text : ohneText; }

private:
    Iterator const& iterator;
    FeldSchluessel aktuell;
    VobaString const* text = nullptr;
    VobaString const ohneText;
    bool begonnen = false;
};

// The two answers of the field information that depend on the field id
// alone: whether it holds the id, and the id's form. The store's walk meets
// the values of a field one after the other, so each is asked once for such
// a run of values, when a value first needs it. While the service traces its
// questions, every value asks again, so that the trace shows each question.
class FeldAntworten {
public:
    explicit FeldAntworten(VobaUfaVzDatenService& feldInfo) : feldInfo(feldInfo) {}

    // A new value; `wieVorher`: of the field of the value before.
    void fuerWert(bool wieVorher) {
        if (!wieVorher || logAktiv(feldInfo.getLogger(), LogLevel::Debug)) {
            existiertGefragt = false;
            formularGefragt = false;
        }
    }

    bool existiert(VobaString const& feldkennung) {
        if (!existiertGefragt) {
            existiertAntwort = feldInfo.existertFeldkennung(feldkennung);
            existiertGefragt = true;
        }
        return existiertAntwort;
    }

    // The form the service filled in, starting from a default form; its
    // answer itself is not used.
    voba::common::Formular const& formular(VobaString const& feldkennung) {
        if (!formularGefragt) {
            formularAntwort = leeresFormular;
            feldInfo.getFormularZuFeldkennung(feldkennung, formularAntwort);
            formularGefragt = true;
        }
        return formularAntwort;
    }

private:
    VobaUfaVzDatenService& feldInfo;
    bool existiertGefragt = false;
    bool existiertAntwort = false;
    bool formularGefragt = false;
    voba::common::Formular const leeresFormular;
    voba::common::Formular formularAntwort;
};

// Whether trim with blank, tab, carriage return and line feed leaves nothing
// of the text: it leaves something exactly when another character is in it.
bool nurLeerraum(VobaString const& wert) {
    return std::all_of(wert.begin(), wert.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// The first limit of the field's metadata and form that the value breaks; 0 when none.
std::int32_t metadatenBefund(VobaString const& wert, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
                             voba::data::KennzahlMetaInformation const& info, voba::common::Formular const& formular) {
    auto const maxLaenge = static_cast<std::uint32_t>(info.getMaxLaenge());
    if (wert.size() > (maxLaenge == 0 ? laengeOhneGrenze : maxLaenge)) return ZU_LANG;
    if (info.getEingefKZ() == eingefuegteKennzahl) return EINGEFUEGT;
    if (zeilenIndex > info.getMaxMZI()) {
        if (info.getMaxMZI() == 1) return ZEILE_UEBER_1;
        return info.getMaxMZI() == 2 ? ZEILE_UEBER_2 : ZEILE_ZU_GROSS;
    }
    if (zeilenIndex == 0) return ZEILE_0;
    if (lfNrVordruck == 0 || lfNrVordruck > formular.getMaxLfdNrVordruck()) return VORDRUCK_NUMMER;
    if (wert.empty()) return LEER;
    if (nurLeerraum(wert)) return NUR_LEERZEICHEN;
    return 0;
}

// The answers of isZahlFormat, which depend on the letter alone, each asked
// once in a walk.
class ZahlFormate {
public:
    bool ist(char format) {
        std::int8_t& antwort = antworten[static_cast<unsigned char>(format)];
        if (antwort < 0) antwort = isZahlFormat(format) ? 1 : 0;
        return antwort == 1;
    }

private:
    std::array<std::int8_t, 256> antworten = [] {
        std::array<std::int8_t, 256> offen{};
        offen.fill(-1);
        return offen;
    }();
};

// The rules from 2008 on; 0 when the value keeps them.
std::int32_t zusatzBefund(VobaString const& wert, voba::data::KennzahlMetaInformation const& info,
                          ZahlFormate& zahlFormate) {
    if (isVorneHintenBlank(wert)) return BLANK_AM_RAND;
    char const format = info.getFormat().getFormat();
    if (!zahlFormate.ist(format)) return 0;
    if (isPositivVorz(wert)) return PLUSZEICHEN;
    if (!info.getHatFuehrende0() && isFuehrendeNull(wert, format)) return FUEHRENDE_NULL;
    return 0;
}

bool mitZusatzregeln(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) {
    return zeitraum.getJahr() > letztesJahrOhneZusatzregeln && unterfallart != voba::unterfallarten::USTVA &&
           unterfallart != voba::unterfallarten::LSTA;
}

}  // namespace

int pruefeFeldwerte(log4cxx::Log4cxx* logger, voba::data::VobaSteuerFallBase const& fall,
                    Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis) {
    SteuerFallFeldWerteIterator* const iterator = fall.getFeldWerteIterator();
    std::unique_ptr<VobaUfaVzDatenService> const feldInfo(getUfaVzDatenService(unterfallart, zeitraum));
    if (feldInfo == nullptr) {
        benutzerLog(logger, VobaString(keinDatenService1) + zeitraum.getZeitraumText() + keinDatenService2 +
                                unterfallart.getName() + keinDatenService3);
        return 3;
    }

    bool const zusatzregeln = mitZusatzregeln(unterfallart, zeitraum);
    VobaString const& zeitraumTextDesFalls = fall.getSteuerFallId().veranlagungszeitraum.getZeitraumText();
    RegelId const regel(1);
    VobaString const ohneText;
    SchluesselGedaechtnis schluessel;
    ZahlFormate zahlFormate;
    std::vector<std::int32_t> formatBefunde;
    int ergebnisCode = 0;
    FeldAntworten feldAntworten(*feldInfo);
    // Each value starts from default metadata, assigned from this record
    // rather than built, which spares every value the construction of a period.
    voba::data::KennzahlMetaInformation const leereInfo;
    voba::data::KennzahlMetaInformation info;

    auto const melde = [&](std::int32_t id, FeldSchluessel const& schluessel) {
        ergebnis.addFehler(regel, PruefErgebnisId(id), schluessel.usb, schluessel.Feldkennung, schluessel.lfdNrVordruck,
                           schluessel.mzi, ohneText);
    };

    auto const pruefeWerte = [&](auto& leser) {
        for (; iterator->isGueltig(); iterator->next()) {
            // The key carries the value's field id and numbers; one question gives them all.
            bool const wieVorher = leser.lies();
            FeldSchluessel const& feldSchluessel = leser.schluessel();
            VobaString const& feldkennung = feldSchluessel.Feldkennung;
            std::uint32_t const usb = feldSchluessel.usb;
            std::uint32_t const lfNrVordruck = feldSchluessel.lfdNrVordruck;
            std::uint32_t const zeilenIndex = feldSchluessel.mzi;
            auto const befund = [&](std::int32_t id) { melde(id, feldSchluessel); };

            // A key met before in this walk.
            if constexpr (!std::decay_t<decltype(leser)>::schluesselEinmalig) {
                if (schluessel.schonGesehen(feldSchluessel, wieVorher)) {
                    benutzerLog(logger, VobaString(feldkennungText) + feldkennung + doppelt);
                    befund(DOPPELT);
                    ergebnisCode = 1;
                }
            }

            // A field the field information does not hold ends the value's checks.
            feldAntworten.fuerWert(wieVorher);
            info = leereInfo;
            if (!feldInfo->getKennzahlMetaInformationen(feldSchluessel, info) ||
                !feldAntworten.existiert(feldkennung) || feldkennung.size() != laengeFeldkennung) {
                benutzerLog(logger, VobaString(feldkennungText) + feldkennung + nichtUnterstuetzt);
                befund(UNBEKANNT);
                ergebnisCode = 1;
                continue;
            }

            // The USB number against the form; these findings do not count.
            voba::common::Formular const& formular = feldAntworten.formular(feldkennung);
            if (usb != 0 && formular.getMaxUSB() == 0) {
                befund(USB_OHNE_USB_VORDRUCK);
            } else if (formular.getMaxUSB() < usb) {
                befund(USB_ZU_GROSS);
            }

            // The limits of the metadata; a fault there replaces the format check.
            VobaString const& wert = leser.wert();
            std::int32_t wertCode = metadatenBefund(wert, lfNrVordruck, zeilenIndex, info, formular);
            if (zusatzregeln) {
                std::int32_t const zusatz = zusatzBefund(wert, info, zahlFormate);
                if (zusatz != 0) wertCode = zusatz;
            }
            if (wertCode != 0) {
                befund(wertCode);
                ergebnisCode = 1;
                continue;
            }

            pruefeFormat(info.getFormat().getFormat(),
                         FormatPruefungsDaten{wert, feldkennung, zeitraumTextDesFalls, zeitraum.getJahr()},
                         formatBefunde);
            for (std::int32_t const id : formatBefunde) befund(id);
            if (!formatBefunde.empty()) ergebnisCode = 1;
        }
    };

    if (iterator != nullptr) {
        if (auto const* speicher = dynamic_cast<SpeicherLeser::Iterator const*>(iterator)) {
            SpeicherLeser leser(*speicher);
            pruefeWerte(leser);
        } else {
            KopierenderLeser leser(*iterator);
            pruefeWerte(leser);
        }
    }

    benutzerLog(logger, beendet, ergebnisCode);
    return ergebnisCode;
}

}  // namespace voba::service::impl
