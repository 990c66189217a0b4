#include "voba/data/SteuerFallFeldWerteMem.h"

#include "voba/common/Formular.h"
#include "voba/data/IteratorFeldNamenMemImpl.h"
#include "voba/data/IteratorFeldWerteMemImpl.h"
#include "voba/service/VobaUfaVzDatenService.h"
#include "vobautil/LogSpur.h"
#include "vobautil/StringUtil.h"

#include <algorithm>
#include <new>

namespace {

constexpr std::uint32_t OHNE_USB = 0xFFFFFFFFU;
constexpr std::uint32_t ITERATOR_LIMIT = 10;
constexpr std::size_t FELDER_HINWEIS = 100;
constexpr char const* DUMP_ANFANG = "SteuerFallFeldWerteMem:";
constexpr char const* NUMMER_ZU_GROSS = " abgewiesen: USB-Nummer, Vordrucknummer oder Zeilenindex zu gross.";

struct Normalisiert {
    std::uint32_t usb;
    std::uint32_t lfNrVordruck;
    std::uint32_t zeilenIndex;
};

// USB -1 as 0, form running number and row 0 as 1.
Normalisiert normalisiere(FeldSchluessel const& schluessel) {
    return {schluessel.usb == OHNE_USB ? 0 : schluessel.usb,
            schluessel.lfdNrVordruck == 0 ? 1 : schluessel.lfdNrVordruck, schluessel.mzi == 0 ? 1 : schluessel.mzi};
}

bool imRahmen(Normalisiert const& n) {
    return n.usb <= SteuerFallFeldWerteMem::MAX_NUMMER && n.lfNrVordruck <= SteuerFallFeldWerteMem::MAX_NUMMER &&
           n.zeilenIndex <= SteuerFallFeldWerteMem::MAX_NUMMER;
}

voba::VobaString alsText(voba::VobaString const& wert) { return wert; }
voba::VobaString alsText(VobaNumber const& wert) { return wert.toString(); }

// The text as the dump writes it: quoted when it holds a separator or a quote.
voba::VobaString dumpText(voba::VobaString const& text) {
    if (text.find_first_of(";\"'\n") == voba::VobaString::npos) return text;
    char const quote = text.find('\'') == voba::VobaString::npos ? '\'' : '"';
    voba::VobaString ergebnis(1, quote);
    ergebnis += text;
    ergebnis += quote;
    return ergebnis;
}

char const* wahrheit(bool wert) { return wert ? "true" : "false"; }

// The debug line of an existence question; apart, so that the question
// itself stays small.
[[gnu::noinline]] voba::VobaString existiertZeile(voba::VobaString const& feldkennung, std::uint32_t usb,
                                                  std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
                                                  bool existiert) {
    auto const zahl = [](std::uint32_t nummer) { return int2String(static_cast<std::int32_t>(nummer)); };
    return "existiertFeld: " + feldkennung + "/" + zahl(usb) + "." + zahl(lfNrVordruck) + "." + zahl(zeilenIndex) +
           "  existiert=" + wahrheit(existiert);
}

}  // namespace

SteuerFallFeldWerteMem::SteuerFallFeldWerteMem(SteuerFallId const& id)
    : SteuerFallFeldWerteImpl(id),
      logger(Logger::getInstance("voba.data.SteuerFallFeldWerteMem")),
      felder(FELDER_HINWEIS, FeldMap::allocator_type(mapKnoten)),
      vordruckMarken(FELDER_HINWEIS),
      namenIteratoren(ITERATOR_LIMIT),
      werteIteratoren(ITERATOR_LIMIT),
      datenService(voba::service::getUfaVzDatenService(id.unterfallart, id.veranlagungszeitraum)) {}

SteuerFallFeldWerteMem::~SteuerFallFeldWerteMem() {
    namenIteratoren.deleteAll();
    werteIteratoren.deleteAll();
    delete datenService;
}

SteuerFallFeldWerteMem::KnotenAblage::~KnotenAblage() {
    for (std::size_t block = 0; block < bloecke.size(); ++block) {
        std::size_t const anzahl = block + 1 == bloecke.size() ? imLetzten : blockGroesse(block);
        for (std::size_t i = 0; i < anzahl; ++i) {
            std::launder(reinterpret_cast<FeldWerteInfo*>(&bloecke[block][i]))->~FeldWerteInfo();
        }
    }
}

// 8, 16, 32 and then 64 nodes a block: a block of a store's many fields stays
// far below the size that the allocator maps in pages of its own.
std::size_t SteuerFallFeldWerteMem::KnotenAblage::blockGroesse(std::size_t block) {
    return std::size_t{8} << std::min<std::size_t>(block, 3);
}

FeldWerteInfo* SteuerFallFeldWerteMem::KnotenAblage::mache(voba::service::VobaUfaVzDatenService* datenService,
                                                           voba::VobaString const& feldKennung,
                                                           Veranlagungszeitraum const& vz) {
    if (bloecke.empty() || imLetzten == blockGroesse(bloecke.size() - 1)) {
        bloecke.push_back(std::unique_ptr<Platz[]>(new Platz[blockGroesse(bloecke.size())]));
        imLetzten = 0;
    }
    auto* const neu = new (&bloecke.back()[imLetzten]) FeldWerteInfo(datenService, feldKennung, vz);
    ++imLetzten;
    return neu;
}

template <class Wert>
int SteuerFallFeldWerteMem::setzen(FeldSchluessel const& schluessel, Wert const& wert, bool ueberschreiben) {
    logZeile(logger, LogLevel::Debug,
             [&] { return "Feldkennung: " + schluessel.toString() + " wert=" + alsText(wert) + " eingefuegt."; });
    Normalisiert const n = normalisiere(schluessel);
    if (!imRahmen(n)) {
        logZeile(logger, LogLevel::Debug, [&] { return "Feldkennung: " + schluessel.toString() + NUMMER_ZU_GROSS; });
        return FeldWerteDatenInfo::ABGEWIESEN;
    }
    FeldWerteInfo* const feld = felder.findeOderLegeAn(schluessel.Feldkennung, [&] {
        namenIteratoren.invalidateAll(SteuerFallFeldObjektIterator::GEAENDERT);
        werteIteratoren.invalidateAll(SteuerFallFeldObjektIterator::GEAENDERT);
        return knoten.mache(datenService, schluessel.Feldkennung, getSteuerFallId().veranlagungszeitraum);
    }).first->second;
    int const ergebnis = feld->setWert(wert, n.usb, n.lfNrVordruck, n.zeilenIndex, ueberschreiben);
    if (ergebnis == FeldWerteDatenInfo::NEU) werteIteratoren.invalidateAll(SteuerFallFeldObjektIterator::GEAENDERT);
    if (ergebnis != FeldWerteDatenInfo::ABGEWIESEN) markiereVordruck(feld, n.usb, n.lfNrVordruck);
    return ergebnis;
}

int SteuerFallFeldWerteMem::doPut(FeldSchluessel const& schluessel, voba::VobaString const& wert,
                                  bool ueberschreiben) {
    return setzen(schluessel, wert, ueberschreiben);
}

int SteuerFallFeldWerteMem::doPut(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) {
    return setzen(schluessel, wert, ueberschreiben);
}

bool SteuerFallFeldWerteMem::markiereVordruck(FeldWerteInfo* feld, std::uint32_t usb, std::uint32_t lfNrVordruck) {
    if (feld == nullptr) return false;
    if (!feld->vordruckIdBestimmt && feld->getDatenService() != nullptr) {
        voba::common::Formular formular;
        if (feld->getDatenService()->getFormularZuFeldkennung(feld->getFeldKennung(), formular)) {
            // Fields of one form follow each other; their form name is read once.
            if (formular.getName() != letzterVordruckName) {
                letzterVordruckName = formular.getName();
                letzteVordruckId = VordruckId(letzterVordruckName);
            }
            feld->vordruckId = letzteVordruckId;
            feld->vordruckIdBestimmt = true;
        }
    }
    if (!feld->vordruckId.isBekannt() || lfNrVordruck == 0) return false;
    vordruckMarken[feld->vordruckId].anlegen(usb).anlegen(lfNrVordruck);
    return true;
}

FeldWerteInfo const* SteuerFallFeldWerteMem::feld(voba::VobaString const& feldkennung) const {
    voba::common::TextGleich const gleich;
    for (Gefunden const& gefunden : zuletztGefunden) {
        if (gefunden.feld != nullptr && gleich(gefunden.feldkennung, feldkennung)) return gefunden.feld;
    }
    auto const eintrag = felder.find(feldkennung);
    if (eintrag == felder.end() || eintrag->second == nullptr) return nullptr;
    std::swap(zuletztGefunden[0], zuletztGefunden[1]);
    voba::uebernimmText(zuletztGefunden[0].feldkennung, feldkennung);
    zuletztGefunden[0].feld = eintrag->second;
    return eintrag->second;
}

void SteuerFallFeldWerteMem::doSetIgnoriereKennzahl(FeldSchluessel const& schluessel, bool ignorieren) {
    logZeile(logger, LogLevel::Debug,
             [&] { return "IgnoriereKennzahl:: " + schluessel.toString() + " " + wahrheit(ignorieren); });
    auto const eintrag = felder.find(schluessel.Feldkennung);
    if (eintrag == felder.end() || eintrag->second == nullptr) return;
    Normalisiert const n = normalisiere(schluessel);
    eintrag->second->ignoriereKennzahl(n.usb, n.lfNrVordruck, n.zeilenIndex, ignorieren);
}

bool SteuerFallFeldWerteMem::doIgnoriereKennzahl(FeldSchluessel const& schluessel) const {
    FeldWerteInfo const* const info = feld(schluessel.Feldkennung);
    if (info == nullptr) return false;
    Normalisiert const n = normalisiere(schluessel);
    return info->ignoriereKennzahl(n.usb, n.lfNrVordruck, n.zeilenIndex);
}

voba::VobaString const* SteuerFallFeldWerteMem::getWert(std::uint32_t usb, voba::VobaString const& feldkennung,
                                                        std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    if (lfNrVordruck == 0 || zeilenIndex == 0) return nullptr;
    FeldWerteInfo const* const info = feld(feldkennung);
    return info == nullptr ? nullptr : info->getWert(usb, lfNrVordruck, zeilenIndex);
}

VobaNumber const* SteuerFallFeldWerteMem::getNumber(std::uint32_t usb, voba::VobaString const& feldkennung,
                                                    std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    if (lfNrVordruck == 0 || zeilenIndex == 0) return nullptr;
    FeldWerteInfo const* const info = feld(feldkennung);
    return info == nullptr ? nullptr : info->getNumber(usb, lfNrVordruck, zeilenIndex);
}

voba::VobaString const& SteuerFallFeldWerteMem::getWert(bool& gefunden, voba::VobaString const& feldkennung,
                                                        std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    return getWert(gefunden, 0, feldkennung, lfNrVordruck, zeilenIndex);
}

voba::VobaString const& SteuerFallFeldWerteMem::getWert(bool& gefunden, std::uint32_t usb,
                                                        voba::VobaString const& feldkennung,
                                                        std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    voba::VobaString const* const wert = getWert(usb, feldkennung, lfNrVordruck, zeilenIndex);
    gefunden = wert != nullptr;
    return gefunden ? *wert : getUndefiniertenWert();
}

VobaNumber const& SteuerFallFeldWerteMem::getNumber(bool& gefunden, voba::VobaString const& feldkennung,
                                                    std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    return getNumber(gefunden, 0, feldkennung, lfNrVordruck, zeilenIndex);
}

VobaNumber const& SteuerFallFeldWerteMem::getNumber(bool& gefunden, std::uint32_t usb,
                                                    voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                                    std::uint32_t zeilenIndex) const {
    VobaNumber const* const zahl = getNumber(usb, feldkennung, lfNrVordruck, zeilenIndex);
    gefunden = zahl != nullptr;
    return gefunden ? *zahl : getUndefinierteNumber();
}

bool SteuerFallFeldWerteMem::isNumberType(voba::VobaString const& feldkennung) const {
    FeldWerteInfo const* const info = feld(feldkennung);
    return info != nullptr && info->getFormat().getFormatTyp() == FeldFormat::ZAHL;
}

bool SteuerFallFeldWerteMem::existiertFeld(voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                           std::uint32_t zeilenIndex) const {
    return existiertFeld(0, feldkennung, lfNrVordruck, zeilenIndex);
}

bool SteuerFallFeldWerteMem::existiertFeld(std::uint32_t usb, voba::VobaString const& feldkennung,
                                           std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    if (felder.empty()) return false;
    FeldWerteInfo const* const info = feld(feldkennung);
    bool const existiert = info != nullptr && info->existiertFeld(usb, lfNrVordruck, zeilenIndex);
    logZeile(logger, LogLevel::Debug,
             [&] { return existiertZeile(feldkennung, usb, lfNrVordruck, zeilenIndex, existiert); });
    return existiert;
}

NummernListe<bool> const* SteuerFallFeldWerteMem::marken(std::uint32_t usb, VordruckId const& vordruck) const {
    auto const eintrag = vordruckMarken.find(vordruck);
    return eintrag == vordruckMarken.end() ? nullptr : eintrag->second.finde(usb);
}

bool SteuerFallFeldWerteMem::existiertVordruck(VordruckId const& vordruck, std::uint32_t lfNrVordruck) const {
    return existiertVordruck(0, vordruck, lfNrVordruck);
}

bool SteuerFallFeldWerteMem::existiertVordruck(std::uint32_t usb, VordruckId const& vordruck,
                                               std::uint32_t lfNrVordruck) const {
    NummernListe<bool> const* const instanzen = marken(usb, vordruck);
    if (instanzen == nullptr) return false;
    return lfNrVordruck == 0 || instanzen->finde(lfNrVordruck) != nullptr;
}

std::uint32_t SteuerFallFeldWerteMem::getAnzahlVordrucke(std::uint32_t usb, VordruckId const& vordruck) const {
    NummernListe<bool> const* const instanzen = marken(usb, vordruck);
    return instanzen == nullptr ? 0 : static_cast<std::uint32_t>(instanzen->size());
}

std::uint32_t SteuerFallFeldWerteMem::getAnzahlVordrucke(VordruckId const& vordruck) const {
    auto const eintrag = vordruckMarken.find(vordruck);
    if (eintrag == vordruckMarken.end()) return 0;
    std::uint32_t anzahl = 0;
    eintrag->second.fuerJeden([&anzahl](std::uint32_t, NummernListe<bool> const& instanzen) {
        anzahl += static_cast<std::uint32_t>(instanzen.size());
    });
    return anzahl;
}

std::uint32_t SteuerFallFeldWerteMem::getMaxLfNrVordruck(VordruckId const& vordruck) const {
    auto const eintrag = vordruckMarken.find(vordruck);
    if (eintrag == vordruckMarken.end()) return 0;
    std::uint32_t hoechste = 0;
    eintrag->second.fuerJeden([&hoechste](std::uint32_t, NummernListe<bool> const& instanzen) {
        hoechste = std::max(hoechste, instanzen.hoechsteNummer());
    });
    return hoechste;
}

std::uint32_t SteuerFallFeldWerteMem::getMinUSB(voba::VobaString const& feldkennung) const {
    FeldWerteInfo const* const info = feld(feldkennung);
    return info == nullptr ? 0 : info->getMinUSB();
}

std::uint32_t SteuerFallFeldWerteMem::getMaxUSB(voba::VobaString const& feldkennung) const {
    FeldWerteInfo const* const info = feld(feldkennung);
    return info == nullptr ? 0 : info->getMaxUSB();
}

std::uint32_t SteuerFallFeldWerteMem::getAnzahlUSB(voba::VobaString const& feldkennung) const {
    FeldWerteInfo const* const info = feld(feldkennung);
    return info == nullptr ? 0 : info->getAnzahlUSB();
}

std::uint32_t SteuerFallFeldWerteMem::getAnzahlUSB() const {
    std::vector<std::uint32_t> erreicht;
    for (auto const& [kennung, info] : felder) {
        if (info == nullptr) continue;
        info->fuerJedeUsb([&erreicht](std::uint32_t usb) {
            if (usb != 0) erreicht.push_back(usb);
        });
    }
    std::sort(erreicht.begin(), erreicht.end());
    return static_cast<std::uint32_t>(std::unique(erreicht.begin(), erreicht.end()) - erreicht.begin());
}

std::uint32_t SteuerFallFeldWerteMem::getMaxLfNrVordruck(voba::VobaString const& feldkennung) const {
    return getMaxLfNrVordruck(0, feldkennung);
}

std::uint32_t SteuerFallFeldWerteMem::getMaxLfNrVordruck(std::uint32_t usb, voba::VobaString const& feldkennung) const {
    FeldWerteInfo const* const info = feld(feldkennung);
    return info == nullptr ? 0 : info->getMaxLfNrVordruck(usb);
}

std::uint32_t SteuerFallFeldWerteMem::getMaxZeilenIndex(voba::VobaString const& feldkennung,
                                                        std::uint32_t lfNrVordruck) const {
    return getMaxZeilenIndex(0, feldkennung, lfNrVordruck);
}

std::uint32_t SteuerFallFeldWerteMem::getMaxZeilenIndex(std::uint32_t usb, voba::VobaString const& feldkennung,
                                                        std::uint32_t lfNrVordruck) const {
    FeldWerteInfo const* const info = feld(feldkennung);
    return info == nullptr ? 0 : info->getMaxZeilenIndex(usb, lfNrVordruck);
}

voba::VobaString SteuerFallFeldWerteMem::toString() const {
    voba::VobaString dump = DUMP_ANFANG;
    bool erster = true;
    for (auto const& [kennung, info] : felder) {
        if (info == nullptr) continue;
        // The values by USB, instance and row, as the value walk steps from
        // one to the next: the cost follows the values, not their numbers.
        FeldWerteInfo::Lauf lauf;
        while (info->weiter(lauf)) {
            voba::VobaString const& wert = *lauf.slot->getWert();
            if (!erster) dump += ";";
            erster = false;
            dump += kennung + "/" + std::to_string(lauf.position.lfNrVordruck) + "." +
                    std::to_string(lauf.position.zeilenIndex);
            if (!wert.empty()) dump += "=" + dumpText(wert);
        }
    }
    return dump;
}

SteuerFallFeldNamenIterator* SteuerFallFeldWerteMem::getFeldNamenIterator() const {
    auto iterator = std::make_unique<IteratorFeldNamenMemImpl>(felder);
    if (namenIteratoren.add(iterator.get())) return iterator.release();
    if (!leererNamenIterator) leererNamenIterator = std::move(iterator);
    return leererNamenIterator.get();
}

SteuerFallFeldWerteIterator* SteuerFallFeldWerteMem::getFeldWerteIterator() const {
    auto iterator = std::make_unique<IteratorFeldWerteMemImpl>(felder, datenService);
    if (werteIteratoren.add(iterator.get())) return iterator.release();
    if (!leererWerteIterator) leererWerteIterator = std::move(iterator);
    return leererWerteIterator.get();
}

bool SteuerFallFeldWerteMem::changeSteuerFallId(SteuerFallId const& id) {
    // The new service first: when a plug-in fails to hand one out, the store
    // keeps its old service and identity.
    voba::service::VobaUfaVzDatenService* const neu =
        voba::service::getUfaVzDatenService(id.unterfallart, id.veranlagungszeitraum);
    // No node keeps the old service once it is deleted, also when a plug-in
    // fails while the nodes ask the new one: a node not reached by then
    // stays without a service and keeps its format.
    for (auto const& [kennung, info] : felder) {
        if (info != nullptr) info->changeDatenService(nullptr);
    }
    delete datenService;
    datenService = neu;
    for (auto const& [kennung, info] : felder) {
        if (info != nullptr) info->changeDatenService(datenService);
    }
    return SteuerFallFeldWerte::changeSteuerFallId(id);
}
