// The slot order and the signatures of the field-value interface, its
// iterators and its listener, and the operations the store base adds, which
// callers and plug-ins built apart from the library call: each operation is
// taken with its exact type.
#include "support/VirtuellerSlot.h"
#include "voba/data/SteuerFallFeldWerteImpl.h"

#include <gtest/gtest.h>

#include <cstdint>

using voba::VobaString;
using voba::test::erwarteSlots;
using voba::test::virtuellerSlot;

namespace {

using Text = VobaString const&;
using U = std::uint32_t;

// Opens the store base's protected operations to the test.
struct OffeneBasis : SteuerFallFeldWerteImpl {
    using SteuerFallFeldWerteImpl::doIgnoriereKennzahl;
    using SteuerFallFeldWerteImpl::doPut;
    using SteuerFallFeldWerteImpl::doSetIgnoriereKennzahl;
};

}  // namespace

TEST(FeldWerteSlots, FieldValueInterfaceKeepsItsOperationsInTheirOrder) {
    using S = SteuerFallFeldWerte;
    erwarteSlots({
        {"put (text)", 2, virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, Text, bool)>(&S::put))},
        {"put (number)", 3,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, VobaNumber const&, bool)>(&S::put))},
        {"getWert", 4, virtuellerSlot(static_cast<Text (S::*)(bool&, Text, U, U) const>(&S::getWert))},
        {"getWert (usb)", 5, virtuellerSlot(static_cast<Text (S::*)(bool&, U, Text, U, U) const>(&S::getWert))},
        {"getNumber", 6,
         virtuellerSlot(static_cast<VobaNumber const& (S::*)(bool&, Text, U, U) const>(&S::getNumber))},
        {"getNumber (usb)", 7,
         virtuellerSlot(static_cast<VobaNumber const& (S::*)(bool&, U, Text, U, U) const>(&S::getNumber))},
        {"isNumberType", 8, virtuellerSlot(static_cast<bool (S::*)(Text) const>(&S::isNumberType))},
        {"existiertFeld", 9, virtuellerSlot(static_cast<bool (S::*)(Text, U, U) const>(&S::existiertFeld))},
        {"existiertFeld (usb)", 10, virtuellerSlot(static_cast<bool (S::*)(U, Text, U, U) const>(&S::existiertFeld))},
        {"existiertFeld (key)", 11,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&) const>(&S::existiertFeld))},
        {"existiertFeld (char)", 12,
         virtuellerSlot(static_cast<bool (S::*)(char const*, U, U) const>(&S::existiertFeld))},
        {"existiertFeld (usb, char)", 13,
         virtuellerSlot(static_cast<bool (S::*)(U, char const*, U, U) const>(&S::existiertFeld))},
        {"existiertVordruck", 14,
         virtuellerSlot(static_cast<bool (S::*)(VordruckId const&, U) const>(&S::existiertVordruck))},
        {"existiertVordruck (usb)", 15,
         virtuellerSlot(static_cast<bool (S::*)(U, VordruckId const&, U) const>(&S::existiertVordruck))},
        {"getAnzahlVordrucke", 16,
         virtuellerSlot(static_cast<U (S::*)(VordruckId const&) const>(&S::getAnzahlVordrucke))},
        {"getAnzahlVordrucke (usb)", 17,
         virtuellerSlot(static_cast<U (S::*)(U, VordruckId const&) const>(&S::getAnzahlVordrucke))},
        {"getMinUSB", 18, virtuellerSlot(static_cast<U (S::*)(Text) const>(&S::getMinUSB))},
        {"getMaxUSB", 19, virtuellerSlot(static_cast<U (S::*)(Text) const>(&S::getMaxUSB))},
        {"getAnzahlUSB (field)", 20, virtuellerSlot(static_cast<U (S::*)(Text) const>(&S::getAnzahlUSB))},
        {"getAnzahlUSB", 21, virtuellerSlot(static_cast<U (S::*)() const>(&S::getAnzahlUSB))},
        {"getMaxLfNrVordruck", 22, virtuellerSlot(static_cast<U (S::*)(Text) const>(&S::getMaxLfNrVordruck))},
        {"getMaxLfNrVordruck (usb)", 23,
         virtuellerSlot(static_cast<U (S::*)(U, Text) const>(&S::getMaxLfNrVordruck))},
        {"getMaxLfNrVordruck (form)", 24,
         virtuellerSlot(static_cast<U (S::*)(VordruckId const&) const>(&S::getMaxLfNrVordruck))},
        {"getMaxZeilenIndex", 25, virtuellerSlot(static_cast<U (S::*)(Text, U) const>(&S::getMaxZeilenIndex))},
        {"getMaxZeilenIndex (usb)", 26,
         virtuellerSlot(static_cast<U (S::*)(U, Text, U) const>(&S::getMaxZeilenIndex))},
        {"toString", 27, virtuellerSlot(static_cast<VobaString (S::*)()>(&S::toString))},
        {"getFeldNamenIterator", 28,
         virtuellerSlot(static_cast<SteuerFallFeldNamenIterator* (S::*)() const>(&S::getFeldNamenIterator))},
        {"getFeldWerteIterator", 29,
         virtuellerSlot(static_cast<SteuerFallFeldWerteIterator* (S::*)() const>(&S::getFeldWerteIterator))},
        {"addFeldWertListener", 30,
         virtuellerSlot(static_cast<bool (S::*)(S::FeldWertListener*, bool)>(&S::addFeldWertListener))},
        {"removeFeldWertListener", 31,
         virtuellerSlot(static_cast<bool (S::*)(S::FeldWertListener*)>(&S::removeFeldWertListener))},
        {"setIgnoriereKennzahl", 32,
         virtuellerSlot(static_cast<void (S::*)(FeldSchluessel const&, bool)>(&S::setIgnoriereKennzahl))},
        {"ignoriereKennzahl", 33,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&) const>(&S::ignoriereKennzahl))},
        {"changeSteuerFallId", 34, virtuellerSlot(static_cast<bool (S::*)(SteuerFallId const&)>(&S::changeSteuerFallId))},
        {"operator=", 35, virtuellerSlot(static_cast<S& (S::*)(S const&)>(&S::operator=))},
    });
}

TEST(FeldWerteSlots, StoreBaseAddsItsFourOperationsAfterTheInterface) {
    using S = OffeneBasis;
    erwarteSlots({
        {"doPut (text)", 36, virtuellerSlot(static_cast<int (S::*)(FeldSchluessel const&, Text, bool)>(&S::doPut))},
        {"doPut (number)", 37,
         virtuellerSlot(static_cast<int (S::*)(FeldSchluessel const&, VobaNumber const&, bool)>(&S::doPut))},
        {"doSetIgnoriereKennzahl", 38,
         virtuellerSlot(static_cast<void (S::*)(FeldSchluessel const&, bool)>(&S::doSetIgnoriereKennzahl))},
        {"doIgnoriereKennzahl", 39,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&) const>(&S::doIgnoriereKennzahl))},
        {"informiereListener (not virtual)", -1,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, Text, Text)>(&S::informiereListener))},
    });
}

TEST(FeldWerteSlots, ListenerAndIteratorsHaveTheirOperationsAfterTheDestructor) {
    using L = SteuerFallFeldWerte::FeldWertListener;
    using N = SteuerFallFeldNamenIterator;
    using W = SteuerFallFeldWerteIterator;
    erwarteSlots({
        {"neuerWert", 2, virtuellerSlot(static_cast<bool (L::*)(FeldSchluessel const&, Text, Text)>(&L::neuerWert))},
        {"next", 2, virtuellerSlot(static_cast<void (SteuerFallFeldObjektIterator::*)()>(&SteuerFallFeldObjektIterator::next))},
        {"isGueltig (not virtual)", -1,
         virtuellerSlot(static_cast<bool (SteuerFallFeldObjektIterator::*)()>(&SteuerFallFeldObjektIterator::isGueltig))},
        {"name: getFeldName", 3, virtuellerSlot(static_cast<VobaString (N::*)() const>(&N::getFeldName))},
        {"value: getFeldName", 3, virtuellerSlot(static_cast<VobaString (W::*)() const>(&W::getFeldName))},
        {"getUSB", 4, virtuellerSlot(static_cast<U (W::*)() const>(&W::getUSB))},
        {"getLfNrVordruck", 5, virtuellerSlot(static_cast<U (W::*)() const>(&W::getLfNrVordruck))},
        {"getZeilenIndex", 6, virtuellerSlot(static_cast<U (W::*)() const>(&W::getZeilenIndex))},
        {"getFeldSchluessel", 7, virtuellerSlot(static_cast<FeldSchluessel (W::*)() const>(&W::getFeldSchluessel))},
        {"getWert", 8, virtuellerSlot(static_cast<VobaString (W::*)() const>(&W::getWert))},
        {"isNeuerFeldName", 9, virtuellerSlot(static_cast<bool (W::*)() const>(&W::isNeuerFeldName))},
        {"isNeuerVordruck", 10, virtuellerSlot(static_cast<bool (W::*)() const>(&W::isNeuerVordruck))},
        {"isNeuerUSB", 11, virtuellerSlot(static_cast<bool (W::*)() const>(&W::isNeuerUSB))},
        {"ignoriereKennzahl", 12, virtuellerSlot(static_cast<bool (W::*)() const>(&W::ignoriereKennzahl))},
    });
}
