// The key of one field value of a tax case: the field id and the three
// running numbers that say which instance of the field is meant. Every put and
// get of a field value, every finding that names a field, the hash set of keys
// that the formal check uses and the ordered maps of the tax case model rely
// on its text form, equality, order and hash.
//
// The key stores its numbers exactly as given: it turns no 0 into 1 and keeps
// a USB number of 0xFFFFFFFF (-1); equality, order and hash read that USB
// number as 0, the text form writes it as 4294967295. The key owns its field
// id and is copied freely; it checks nothing and writes no log.
#pragma once

#include "voba/common/VobaHash.h"
#include "voba/common/VobaString.h"

#include <charconv>
#include <cstdint>

class FeldSchluessel {
public:
    // The USB number that stands for "no USB" beside 0.
    static constexpr std::uint32_t OHNE_USB = 0xFFFFFFFFU;

    // The empty key (USB 0, empty field id, form and row 0); it lets a key
    // serve as the hash function object of a map.
    FeldSchluessel() : usb(0), mzi(0), lfdNrVordruck(0) {}
    FeldSchluessel(std::uint32_t usb, voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                   std::uint32_t mzi)
        : usb(usb), Feldkennung(feldkennung), mzi(mzi), lfdNrVordruck(lfdNrVordruck) {}
    FeldSchluessel(FeldSchluessel const& other) = default;
    FeldSchluessel& operator=(FeldSchluessel const& other) = default;
    virtual ~FeldSchluessel() = default;

    // Field id, "/", USB number, ".", form running number, ".", row index;
    // the numbers in unsigned decimal, 0xFFFFFFFF as 4294967295.
    voba::VobaString toString() const;

    // Same form running number and row index as stored, the same field id
    // byte for byte, and the same USB number with 0xFFFFFFFF read as 0.
    virtual bool operator==(FeldSchluessel const& other) const;

    // Field id (bytes unsigned, a prefix first), then form running number,
    // then USB number (0xFFFFFFFF read as 0), then row index, all unsigned.
    bool operator<(FeldSchluessel const& other) const {
        int const kennungVergleich = Feldkennung.compare(other.Feldkennung);
        if (kennungVergleich != 0) return kennungVergleich < 0;
        if (lfdNrVordruck != other.lfdNrVordruck) return lfdNrVordruck < other.lfdNrVordruck;
        std::uint32_t const eigeneUsb = normalisierteUsb();
        std::uint32_t const andereUsb = other.normalisierteUsb();
        if (eigeneUsb != andereUsb) return eigeneUsb < andereUsb;
        return mzi < other.mzi;
    }

    // The key is the hash function object of hash maps keyed by field keys:
    // the text hash of the text form with a USB number of 0xFFFFFFFF written
    // as 0, so that equal keys hash alike.
    // The bytes are hashed as they are written, without building the text.
    std::uint32_t operator()(FeldSchluessel const& schluessel) const {
        std::uint32_t h = 0;
        for (char const byte : schluessel.Feldkennung) h = voba::common::hashWeiter(h, byte);
        h = hashWeiter(voba::common::hashWeiter(h, '/'), schluessel.normalisierteUsb());
        h = hashWeiter(voba::common::hashWeiter(h, '.'), schluessel.lfdNrVordruck);
        return hashWeiter(voba::common::hashWeiter(h, '.'), schluessel.mzi);
    }

    // The four parts, read directly by the field value store and the check result.
    std::uint32_t usb;
    voba::VobaString Feldkennung;
    std::uint32_t mzi;
    std::uint32_t lfdNrVordruck;

private:
    std::uint32_t normalisierteUsb() const { return usb == OHNE_USB ? 0 : usb; }
    voba::VobaString text(std::uint32_t usbNummer) const;
    // The hash extended by the decimal digits of `zahl`.
    static std::uint32_t hashWeiter(std::uint32_t h, std::uint32_t zahl) {
        char ziffern[10];
        char const* const ende = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr;
        for (char const* ziffer = ziffern; ziffer != ende; ++ziffer) h = voba::common::hashWeiter(h, *ziffer);
        return h;
    }
};
