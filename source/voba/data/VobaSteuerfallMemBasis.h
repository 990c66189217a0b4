// What the declaration and the registration-type case share: the embedded
// in-memory field value store, to which the field-value operations go (a
// form without USB number asks the store with USB 0), and the header fields
// that both keep as members. The concrete case adds its puts, its reads of
// single values, its change of identity and what else sets it apart.
//
// The case owns the store (and through it the store's iterators and field
// information) and the copies of its two timestamps.
#pragma once

#include "voba/common/VobaString.h"
#include "voba/data/SteuerFallFeldWerteMem.h"
#include "voba/data/SteuerFallId.h"
#include "voba/data/VobaSteuerFallBase.h"
#include "voba/data/VobaSteuerFallFactory.h"
#include "vobautil/VobaDate.h"

#include <cstdint>
#include <memory>

namespace voba::data::impl {

template <class Schnittstelle>
class VobaSteuerfallMemBasis : public Schnittstelle {
public:
    using SteuerFallFeldWerte::existiertFeld;

    VobaNumber const& getNumber(bool& gefunden, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                                std::uint32_t zeilenIndex) const override {
        return feldWerte.getNumber(gefunden, 0, feldkennung, lfNrVordruck, zeilenIndex);
    }
    VobaNumber const& getNumber(bool& gefunden, std::uint32_t usb, voba::VobaString const& feldkennung,
                                std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const override {
        return feldWerte.getNumber(gefunden, usb, feldkennung, lfNrVordruck, zeilenIndex);
    }
    bool isNumberType(voba::VobaString const& feldkennung) const override { return feldWerte.isNumberType(feldkennung); }
    bool existiertFeld(voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                       std::uint32_t zeilenIndex) const override {
        return feldWerte.existiertFeld(0, feldkennung, lfNrVordruck, zeilenIndex);
    }
    bool existiertFeld(std::uint32_t usb, voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck,
                       std::uint32_t zeilenIndex) const override {
        return feldWerte.existiertFeld(usb, feldkennung, lfNrVordruck, zeilenIndex);
    }
    bool existiertVordruck(VordruckId const& vordruck, std::uint32_t lfNrVordruck) const override {
        return feldWerte.existiertVordruck(0, vordruck, lfNrVordruck);
    }
    bool existiertVordruck(std::uint32_t usb, VordruckId const& vordruck, std::uint32_t lfNrVordruck) const override {
        return feldWerte.existiertVordruck(usb, vordruck, lfNrVordruck);
    }
    std::uint32_t getAnzahlVordrucke(VordruckId const& vordruck) const override {
        return feldWerte.getAnzahlVordrucke(vordruck);
    }
    std::uint32_t getAnzahlVordrucke(std::uint32_t usb, VordruckId const& vordruck) const override {
        return feldWerte.getAnzahlVordrucke(usb, vordruck);
    }
    std::uint32_t getMinUSB(voba::VobaString const& feldkennung) const override {
        return feldWerte.getMinUSB(feldkennung);
    }
    std::uint32_t getMaxUSB(voba::VobaString const& feldkennung) const override {
        return feldWerte.getMaxUSB(feldkennung);
    }
    std::uint32_t getAnzahlUSB(voba::VobaString const& feldkennung) const override {
        return feldWerte.getAnzahlUSB(feldkennung);
    }
    std::uint32_t getAnzahlUSB() const override { return feldWerte.getAnzahlUSB(); }
    std::uint32_t getMaxLfNrVordruck(voba::VobaString const& feldkennung) const override {
        return feldWerte.getMaxLfNrVordruck(0, feldkennung);
    }
    std::uint32_t getMaxLfNrVordruck(std::uint32_t usb, voba::VobaString const& feldkennung) const override {
        return feldWerte.getMaxLfNrVordruck(usb, feldkennung);
    }
    std::uint32_t getMaxLfNrVordruck(VordruckId const& vordruck) const override {
        return feldWerte.getMaxLfNrVordruck(vordruck);
    }
    std::uint32_t getMaxZeilenIndex(voba::VobaString const& feldkennung, std::uint32_t lfNrVordruck) const override {
        return feldWerte.getMaxZeilenIndex(0, feldkennung, lfNrVordruck);
    }
    std::uint32_t getMaxZeilenIndex(std::uint32_t usb, voba::VobaString const& feldkennung,
                                    std::uint32_t lfNrVordruck) const override {
        return feldWerte.getMaxZeilenIndex(usb, feldkennung, lfNrVordruck);
    }
    // The store keeps and deletes the iterators.
    SteuerFallFeldNamenIterator* getFeldNamenIterator() const override { return feldWerte.getFeldNamenIterator(); }
    SteuerFallFeldWerteIterator* getFeldWerteIterator() const override { return feldWerte.getFeldWerteIterator(); }
    // Listeners registered on the case are the store's listeners.
    bool addFeldWertListener(SteuerFallFeldWerte::FeldWertListener* listener, bool eigentum) override {
        return feldWerte.addFeldWertListener(listener, eigentum);
    }
    bool removeFeldWertListener(SteuerFallFeldWerte::FeldWertListener* listener) override {
        return feldWerte.removeFeldWertListener(listener);
    }
    void setIgnoriereKennzahl(FeldSchluessel const& schluessel, bool ignorieren) override {
        feldWerte.setIgnoriereKennzahl(schluessel, ignorieren);
    }
    bool ignoriereKennzahl(FeldSchluessel const& schluessel) const override {
        return feldWerte.ignoriereKennzahl(schluessel);
    }

    void setFlag(SteuerfallFlags flag) override { flags |= flag; }
    std::int32_t getFlags() const override { return flags; }
    bool istSigniert() const override { return (flags & SIGNIERT) != 0; }
    bool hatBelege() const override { return (flags & HAT_BELEGE) != 0; }
    bool istBescheidEmpfaenger() const override { return (flags & BESCHEID_EMPFAENGER) != 0; }
    voba::VobaString getTransferTicket() const override { return transferTicket; }
    voba::VobaString getVorgang() const override { return vorgang; }
    std::int32_t getLaufnummer() const override { return laufnummer; }
    VobaDate getErstellungsZeitpunkt() const override { return kopie(erstellungsZeitpunkt); }
    VobaDate getUebermittlungsZeitpunkt() const override { return kopie(uebermittlungsZeitpunkt); }
    voba::VobaString getTestmerker() const override { return testmerker; }
    voba::VobaString getHersteller() const override { return hersteller; }
    voba::VobaString getCopyright() const override { return copyright; }
    Unterfallart getUnterfallArt() const override { return this->getSteuerFallId().unterfallart; }
    voba::VobaString getVersionExtern() const override { return versionExtern; }
    std::int32_t getFinanzamt() const override { return finanzamt; }
    void setTransferTicket(voba::VobaString const& text) override { transferTicket = text; }
    void setVorgang(voba::VobaString const& text) override { vorgang = text; }
    void setLaufnummer(std::int32_t const& nummer) override { laufnummer = nummer; }
    void setErstellungsZeitpunkt(VobaDate const& zeitpunkt) override {
        erstellungsZeitpunkt = std::make_unique<VobaDate>(zeitpunkt);
    }
    void setUebermittlungsZeitpunkt(VobaDate const& zeitpunkt) override {
        uebermittlungsZeitpunkt = std::make_unique<VobaDate>(zeitpunkt);
    }
    void setTestmerker(voba::VobaString const& text) override { testmerker = text; }
    void setHersteller(voba::VobaString const& text) override { hersteller = text; }
    void setCopyright(voba::VobaString const& text) override { copyright = text; }
    void setVersionExtern(voba::VobaString const& text) override { versionExtern = text; }
    void setVersionVoba(voba::VobaString const&) override {}
    void setFinanzamt(std::int32_t const& nummer) override { finanzamt = nummer; }

protected:
    VobaSteuerfallMemBasis(SteuerFallId const& id, VobaSteuerfallType steuerfallType)
        : Schnittstelle(id, steuerfallType), feldWerte(id) {}

    // Deletes the creation time, then the transmission time, then takes the
    // case out of the factory, unless the factory is gone already.
    void abbauen() {
        erstellungsZeitpunkt.reset();
        uebermittlungsZeitpunkt.reset();
        if (VobaSteuerFallFactory* const factory = VobaSteuerFallFactory::getVorhandeneFactory(); factory != nullptr) {
            factory->detachSteuerFall(this);
        }
    }

    // A new copy of the time placed in `ziel`, which the caller deletes;
    // false, with `ziel` untouched, when the case holds none or `ziel` is null.
    static bool kopiereNach(std::unique_ptr<VobaDate> const& zeitpunkt, VobaDate** ziel) {
        if (zeitpunkt == nullptr || ziel == nullptr) return false;
        *ziel = new VobaDate(*zeitpunkt);
        return true;
    }

    std::unique_ptr<VobaDate> const& getErstellung() const { return erstellungsZeitpunkt; }
    std::unique_ptr<VobaDate> const& getUebermittlung() const { return uebermittlungsZeitpunkt; }

    SteuerFallFeldWerteMem feldWerte;

private:
    static VobaDate kopie(std::unique_ptr<VobaDate> const& zeitpunkt) {
        return zeitpunkt != nullptr ? *zeitpunkt : VobaDate();
    }

    std::int32_t flags = 0;
    voba::VobaString transferTicket;
    voba::VobaString vorgang;
    voba::VobaString testmerker;
    voba::VobaString versionExtern;
    voba::VobaString copyright;
    voba::VobaString hersteller;
    std::int32_t laufnummer = 0;
    std::int32_t finanzamt = 0;
    std::unique_ptr<VobaDate> erstellungsZeitpunkt;
    std::unique_ptr<VobaDate> uebermittlungsZeitpunkt;
};

}  // namespace voba::data::impl
