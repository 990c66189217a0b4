// The field values of one tax case: what everything outside the store uses
// to put, read, count and walk the values of a case, and what every tax case
// implements. A value is addressed by its field id, its USB number, its form
// running number (`LfNrVordruck`) and its row index (`ZeilenIndex`).
//
// Numbers are unsigned 32-bit; -1 below is the number with all bits set.
// USB numbers count from 0, form running numbers and row indices from 1.
//
// | key part | put, ignore marks (a key)    | getWert, getNumber          | existiertFeld                 | existiertVordruck, getAnzahlVordrucke | getMaxLfNrVordruck, getMaxZeilenIndex |
// |----------|------------------------------|-----------------------------|-------------------------------|----------------------------------------|---------------------------------------|
// | USB      | 0 and -1 mean USB 0          | -1: any USB from 1 upward   | -1: any USB from 1 upward; 0 on a USB field: the same | -1 matches nothing | 0 on a USB field: all USBs |
// | form     | 0 means 1                    | 0 finds nothing; -1: any    | 0 and -1: any instance        | existiertVordruck: 0 any marked instance; -1 nothing | getMaxZeilenIndex: 0 all instances |
// | row      | 0 means 1                    | 0 finds nothing; -1: row 1  | 0 and -1: row 1               |                                        |                                       |
//
// A USB field is one whose form carries USB numbers (the field information
// says so). Where a part means any, the lowest number that has a slot is
// taken. Each form without a USB argument answers as the form with USB 0.
// A put above 65535 in USB, form or row (other than -1 as USB) is refused.
//
// Text and number results are references that stay valid until the value at
// that place is replaced or the store is destroyed; when nothing is found
// they name a shared empty text or the shared number 0. Iterators belong to
// the store and are never deleted by callers. A listener registered with
// `eigentum` true is deleted by the store when the store is destroyed.
#pragma once

#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"
#include "voba/common/VordruckId.h"
#include "voba/data/SteuerFallFeldNamenIterator.h"
#include "voba/data/SteuerFallFeldWerteIterator.h"
#include "voba/data/SteuerFallId.h"

#include <cstdint>

class SteuerFallFeldWerte {
public:
    // Told of a change of a value by the store base's notification; false
    // vetoes the change.
    class FeldWertListener {
    public:
        virtual ~FeldWertListener() = default;
        virtual bool neuerWert(FeldSchluessel const& schluessel, voba::VobaString const& alt,
                               voba::VobaString const& neu) = 0;
    };

    explicit SteuerFallFeldWerte(SteuerFallId const& id) : steuerFallId(id) {}
    SteuerFallFeldWerte(SteuerFallFeldWerte const&) = delete;
    virtual ~SteuerFallFeldWerte() = default;

    // false when refused (taken, locked, not a number field, a number the
    // format does not accept, a number out of bounds); true when stored or
    // already equal.
    virtual bool put(FeldSchluessel const& schluessel, voba::VobaString const& wert, bool ueberschreiben) = 0;
    virtual bool put(FeldSchluessel const& schluessel, VobaNumber const& wert, bool ueberschreiben) = 0;

    virtual voba::VobaString const& getWert(bool& gefunden, voba::VobaString const& feldkennung,
                                            std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const = 0;
    virtual voba::VobaString const& getWert(bool& gefunden, std::uint32_t usb, voba::VobaString const& feldkennung,
                                            std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const = 0;
    // Only a field with a number format has numbers.
    virtual VobaNumber const& getNumber(bool& gefunden, voba::VobaString const& feldkennung,
                                        std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const = 0;
    virtual VobaNumber const& getNumber(bool& gefunden, std::uint32_t usb, voba::VobaString const& feldkennung,
                                        std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const = 0;
    // Whether a put reached the field and its format is a number format.
    virtual bool isNumberType(voba::VobaString const& feldkennung) const = 0;

    // Whether the store has a value slot there (a slot that a refused number
    // put left behind counts).
    virtual bool existiertFeld(voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                               std::uint32_t zeilenIndex) const = 0;
    virtual bool existiertFeld(std::uint32_t usb, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                               std::uint32_t zeilenIndex) const = 0;
    // Asked with USB 0 and the key's form and row, 0 read as 1; the key's
    // USB number takes no part.
    virtual bool existiertFeld(FeldSchluessel const& schluessel) const;
    // A null field id exists nowhere.
    virtual bool existiertFeld(char const* feldkennung, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;
    virtual bool existiertFeld(std::uint32_t usb, char const* feldkennung, std::uint32_t lfNrVordruck,
                               std::uint32_t zeilenIndex) const;

    // Form instances that hold data, by the marks the store sets when it
    // accepts a value of a field of the form.
    virtual bool existiertVordruck(VordruckId const& vordruck, std::uint32_t lfNrVordruck) const = 0;
    virtual bool existiertVordruck(std::uint32_t usb, VordruckId const& vordruck, std::uint32_t lfNrVordruck) const = 0;
    // Over all USBs.
    virtual std::uint32_t getAnzahlVordrucke(VordruckId const& vordruck) const = 0;
    virtual std::uint32_t getAnzahlVordrucke(std::uint32_t usb, VordruckId const& vordruck) const = 0;

    // Lowest, highest and number of the USBs at which the field holds a value; 0 without values.
    virtual std::uint32_t getMinUSB(voba::VobaString const& feldkennung) const = 0;
    virtual std::uint32_t getMaxUSB(voba::VobaString const& feldkennung) const = 0;
    virtual std::uint32_t getAnzahlUSB(voba::VobaString const& feldkennung) const = 0;
    // The distinct USB numbers from 1 upward that some field has reached.
    virtual std::uint32_t getAnzahlUSB() const = 0;

    // Highest numbers that hold a value of the field; 0 when none.
    virtual std::uint32_t getMaxLfNrVordruck(voba::VobaString const& feldkennung) const = 0;
    virtual std::uint32_t getMaxLfNrVordruck(std::uint32_t usb, voba::VobaString const& feldkennung) const = 0;
    // The highest marked instance of the form over all USBs.
    virtual std::uint32_t getMaxLfNrVordruck(VordruckId const& vordruck) const = 0;
    virtual std::uint32_t getMaxZeilenIndex(voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck) const = 0;
    virtual std::uint32_t getMaxZeilenIndex(std::uint32_t usb, voba::VobaString const& feldkennung,
                                            std::uint32_t lfNrVordruck) const = 0;

    // "SteuerFallFeldWerte".
    virtual voba::VobaString toString();

    // A new iterator standing on the first element (or at the end); the
    // store keeps and deletes it.
    virtual SteuerFallFeldNamenIterator* getFeldNamenIterator() const = 0;
    virtual SteuerFallFeldWerteIterator* getFeldWerteIterator() const = 0;

    // false when already registered, or not registered.
    virtual bool addFeldWertListener(FeldWertListener* listener, bool eigentum) = 0;
    virtual bool removeFeldWertListener(FeldWertListener* listener) = 0;

    // A mark per value that the store keeps and reports; it has no effect
    // where there is no value slot, and reads false there.
    virtual void setIgnoriereKennzahl(FeldSchluessel const& schluessel, bool ignorieren) = 0;
    virtual bool ignoriereKennzahl(FeldSchluessel const& schluessel) const = 0;

    // Takes the new identity (an implementation also moves its field
    // information to the new kind and period); true.
    virtual bool changeSteuerFallId(SteuerFallId const& id);

    // Leaves the target unchanged: neither the identity nor any value is copied.
    virtual SteuerFallFeldWerte& operator=(SteuerFallFeldWerte const& other);

    SteuerFallId const& getSteuerFallId() const { return steuerFallId; }

private:
    SteuerFallId steuerFallId;
};
