#include "voba/data/VobaSteuerFallFactory.h"

#include "voba/common/Latin9.h"
#include "voba/data/SteuerfallAllocator.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "vobautil/LogSpur.h"
#include "vobautil/Logger.h"
#include "vobautil/StringUtil.h"

#include <algorithm>

using voba::VobaString;
using namespace voba::literals;

namespace voba::data {

namespace {

constexpr char const* kategorie = "voba.data.VobaSteuerFallFactory";
constexpr char const* quelle = "VobaSteuerFallFactory";
constexpr short logLevel = 99;
constexpr int logNummer = 99;

constexpr char const* erzeuge = "Erzeuge Steuerfall für ufa="_latin9;
constexpr char const* keinAllocator = "Kein Allocator für Steuerfalltyp="_latin9;
constexpr char const* vorhanden = " vorhanden";
constexpr char const* nichtAngelegt =
    " konnte nicht angelegt werden. Allocator für Typ nicht gefunden."_latin9;
constexpr char const* erzeugt = " erzeugt!";
constexpr char const* freigegeben = " freigegeben!";
constexpr char const* nichtBekannt =
    "releaseSteuerFall: Steuerfall ist der Factory nicht bekannt und wird nicht freigegeben.";
constexpr char const* nichtRegistriert = "registerSteuerfallAllocator: Konnte Allocator für typ: "_latin9;
constexpr char const* schonRegistriert = " nicht registrieren. Eventuell ist schon ein Allocator registiert.";
constexpr char const* indexFalsch = "detachSteuerFall: SteuerfallIndex nicht korrekt, ignoriere den Request";
constexpr char const* andererFall =
    "detachSteuerFall: zulöschende Steuerfall stimmt nicht mit Steuerfall an Position überein. Steuerfall wird nicht entfernt."_latin9;

}  // namespace

// Deletes the factory when the library unloads.
struct VobaSteuerFallFactory::Abbau {
    Abbau() = default;
    Abbau(Abbau const&) = delete;
    Abbau& operator=(Abbau const&) = delete;
    ~Abbau() {
        delete instance;
        instance = nullptr;
    }
};

VobaSteuerFallFactory* VobaSteuerFallFactory::instance = nullptr;

VobaSteuerFallFactory* VobaSteuerFallFactory::getFactory() {
    static Abbau const w;
    if (instance == nullptr) instance = new VobaSteuerFallFactory();
    return instance;
}

VobaSteuerFallFactory* VobaSteuerFallFactory::getVorhandeneFactory() { return instance; }

VobaSteuerFallFactory::VobaSteuerFallFactory() : logger(Logger::getInstance(kategorie)) {}

VobaSteuerFallFactory::~VobaSteuerFallFactory() {
    std::set<SteuerfallAllocator*> geloescht;
    for (auto const& [kind, allocator] : allocatoren) {
        if (allocator != nullptr && geloescht.insert(allocator).second) delete allocator;
    }
    allocatoren.clear();
    index.clear();
}

void VobaSteuerFallFactory::protokolliere(VobaString const& text) const {
    if (logger != nullptr) logger->vobaLog(quelle, logLevel, text, logNummer);
}

VobaSteuerFallBase* VobaSteuerFallFactory::createSteuerFall(VobaSteuerfallType kind, SteuerFallId const& id) {
    protokolliere(erzeuge + id.unterfallart.getName() + " vz=" + id.veranlagungszeitraum.getZeitraumText());
    SteuerfallAllocator* const allocator = getAllocator(kind);
    if (allocator == nullptr) {
        protokolliere(keinAllocator + int2String(kind) + vorhanden);
        return nullptr;
    }
    VobaSteuerFallBase* const fall = allocator->allocateSteuerfall(id);
    if (fall == nullptr) {
        protokolliere("Steuerfall mit Typ=" + int2String(kind) + nichtAngelegt);
        return nullptr;
    }
    insertInSteuerfallMap(fall, true);
    protokolliere("Steuerfall mit ID=" + fall->getUUID().getStringValue() + erzeugt);
    return fall;
}

VobaSteuerFallBase* VobaSteuerFallFactory::createSteuerFall(VobaSteuerfallType kind, SteuerId const& steuerId,
                                                            Unterfallart const& unterfallart,
                                                            Veranlagungszeitraum const& veranlagungszeitraum) {
    return createSteuerFall(kind, SteuerFallId{steuerId, unterfallart, veranlagungszeitraum});
}

VobaSteuerFallBase* VobaSteuerFallFactory::getSteuerFall(VobaSteuerfallType kind, SteuerFallId const& id) const {
    auto const gefunden = std::find_if(steuerfaelle.begin(), steuerfaelle.end(), [&](VobaSteuerFallBase* fall) {
        return fall->getSteuerfallType() == kind && stimmtUeberein(fall->getSteuerFallId(), id);
    });
    return gefunden != steuerfaelle.end() ? *gefunden : nullptr;
}

VobaSteuerFallBase* VobaSteuerFallFactory::getSteuerFall(VobaSteuerfallType kind, SteuerId const& steuerId,
                                                         Unterfallart const& unterfallart,
                                                         Veranlagungszeitraum const& veranlagungszeitraum) const {
    return getSteuerFall(kind, SteuerFallId{steuerId, unterfallart, veranlagungszeitraum});
}

VobaSteuerFallBase* VobaSteuerFallFactory::getLastSteuerFall() const {
    return steuerfaelle.empty() ? nullptr : steuerfaelle.back();
}

std::int32_t VobaSteuerFallFactory::getSteuerfallAnzahl() const {
    return static_cast<std::int32_t>(steuerfaelle.size());
}

VobaErklSteuerFall* VobaSteuerFallFactory::getFirstSteuerFallFromVobaData() const {
    auto const gefunden = std::find_if(steuerfaelle.rbegin(), steuerfaelle.rend(), [](VobaSteuerFallBase* fall) {
        return fall->getSteuerfallType() == STEUERFALL_ERKLAERUNG;
    });
    return gefunden != steuerfaelle.rend() ? dynamic_cast<VobaErklSteuerFall*>(*gefunden) : nullptr;
}

void VobaSteuerFallFactory::releaseSteuerFall(VobaSteuerFallBase* fall) {
    if (fall == nullptr) return;
    if (!istBekannt(fall)) {
        logZeile(logger, LogLevel::Warn, nichtBekannt);
        return;
    }
    protokolliere("Steuerfall mit ID=" + fall->getUUID().getStringValue() + freigegeben);
    detachSteuerFall(fall);
    VobaSteuerfallType const kind = fall->getSteuerfallType();
    if (SteuerfallAllocator const* const allocator = getAllocator(kind); allocator != nullptr) {
        allocator->releaseSteuerfall(fall);
        return;
    }
    protokolliere(keinAllocator + int2String(kind) + vorhanden);
    delete fall;
}

void VobaSteuerFallFactory::detachSteuerFall(VobaSteuerFallBase* fall) {
    if (fall == nullptr || !istBekannt(fall)) return;
    auto const eintrag = index.find(fall->getUUID());
    if (eintrag == index.end()) return;
    std::uint32_t const pos = eintrag->second;
    if (pos >= steuerfaelle.size()) {
        logZeile(logger, LogLevel::Warn, indexFalsch);
        return;
    }
    if (steuerfaelle[pos] != fall) {
        logZeile(logger, LogLevel::Warn, andererFall);
        return;
    }
    steuerfaelle.erase(steuerfaelle.begin() + pos);
    index.erase(eintrag);
    updateIndex();
}

bool VobaSteuerFallFactory::insertInSteuerfallMap(VobaSteuerFallBase* fall, bool) {
    if (fall == nullptr) return false;
    bekannteFaelle.insert(fall);
    auto const eintragen = [this, fall] {
        if (!index.emplace(fall->getUUID(), static_cast<std::uint32_t>(steuerfaelle.size())).second) return false;
        steuerfaelle.push_back(fall);
        return true;
    };
    if (eintragen()) return true;
    detachSteuerFall(fall);
    return eintragen();
}

void VobaSteuerFallFactory::updateIndex() {
    for (std::uint32_t i = 0; i < steuerfaelle.size(); ++i) index[steuerfaelle[i]->getUUID()] = i;
}

void VobaSteuerFallFactory::clear() {
    index.clear();
    steuerfaelle.clear();
}

SteuerfallAllocator* VobaSteuerFallFactory::getAllocator(int kind) {
    return allocatoren.try_emplace(kind, nullptr).first->second;
}

void VobaSteuerFallFactory::registerSteuerfallAllocator(int kind, SteuerfallAllocator* allocator) {
    if (allocatoren.try_emplace(kind, allocator).second) return;
    logZeile(logger, LogLevel::Warn, [kind] { return nichtRegistriert + int2String(kind) + schonRegistriert; });
    if (!istVergeben(allocator)) delete allocator;
}

void VobaSteuerFallFactory::steuerfallZerstoert(VobaSteuerFallBase const* fall) { bekannteFaelle.erase(fall); }

bool VobaSteuerFallFactory::istBekannt(VobaSteuerFallBase const* fall) const {
    return bekannteFaelle.count(fall) != 0;
}

bool VobaSteuerFallFactory::istVergeben(SteuerfallAllocator const* allocator) const {
    return std::any_of(allocatoren.begin(), allocatoren.end(),
                       [allocator](auto const& eintrag) { return eintrag.second == allocator; });
}

}  // namespace voba::data
