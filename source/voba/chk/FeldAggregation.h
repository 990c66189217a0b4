// Aggregations that check rules run over the field instances named by a
// field-key list: sums, minimum and maximum of the number values, counts and
// existence of instances, and the extreme USB numbers, form running numbers
// and row indices that hold values.
//
// `aggregiere` walks, for each key of the list in order, the USB numbers,
// form running numbers and row indices that the key names, and calls
// `verarbeiteFeld` once for each instance. A part of the key that is 0 takes
// the walk's argument (a USB number of 0xFFFFFFFF in the key counts as 0);
// a form running number or row index of 0xFFFFFFFF, in the key or as the
// argument, walks 1 up to the highest that the store holds for the field,
// and a USB argument of USB::ALLE walks 0 up to the highest USB number.
// Keys that stand twice are walked twice.
//
// An aggregation is made in its starting state, walks, and is read; a second
// walk goes on from where the first left. It owns neither the store nor the
// list, reports nothing and logs nothing.
#pragma once

#include "voba/chk/FeldSchluesselListe.h"
#include "voba/chk/USB.h"
#include "voba/common/VobaNumber.h"
#include "voba/common/VobaString.h"

#include <cstdint>
#include <set>

class SteuerFallFeldWerte;

class FeldAggregation {
public:
    FeldAggregation() = default;
    FeldAggregation(FeldAggregation const&) = default;
    FeldAggregation& operator=(FeldAggregation const&) = default;
    virtual ~FeldAggregation();

    // Called by the walk for each visited instance.
    virtual void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb,
                                voba::VobaString const& feldkennung, std::uint32_t lfdNrVordruck,
                                std::uint32_t mzi) = 0;
    // True makes the walk skip the key with this field id; false here.
    virtual bool ignoriereFeld(SteuerFallFeldWerte const& werte, voba::VobaString const& feldkennung) const;
    // The walk; the last three arguments stand in for the parts a key leaves at 0.
    virtual void aggregiere(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                            std::uint32_t lfdNrVordruck, std::uint32_t mzi);
};

// Skips fields without a number format and hands each number found on the
// walk to `verarbeiteNummer`.
class FeldWertAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    bool ignoriereFeld(SteuerFallFeldWerte const& werte, voba::VobaString const& feldkennung) const override;
    virtual void verarbeiteNummer(VobaNumber const& nummer) = 0;
};

// The exact sum, 0 at the start; one undefined number makes it undefined.
class SummenKlasse : public FeldWertAggregation {
public:
    void verarbeiteNummer(VobaNumber const& nummer) override;
    VobaNumber const& getSumme() const { return summe; }

private:
    VobaNumber summe;
};

// The smallest number, 0 until one is seen. The first number is taken as
// it is, undefined too; later ones replace it only when strictly smaller.
class MinimumKlasse : public FeldWertAggregation {
public:
    void verarbeiteNummer(VobaNumber const& nummer) override;
    VobaNumber const& getWert() const { return wert; }
    bool hatWert() const { return gesetzt; }

private:
    VobaNumber wert;
    bool gesetzt = false;
};

// The largest number, as MinimumKlasse with strictly larger.
class MaximumKlasse : public FeldWertAggregation {
public:
    void verarbeiteNummer(VobaNumber const& nummer) override;
    VobaNumber const& getWert() const { return wert; }
    bool hatWert() const { return gesetzt; }

private:
    VobaNumber wert;
    bool gesetzt = false;
};

// The aggregations over existence: each asks the store whether the visited
// instance exists.

// The smallest USB number other than 0 that holds an instance; 0 when none.
class USBMinimumAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    std::uint32_t getUSB() const { return usbNummer; }
    bool hatWert() const { return gesetzt; }

private:
    std::uint32_t usbNummer = 0;
    bool gesetzt = false;
};

// The largest USB number that holds an instance; 0 when none.
class USBMaximumAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    std::uint32_t getUSB() const { return usbNummer; }

private:
    std::uint32_t usbNummer = 0;
};

// The largest form running number that holds an instance; 0 when none.
class LfNrVordruckMaximumAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    std::uint32_t getLfNrVordruck() const { return lfNrVordruck; }

private:
    std::uint32_t lfNrVordruck = 0;
};

// The largest row index that holds an instance; 0 when none.
class MZIMaximumAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    std::uint32_t getMZI() const { return zeilenIndex; }

private:
    std::uint32_t zeilenIndex = 0;
};

// The number of visited instances that exist.
class FeldAnzahlAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    std::uint32_t getAnzahl() const { return anzahl; }

private:
    std::uint32_t anzahl = 0;
};

// Whether every visited instance exists; true when none was visited.
class AlleFelderAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    bool sindAlleVorhanden() const { return alleVorhanden; }

private:
    bool alleVorhanden = true;
};

// The distinct USB numbers, 0 included, at which visited instances exist.
class USBAnzahlAggregation : public FeldAggregation {
public:
    void verarbeiteFeld(SteuerFallFeldWerte const& werte, std::uint32_t usb, voba::VobaString const& feldkennung,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi) override;
    std::uint32_t getAnzahl() const { return static_cast<std::uint32_t>(usbNummern.size()); }

private:
    std::set<std::uint32_t> usbNummern;
};
