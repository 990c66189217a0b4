// All values of one field id in a field value store, as a tree by USB number,
// form running number and row index, with what the field information service
// says of the field: its format, and whether its form carries USB numbers.
// The tree grows on the puts that reach it and answers the store's look-ups
// with and without wildcards, its minimum, maximum and count queries and the
// walk over its values. The store owns the node and the service; the node
// borrows the service and owns its subtree.
#pragma once

#include "voba/common/FeldFormat.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"
#include "voba/common/VordruckId.h"
#include "voba/data/FeldWerteUSBInfo.h"
#include "voba/data/NummernListe.h"

#include <cstdint>

namespace voba::service {
class VobaUfaVzDatenService;
}

class FeldWerteInfo {
public:
    // A place in the walk over the values; `usb` -1 is before the first
    // value, or past the last one.
    struct Position {
        std::int32_t usb;
        std::uint32_t lfNrVordruck;
        std::uint32_t zeilenIndex;
        bool operator==(Position const&) const = default;
    };

    // Asks the service, when there is one, for the field's format and form.
    FeldWerteInfo(voba::service::VobaUfaVzDatenService* datenService, voba::VobaString const& feldKennung,
                  Veranlagungszeitraum const& vz);
    FeldWerteInfo(FeldWerteInfo const&) = delete;
    FeldWerteInfo& operator=(FeldWerteInfo const&) = delete;

    // Takes the new service (null keeps format and USB flag) and asks it
    // again; a format it does not know becomes ' '.
    void changeDatenService(voba::service::VobaUfaVzDatenService* service);

    // Put results 0 to 3 of the value slot; refused (0) at form or row 0,
    // and a number put on a field whose format is no number format.
    int setWert(voba::VobaString const& text, std::uint32_t usb, std::uint32_t lfNrVordruck,
                std::uint32_t zeilenIndex, bool ueberschreiben);
    int setWert(VobaNumber const& zahl, std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
                bool ueberschreiben);

    // The slot at that place; `anlegen` makes it and the nodes on the way,
    // counting the USB entries up to 2n+1 until the USB fits; without it, as
    // the look-up below.
    FeldWerteDatenInfo* getFeldWerteDatenInfo(std::uint32_t usb, std::uint32_t lfNrVordruck,
                                              std::uint32_t zeilenIndex, bool anlegen);
    // The first slot found, with -1 as a wildcard: USB any from 1 upward,
    // instance any, row 1. Inline up to the wildcard USB, as the store's
    // look-ups by key end here.
    FeldWerteDatenInfo* getFeldWerteDatenInfo(std::uint32_t usb, std::uint32_t lfNrVordruck,
                                              std::uint32_t zeilenIndex) const {
        if (usb == UINT32_MAX) return inJederUsb(lfNrVordruck, zeilenIndex);
        FeldWerteUSBInfo const* const info = usbInfos.finde(usb);
        return info == nullptr ? nullptr : info->getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex);
    }

    // Null where the slot found holds no text (or, for numbers, the format is no number format).
    voba::VobaString const* getWert(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;
    VobaNumber const* getNumber(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;
    // Instance and row 0 read as any and row 1; USB 0 of a USB field as any from 1.
    bool existiertFeld(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
        if (lfNrVordruck == 0) lfNrVordruck = UINT32_MAX;
        if (zeilenIndex == 0) zeilenIndex = UINT32_MAX;
        if (usb == 0 && usbFeld) usb = UINT32_MAX;
        return getFeldWerteDatenInfo(usb, lfNrVordruck, zeilenIndex) != nullptr;
    }
    bool ignoriereKennzahl(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;
    // Sets the mark of an existing slot only.
    void ignoriereKennzahl(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex, bool ignorieren);

    // Over the USBs that hold a value; 0 when none.
    std::uint32_t getMinUSB() const;
    std::uint32_t getMaxUSB() const;
    std::uint32_t getAnzahlUSB() const;
    // Highest numbers holding a value; USB 0 of a USB field means all USBs,
    // instance 0 all instances.
    std::uint32_t getMaxLfNrVordruck(std::uint32_t usb) const;
    std::uint32_t getMaxZeilenIndex(std::uint32_t usb, std::uint32_t lfNrVordruck) const;

    // The next value after the position, by USB, instance and row; from
    // (-1, 0, 0) the first value; `usb` -1 in the answer when there is none.
    Position nextDaten(std::int32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;

    // A walk over the values that keeps the nodes and the slot it stands on,
    // so that each step resumes there; it starts before the first value.
    struct Lauf {
        Position position{-1, 0, 0};
        FeldWerteUSBInfo const* usbKnoten = nullptr;
        FeldWerteVordruckInfo const* vordruckKnoten = nullptr;
        FeldWerteDatenInfo const* slot = nullptr;
    };
    // The step of nextDaten: false, with the walk before the first value
    // again, when there is no further value. Inline for the value iterator.
    bool weiter(Lauf& lauf) const {
        Position& p = lauf.position;
        if (lauf.usbKnoten != nullptr) {
            lauf.slot = lauf.usbKnoten->naechsterWert(p.lfNrVordruck, p.zeilenIndex, lauf.vordruckKnoten);
            if (lauf.slot != nullptr) return true;
        }
        auto u = static_cast<std::uint32_t>(static_cast<std::int64_t>(p.usb) + 1);
        for (FeldWerteUSBInfo const* info = usbInfos.ab(u); info != nullptr && u <= INT32_MAX;
             info = usbInfos.ab(++u)) {
            std::uint32_t vordruck = 0;
            std::uint32_t zeile = 0;
            FeldWerteVordruckInfo const* vordruckKnoten = nullptr;
            if (FeldWerteDatenInfo const* const slot = info->naechsterWert(vordruck, zeile, vordruckKnoten)) {
                lauf = {{static_cast<std::int32_t>(u), vordruck, zeile}, info, vordruckKnoten, slot};
                return true;
            }
        }
        lauf = Lauf();
        return false;
    }

    // The number of USB entries, with or without a node.
    std::size_t getUsbAnzahlEintraege() const { return usbEintraege; }
    // Whether USB u has a node, with or without values.
    bool hatUsbKnoten(std::size_t usb) const {
        return usb < usbEintraege && usbInfos.finde(static_cast<std::uint32_t>(usb)) != nullptr;
    }
    // Calls `f(usb)` for every USB number with a node, ascending.
    template <class F>
    void fuerJedeUsb(F&& f) const {
        usbInfos.fuerJeden([&f](std::uint32_t usb, FeldWerteUSBInfo const&) { f(usb); });
    }

    voba::VobaString const& getFeldKennung() const { return feldKennung; }
    FeldFormat const& getFormat() const { return format; }
    bool isUsbFeld() const { return usbFeld; }
    voba::service::VobaUfaVzDatenService* getDatenService() const { return datenService; }

    // The field's form, filled by the store.
    VordruckId vordruckId;
    bool vordruckIdBestimmt = false;

private:
    template <class Wert>
    int setzen(Wert const& wert, std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
               bool ueberschreiben);
    void frageFormular(voba::service::VobaUfaVzDatenService& service);
    // The look-up for any USB from 1 up to the highest that holds a value.
    FeldWerteDatenInfo* inJederUsb(std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;

    NummernListe<FeldWerteUSBInfo> usbInfos;
    std::size_t usbEintraege = 0;
    voba::service::VobaUfaVzDatenService* datenService;
    voba::VobaString feldKennung;
    bool usbFeld = false;
    Veranlagungszeitraum veranlagungszeitraum;
    FeldFormat format;
};
