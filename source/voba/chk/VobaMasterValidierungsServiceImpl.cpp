#include "voba/chk/VobaMasterValidierungsServiceImpl.h"

#include "voba/chk/FormaleFeldPruefung.h"
#include "voba/chk/FormaleKopfPruefung.h"
#include "voba/chk/PruefErgebnis.h"
#include "voba/chk/ValidierungsService.h"
#include "voba/chk/VobaMasterValidierungsLog.h"
#include "voba/common/Latin9.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/service/VobaServiceFactory.h"
#include "vobaplugin/Bedingung.h"
#include "vobaplugin/GeliehenerService.h"
#include "vobaplugin/VobaErweiterungsManager.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"

#include <algorithm>
#include <typeinfo>

using voba::VobaString;
using namespace voba::literals;
using voba::service::impl::benutzerLog;

namespace voba::service {

namespace {

constexpr char const* kategorie = "voba.service.VobaMasterValidierungsServiceImpl";
constexpr char const* konstruktor = "VobaMasterValidierungsServiceImpl::VobaMasterValidierungsServiceImpl";
constexpr char const* destruktor = "VobaMasterValidierungsServiceImpl::~VobaMasterValidierungsServiceImpl";
constexpr char const* spurUnterstuetzt = "VobaMasterValidierungsServiceImpl::istCheckUnterstuetzt";
constexpr char const* spurValidate = "VobaMasterValidierungsServiceImpl::validate";
constexpr char const* spurFormalerCheck = "VobaMasterValidierungsServiceImpl::doFormalenCheck";

constexpr char const* erweiterungText = "ValidierungsServiceErweiterung";
constexpr char const* nichtGefunden = " nicht gefunden.";
constexpr char const* formalFehlgeschlagen = "Formale Prüfung fehlgeschlagen! Weitere Verarbeitung wird abgebrochen."_latin9;
constexpr char const* formalGestartet = "Formale Prüfung gestartet"_latin9;
constexpr char const* ohneService = " leiht keinen ValidierungsService.";
constexpr char const* kaputteBedingung = "Fehlerhafte Bedingung (ohne Objekt oder ohne Veranlagungszeitraum) in der ";
constexpr char const* zyklus1 = "Prüfung als Unterfallart="_latin9;
constexpr char const* zyklus2 = " läuft bereits für diesen Fall; sie wird nicht wiederholt."_latin9;

constexpr int nichtUnterstuetzt = 3;

// " für Unterfallart=<name> und VZ=<year>"
VobaString paar(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) {
    return VobaString(" für Unterfallart="_latin9) + unterfallart.getName() + " und VZ=" +
           int2String(zeitraum.getJahr());
}

// The first code other than 0 stays.
void setze(int& code, int neu) {
    if (code == 0) code = neu;
}

bool hatAbhaengigkeit(VobaValidierungsServiceErweiterung const& erweiterung, int typ) {
    return std::ranges::any_of(erweiterung.abhaengigkeiten,
                               [typ](Abhaengigkeit const& abhaengigkeit) { return abhaengigkeit.typ == typ; });
}

}  // namespace

VobaMasterValidierungsServiceImpl::VobaMasterValidierungsServiceImpl() : logger(Logger::getInstance(kategorie)) {
    LogSpur const spur(logger, konstruktor, SpurArt::Konstruktor);
}

VobaMasterValidierungsServiceImpl::~VobaMasterValidierungsServiceImpl() {
    LogSpur const spur(logger, destruktor, SpurArt::Destruktor);
}

bool VobaMasterValidierungsServiceImpl::istCheckUnterstuetzt(Unterfallart const& unterfallart,
                                                             Veranlagungszeitraum const& zeitraum) {
    LogSpur const spur(logger, spurUnterstuetzt);
    VobaErweiterungsManager const* manager = VobaErweiterungsManager::getInstanz();
    bool const validierung = manager->istUnterfallartUndJahrUnterstuetzt(ERWEITERUNG_VALIDIERUNG, unterfallart, zeitraum);
    bool const feldInfo = manager->istUnterfallartUndJahrUnterstuetzt(ERWEITERUNG_FELDINFO, unterfallart, zeitraum);
    return validierung && feldInfo;
}

std::set<Unterfallart> VobaMasterValidierungsServiceImpl::getUnterstuetzteUnterfallarten() { return {}; }

std::list<Veranlagungszeitraum> VobaMasterValidierungsServiceImpl::getUnterstuetzteVeranlagungszeitraeume(
    Unterfallart const&) {
    return {};
}

int VobaMasterValidierungsServiceImpl::validate(voba::data::VobaSteuerFallBase& fall, PruefErgebnis& ergebnis) {
    SteuerFallId const id = fall.getSteuerFallId();
    return validate(fall, id.unterfallart, id.veranlagungszeitraum, ergebnis);
}

int VobaMasterValidierungsServiceImpl::validate(voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                                                Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis) {
    LogSpur const spur(logger, spurValidate);
    // A road that leads back to a pair it is already checking for this case
    // would never end.
    if (wirdGeprueft(fall, unterfallart, zeitraum)) {
        logZeile(logger, LogLevel::Warn,
                 [&] { return VobaString(zyklus1) + unterfallart.getName() + " und VZ=" +
                              int2String(zeitraum.getJahr()) + zyklus2; });
        return nichtUnterstuetzt;
    }
    if (!istCheckUnterstuetzt(unterfallart, zeitraum)) return nichtUnterstuetzt;
    VobaValidierungsServiceErweiterung* const erweiterung =
        VobaErweiterungsManager::getInstanz()->findeValidierungsServiceErweiterung(unterfallart, zeitraum);
    if (erweiterung == nullptr) {
        benutzerLog(logger, VobaString(erweiterungText) + paar(unterfallart, zeitraum) + nichtGefunden);
        return nichtUnterstuetzt;
    }

    laufendePruefungen.push_back({&fall, unterfallart, zeitraum});
    struct Abschluss {
        std::vector<LaufendePruefung>& pruefungen;
        ~Abschluss() { pruefungen.pop_back(); }
    } const abschluss{laufendePruefungen};

    int code = 0;
    pruefeBedingungen(erweiterung->vorbedingungen, true, fall, unterfallart, zeitraum, ergebnis, code);

    // The plug-in's own rules, only after passed pre-conditions; its service
    // goes back before the post-conditions run, or when it throws.
    if (code == 0) {
        GeliehenerService<ValidierungsService> service(erweiterung);
        if (service.get() == nullptr) {
            logZeile(logger, LogLevel::Warn,
                     [&] { return VobaString(erweiterungText) + paar(unterfallart, zeitraum) + ohneService; });
            code = nichtUnterstuetzt;
        } else {
            VobaMasterDatenService* const masterDaten =
                hatAbhaengigkeit(*erweiterung, Abhaengigkeit::MASTER_DATEN_SERVICE) ? getMasterDatenService() : nullptr;
            VobaMasterValidierungsService* const masterValidierung =
                hatAbhaengigkeit(*erweiterung, Abhaengigkeit::MASTER_VALIDIERUNGS_SERVICE) ? this : nullptr;
            code = service.get()->validate(fall, unterfallart, zeitraum, ergebnis, masterDaten, masterValidierung);
        }
        service.zurueckgeben();
    }

    pruefeBedingungen(erweiterung->nachbedingungen, false, fall, unterfallart, zeitraum, ergebnis, code);
    return code;
}

void VobaMasterValidierungsServiceImpl::pruefeBedingungen(std::list<std::unique_ptr<Bedingung>> const& bedingungen,
                                                          bool vorbedingungen, voba::data::VobaSteuerFallBase& fall,
                                                          Unterfallart const& unterfallart,
                                                          Veranlagungszeitraum const& zeitraum,
                                                          PruefErgebnis& ergebnis, int& code) {
    auto const meldeKaputt = [&] {
        logZeile(logger, LogLevel::Warn,
                 [&] { return VobaString(kaputteBedingung) + erweiterungText + paar(unterfallart, zeitraum); });
        setze(code, nichtUnterstuetzt);
    };
    for (auto const& bedingung : bedingungen) {
        if (bedingung == nullptr) {
            meldeKaputt();
            continue;
        }
        if (bedingung->typ == Bedingung::UFA_PRUEFUNG) {
            // Raises std::bad_cast for a condition of another class.
            auto const& ufaPruefung = dynamic_cast<UfaPruefungBedingung const&>(*bedingung);
            if (ufaPruefung.mitVeranlagungszeitraum && ufaPruefung.veranlagungszeitraum == nullptr) {
                meldeKaputt();
                continue;
            }
            Veranlagungszeitraum const& geschachtelterZeitraum =
                ufaPruefung.mitVeranlagungszeitraum ? *ufaPruefung.veranlagungszeitraum : zeitraum;
            setze(code, validate(fall, ufaPruefung.unterfallart, geschachtelterZeitraum, ergebnis));
        } else if (bedingung->typ == Bedingung::FORMALE_PRUEFUNG) {
            int const formal = doFormalenCheck(fall, unterfallart, zeitraum, ergebnis);
            if (vorbedingungen && formal != 0) benutzerLog(logger, formalFehlgeschlagen);
            setze(code, formal);
        }
    }
}

bool VobaMasterValidierungsServiceImpl::wirdGeprueft(voba::data::VobaSteuerFallBase const& fall,
                                                     Unterfallart const& unterfallart,
                                                     Veranlagungszeitraum const& zeitraum) const {
    return std::ranges::any_of(laufendePruefungen, [&](LaufendePruefung const& pruefung) {
        return pruefung.fall == &fall && pruefung.unterfallart == unterfallart && pruefung.zeitraum == zeitraum;
    });
}

int VobaMasterValidierungsServiceImpl::doFormalenCheck(voba::data::VobaSteuerFallBase& fall,
                                                       Unterfallart const& unterfallart,
                                                       Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis) {
    LogSpur const spur(logger, spurFormalerCheck);
    benutzerLog(logger, formalGestartet);
    // Raises std::bad_cast for a case that is no declaration.
    auto const& erklaerung = dynamic_cast<voba::data::VobaErklSteuerFall const&>(fall);
    std::int32_t const kopfBefund = impl::pruefeKopf(erklaerung, zeitraum);
    if (kopfBefund != 0) {
        ergebnis.addFehler(RegelId(1), PruefErgebnisId(kopfBefund), VobaString());
        return 1;
    }
    return impl::pruefeFeldwerte(logger, fall, unterfallart, zeitraum, ergebnis);
}

}  // namespace voba::service
