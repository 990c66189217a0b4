// The aggregations of FeldAggregation.h as single calls for check rules:
// each makes its aggregation, walks the instances that the list names in the
// store and returns what it found. Numbers are unsigned 32-bit; 0xFFFFFFFF
// (-1) as a form running number or row index walks all of them (see
// FeldAggregation.h), as does USB::ALLE for USB numbers.
//
//     FeldSchluesselListe liste;
//     liste.parseFeldSchluesselListe("0200201");
//     VobaNumber const brutto = summe(fall, liste, USB(USB::ALLE), 1, 1);   // over all USB numbers
//     bool const genug = checkFeldAnzahl(fall, liste, 0, 0, 1, 3);          // 1 to 3 instances
#pragma once

#include "voba/chk/FeldSchluesselListe.h"
#include "voba/chk/USB.h"
#include "voba/common/VobaNumber.h"

#include <cstdint>

class SteuerFallFeldWerte;

// Sum, smallest and largest number; 0 when no number is found.
VobaNumber summe(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                 std::uint32_t lfdNrVordruck, std::uint32_t mzi);
VobaNumber minimum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                   std::uint32_t lfdNrVordruck, std::uint32_t mzi);
VobaNumber maximum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                   std::uint32_t lfdNrVordruck, std::uint32_t mzi);
// On USB number 0; a form running number or row index of 0 walks all of them.
VobaNumber summe(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, std::uint32_t lfdNrVordruck,
                 std::uint32_t mzi);
VobaNumber minimum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, std::uint32_t lfdNrVordruck,
                   std::uint32_t mzi);
VobaNumber maximum(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, std::uint32_t lfdNrVordruck,
                   std::uint32_t mzi);

// Over all instances: the smallest USB number other than 0 and the largest
// USB number that hold a value; 0 when there is none.
std::uint32_t getMinUSB(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste);
std::uint32_t getMaxUSB(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste);
// The largest form running number holding a value, in row `mzi` at the USB
// number, or over all instances.
std::uint32_t getMaxLfNrVordruck(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                                 std::uint32_t mzi);
std::uint32_t getMaxLfNrVordruck(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste);
// The largest row index holding a value in the form instance, at the USB
// number or at all of them.
std::uint32_t getMaxIndex(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                          std::uint32_t lfdNrVordruck);
std::uint32_t getMaxIndex(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste,
                          std::uint32_t lfdNrVordruck);

// The number of instances that exist.
std::uint32_t getAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi);
// Without USB numbers, where 0 (not -1) walks all form running numbers or
// rows and -1 is asked as a number.
std::uint32_t getAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste,
                        std::uint32_t lfdNrVordruck, std::uint32_t mzi);
// The number of keys in the list; the store is not read.
std::uint32_t getAlle(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste,
                      std::uint32_t lfdNrVordruck, std::uint32_t mzi);
// The number of distinct USB numbers, 0 included, that hold a value.
std::uint32_t getAnzahlUSB(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste);

// Whether the number of existing instances lies within the bounds, both
// included; a negative bound is no bound, except that a lower bound of
// ALLE_FELDER asks (with USB number) that every walked instance exists, or
// (without) that there are at least as many instances as keys.
inline constexpr std::int32_t ALLE_FELDER = -9;
bool checkFeldAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste, USB const& usb,
                     std::uint32_t lfdNrVordruck, std::uint32_t mzi, std::int32_t untergrenze,
                     std::int32_t obergrenze);
bool checkFeldAnzahl(SteuerFallFeldWerte const& werte, FeldSchluesselListe const& liste,
                     std::uint32_t lfdNrVordruck, std::uint32_t mzi, std::int32_t untergrenze,
                     std::int32_t obergrenze);
