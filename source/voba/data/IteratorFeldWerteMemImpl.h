// The value iterator of the in-memory field value store: walks the store's
// map of field nodes and the tree of each node in place, visiting the fields
// in the map's order and each field's values by USB, form running number and
// row index, ascending. It asks the store's current field information for
// the form of each field it enters. The store owns it.
#pragma once

#include "voba/data/SteuerFallFeldWerteIterator.h"
#include "voba/data/SteuerFallFeldWerteMem.h"

#include <cstdint>

class SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl : public SteuerFallFeldWerteIterator {
public:
    // Stands on the first value, or at the end when the store holds none.
    // `datenService` is the store's own pointer, read on each field entered.
    IteratorFeldWerteMemImpl(FeldMap const& felder, voba::service::VobaUfaVzDatenService* const& datenService);

    void next() override;
    voba::VobaString getFeldName() const override;
    std::uint32_t getUSB() const override;
    std::uint32_t getLfNrVordruck() const override;
    std::uint32_t getZeilenIndex() const override;
    FeldSchluessel getFeldSchluessel() const override;
    voba::VobaString getWert() const override;
    bool isNeuerFeldName() const override;
    bool isNeuerVordruck() const override;
    bool isNeuerUSB() const override;
    bool ignoriereKennzahl() const override;

    // The current position to the debug log.
    void logStatus() const;

    // The value the iterator stands on, read in place for a walk that reads
    // every value: its field id and text stay the store's. Only while the
    // iterator stands on a value.
    struct Stelle {
        voba::VobaString const& feldkennung;
        // Null when the value holds no text.
        voba::VobaString const* wert;
        std::uint32_t usb;
        std::uint32_t lfNrVordruck;
        std::uint32_t zeilenIndex;
        bool neuerFeldName;
    };
    Stelle stelle() const {
        return {feld->getFeldKennung(), lauf.slot->getWert(), static_cast<std::uint32_t>(usb), lfNrVordruck,
                zeilenIndex, neuerFeldName};
    }

private:
    bool gueltig() const { return getZustand() == GUELTIG; }
    // Enters the field of the current map entry.
    void betreteFeld();
    void merkePosition();

    log4cxx::Log4cxx* logger;
    FeldMap const& felder;
    voba::service::VobaUfaVzDatenService* const& datenService;
    FeldMap::const_iterator position;
    FeldWerteInfo const* feld = nullptr;
    // The walk inside the current field; its slot is the current value's.
    FeldWerteInfo::Lauf lauf;
    std::int32_t usb = -1;
    std::int32_t vorherigeUsb = -1;
    std::uint32_t vorherigeLfNrVordruck = 0;
    std::uint32_t lfNrVordruck = 0;
    std::uint32_t zeilenIndex = 0;
    bool neuerFeldName = false;
    // The form names of the current field and of the last value remembered,
    // kept in two places so that remembering a name copies no text: both
    // indexes name one place while the field's name is the one remembered.
    voba::VobaString vordruckNamen[2];
    std::uint8_t vordruckName = 0;
    std::uint8_t vorherigerVordruckName = 0;
    // Whether the remembered name is the current field's already.
    bool vordruckNameGemerkt = false;
};
