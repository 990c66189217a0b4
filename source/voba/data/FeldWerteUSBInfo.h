// The values of one field at one USB number: a form node per form running
// number (instances from 1), kept in the node. Made, owned and deleted by the
// field node; it owns its form nodes.
#pragma once

#include "voba/data/FeldWerteVordruckInfo.h"
#include "voba/data/NummernListe.h"

#include <cstdint>
#include <utility>

class FeldWerteUSBInfo {
public:
    FeldWerteUSBInfo() = default;
    FeldWerteUSBInfo(FeldWerteUSBInfo const&) = delete;
    FeldWerteUSBInfo& operator=(FeldWerteUSBInfo const&) = delete;

    // The slot of the instance and row (both from 1); `anlegen` makes the
    // nodes on the way.
    FeldWerteDatenInfo* getFeldWerteDatenInfo(std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex, bool anlegen);
    // Exact, or with -1 as any instance and -1 as row 1. The exact look-up
    // is inline, as the store's questions by key take it.
    FeldWerteDatenInfo* getFeldWerteDatenInfo(std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
        if (lfNrVordruck == 0 || vordruckInfos.empty()) return nullptr;
        if (lfNrVordruck == UINT32_MAX) return inJederInstanz(zeilenIndex);
        FeldWerteVordruckInfo const* const info = vordruckInfos.finde(lfNrVordruck);
        return info == nullptr ? nullptr : info->getFeldWerteDatenInfo(zeilenIndex);
    }

    // The next (instance, row) holding a text after the given one, in that
    // order; (0, 0) when none. Instance 0 starts at the first.
    std::pair<std::uint32_t, std::uint32_t> nextDaten(std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const;
    // The same step for a walk that stands on form node `vordruck` (null:
    // none, or the instance has no node): the slot of the next value, null
    // when none; instance, row and form node then name its place.
    FeldWerteDatenInfo const* naechsterWert(std::uint32_t& lfNrVordruck, std::uint32_t& zeilenIndex,
                                            FeldWerteVordruckInfo const*& vordruck) const {
        if (vordruck != nullptr) {
            if (FeldWerteDatenInfo const* const slot = vordruck->naechsterWert(zeilenIndex)) return slot;
        }
        if (lfNrVordruck == UINT32_MAX) return nullptr;
        std::uint32_t nummer = lfNrVordruck + 1;
        for (FeldWerteVordruckInfo const* info = vordruckInfos.ab(nummer); info != nullptr;
             info = vordruckInfos.ab(++nummer)) {
            std::uint32_t zeile = 0;
            if (FeldWerteDatenInfo const* const slot = info->naechsterWert(zeile)) {
                lfNrVordruck = nummer;
                zeilenIndex = zeile;
                vordruck = info;
                return slot;
            }
            if (nummer == UINT32_MAX) break;
        }
        return nullptr;
    }
    // The form node of the instance, or null.
    FeldWerteVordruckInfo const* getVordruck(std::uint32_t lfNrVordruck) const {
        return vordruckInfos.finde(lfNrVordruck);
    }
    // Whether some slot below holds a text; remembered once true.
    bool hatDaten() const;
    // The highest instance above `m` that holds a text, else `m`.
    std::uint32_t getMaxLfNrVordruck(std::uint32_t m) const;
    // The larger of `m` and the highest row holding a text in the instance,
    // or in every instance when `lfNrVordruck` is 0.
    std::uint32_t getMaxZeilenIndex(std::uint32_t lfNrVordruck, std::uint32_t m) const;

private:
    // The slot of the row in the first instance up to the highest from 2 on
    // that holds a text, or in instance 1.
    FeldWerteDatenInfo* inJederInstanz(std::uint32_t zeilenIndex) const;
    // Whether the form node holds a text, remembered in its flag.
    static bool hatDaten(FeldWerteVordruckInfo const& vordruck);

    NummernListe<FeldWerteVordruckInfo> vordruckInfos;
    mutable bool hatDatenFlag = false;
};
