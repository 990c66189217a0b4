// The field values of one tax case in memory: a field node per field id in a
// hash map whose order the iterators, the dump and the validation's walk
// follow, presence marks of the form instances that hold data, the iterators
// it hands out, and the field information service of the case's kind and
// period, which it exchanges when the case identity changes.
//
// The store owns its field nodes, its marks, its field information service
// and every iterator it hands out (callers never delete one; after
// `isGueltig` has answered false they do not touch it again). Puts of a USB
// number, form running number or row index above 65535 are refused. A store
// cannot be copied.
#pragma once

#include "voba/common/VobaHashmap.h"
#include "voba/common/VobaString.h"
#include "voba/common/VordruckId.h"
#include "voba/data/Ablage.h"
#include "voba/data/FeldWerteInfo.h"
#include "voba/data/NummernListe.h"
#include "voba/data/SteuerFallFeldObjektIteratorVerwalter.h"
#include "voba/data/SteuerFallFeldWerteImpl.h"

#include <cstddef>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace log4cxx {
class Log4cxx;
}

namespace voba::service {
class VobaUfaVzDatenService;
}

class SteuerFallFeldWerteMem : public SteuerFallFeldWerteImpl {
public:
    // Its nodes lie in the store's room for them.
    using FeldMap =
        voba::common::VobaHashmap<voba::VobaString, FeldWerteInfo*, voba::common::TextHash, voba::common::TextGleich,
                                  voba::data::AblageAllocator<std::pair<voba::VobaString const, FeldWerteInfo*>>>;

    class IteratorFeldNamenMemImpl;
    class IteratorFeldWerteMemImpl;

    // The highest USB number, form running number and row index a put takes.
    static constexpr std::uint32_t MAX_NUMMER = 65535;

    // Takes the field information service of the identity's kind and
    // period; without one, text puts work and number puts are refused.
    explicit SteuerFallFeldWerteMem(SteuerFallId const& id);
    SteuerFallFeldWerteMem(SteuerFallFeldWerteMem const&) = delete;
    SteuerFallFeldWerteMem& operator=(SteuerFallFeldWerteMem const&) = delete;
    using SteuerFallFeldWerte::operator=;
    ~SteuerFallFeldWerteMem() override;

    using SteuerFallFeldWerte::existiertFeld;

    voba::VobaString const& getWert(bool& gefunden, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                    std::uint32_t zeilenIndex) const override;
    voba::VobaString const& getWert(bool& gefunden, std::uint32_t usb, voba::VobaString const& feldkennung,
                                    std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const override;
    VobaNumber const& getNumber(bool& gefunden, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                std::uint32_t zeilenIndex) const override;
    VobaNumber const& getNumber(bool& gefunden, std::uint32_t usb, voba::VobaString const& feldkennung,
                                std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const override;
    // The stored text or number view there, or null; form or row 0 find nothing.
    voba::VobaString const* getWert(std::uint32_t usb, voba::VobaString const& feldkennung,
                                    std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;
    VobaNumber const* getNumber(std::uint32_t usb, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                std::uint32_t zeilenIndex) const;
    bool isNumberType(voba::VobaString const& feldkennung) const override;

    bool existiertFeld(voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                       std::uint32_t zeilenIndex) const override;
    bool existiertFeld(std::uint32_t usb, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                       std::uint32_t zeilenIndex) const override;

    bool existiertVordruck(VordruckId const& vordruck, std::uint32_t lfNrVordruck) const override;
    bool existiertVordruck(std::uint32_t usb, VordruckId const& vordruck, std::uint32_t lfNrVordruck) const override;
    std::uint32_t getAnzahlVordrucke(VordruckId const& vordruck) const override;
    std::uint32_t getAnzahlVordrucke(std::uint32_t usb, VordruckId const& vordruck) const override;

    std::uint32_t getMinUSB(voba::VobaString const& feldkennung) const override;
    std::uint32_t getMaxUSB(voba::VobaString const& feldkennung) const override;
    std::uint32_t getAnzahlUSB(voba::VobaString const& feldkennung) const override;
    std::uint32_t getAnzahlUSB() const override;

    std::uint32_t getMaxLfNrVordruck(voba::VobaString const& feldkennung) const override;
    std::uint32_t getMaxLfNrVordruck(std::uint32_t usb, voba::VobaString const& feldkennung) const override;
    std::uint32_t getMaxLfNrVordruck(VordruckId const& vordruck) const override;
    std::uint32_t getMaxZeilenIndex(voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck) const override;
    std::uint32_t getMaxZeilenIndex(std::uint32_t usb, voba::VobaString const& feldkennung,
                                    std::uint32_t lfNrVordruck) const override;

    // Through the interface, and on a store that is not const:
    // "SteuerFallFeldWerte".
    using SteuerFallFeldWerte::toString;
    // The dump of every stored value: "SteuerFallFeldWerteMem:" and
    // field id "/" instance "." row ["=" text], joined by ";".
    voba::VobaString toString() const;

    SteuerFallFeldNamenIterator* getFeldNamenIterator() const override;
    SteuerFallFeldWerteIterator* getFeldWerteIterator() const override;

    // Also moves every field node to the field information of the new kind
    // and period; values and marks stay.
    bool changeSteuerFallId(SteuerFallId const& id) override;

protected:
    int doPut(FeldSchluessel const& schluessel, voba::VobaString const& wert, bool ueberschreiben) override;
    int doPut(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) override;
    void doSetIgnoriereKennzahl(FeldSchluessel const& schluessel, bool ignorieren) override;
    bool doIgnoriereKennzahl(FeldSchluessel const& schluessel) const override;

    // Marks the instance of the field's form at the USB as holding data;
    // false when the field's form is unknown.
    bool markiereVordruck(FeldWerteInfo* feld, std::uint32_t usb, std::uint32_t lfNrVordruck);

private:
    // The marked instances of a form, by USB; a USB is listed once one of
    // its instances is marked.
    using Marken = NummernListe<NummernListe<bool>>;
    using MarkenMap = voba::common::VobaHashmap<VordruckId, Marken, VordruckId>;

    // The field nodes, made in place in blocks that never move, of growing
    // size up to a limit; they live until the store is destroyed.
    class KnotenAblage {
    public:
        KnotenAblage() = default;
        KnotenAblage(KnotenAblage const&) = delete;
        KnotenAblage& operator=(KnotenAblage const&) = delete;
        ~KnotenAblage();

        // A new node; a constructor that throws takes no place.
        FeldWerteInfo* mache(voba::service::VobaUfaVzDatenService* datenService, voba::VobaString const& feldKennung,
                             Veranlagungszeitraum const& vz);

    private:
        struct Platz {
            alignas(FeldWerteInfo) std::byte bytes[sizeof(FeldWerteInfo)];
        };
        static std::size_t blockGroesse(std::size_t block);

        std::vector<std::unique_ptr<Platz[]>> bloecke;
        // The nodes made in the last block.
        std::size_t imLetzten = 0;
    };

    template <class Wert>
    int setzen(FeldSchluessel const& schluessel, Wert const& wert, bool ueberschreiben);
    FeldWerteInfo const* feld(voba::VobaString const& feldkennung) const;
    NummernListe<bool> const* marken(std::uint32_t usb, VordruckId const& vordruck) const;

    log4cxx::Log4cxx* logger;
    // The form name last read into a form id, and that id.
    voba::VobaString letzterVordruckName;
    VordruckId letzteVordruckId;
    KnotenAblage knoten;
    voba::data::Ablage mapKnoten;
    FeldMap felder;
    // The last two fields that a question found by id, the newer first. A
    // plug-in's rules ask for a few fields row after row, and a field node
    // never goes while the store lives, so comparing an id with these spares
    // the text hash. Questions keep it up to date as they hand out iterators:
    // a store serves one thread at a time.
    struct Gefunden {
        voba::VobaString feldkennung;
        FeldWerteInfo const* feld = nullptr;
    };
    mutable std::array<Gefunden, 2> zuletztGefunden;
    MarkenMap vordruckMarken;
    mutable SteuerFallFeldObjektIteratorVerwalter namenIteratoren;
    mutable SteuerFallFeldObjektIteratorVerwalter werteIteratoren;
    voba::service::VobaUfaVzDatenService* datenService;
    // Handed out in place of an iterator that has nothing to walk.
    mutable std::unique_ptr<IteratorFeldNamenMemImpl> leererNamenIterator;
    mutable std::unique_ptr<IteratorFeldWerteMemImpl> leererWerteIterator;
};
