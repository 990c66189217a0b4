// An iterator over every stored value of a field value store: the fields in
// the store's order, within a field by USB number, form running number and
// row index, ascending. It tells whether the current value starts a new
// field, a new form instance or a new USB compared with the value before.
// The store owns it.
//
//     for (auto* it = werte.getFeldWerteIterator(); it->isGueltig(); it->next()) { ... it->getWert() ... }
#pragma once

#include "voba/common/FeldSchluessel.h"
#include "voba/common/VobaString.h"
#include "voba/data/SteuerFallFeldObjektIterator.h"

#include <cstdint>

class SteuerFallFeldWerteIterator : public SteuerFallFeldObjektIterator {
public:
    // The parts of the current value; when not positioned the empty text,
    // 0, and the key with field id "???".
    virtual voba::VobaString getFeldName() const = 0;
    virtual std::uint32_t getUSB() const = 0;
    virtual std::uint32_t getLfNrVordruck() const = 0;
    virtual std::uint32_t getZeilenIndex() const = 0;
    virtual FeldSchluessel getFeldSchluessel() const = 0;
    // The text stored at the current position now.
    virtual voba::VobaString getWert() const = 0;
    virtual bool isNeuerFeldName() const = 0;
    virtual bool isNeuerVordruck() const = 0;
    virtual bool isNeuerUSB() const = 0;
    virtual bool ignoriereKennzahl() const = 0;
};
