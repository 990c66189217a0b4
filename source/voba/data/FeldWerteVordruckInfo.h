// The values of one field in one form instance of one USB: a slot per row
// index (rows from 1), kept in the node. Made, owned and deleted by its USB
// node; it owns its slots.
#pragma once

#include "voba/data/FeldWerteDatenInfo.h"
#include "voba/data/NummernListe.h"

#include <cstdint>

class FeldWerteVordruckInfo {
public:
    FeldWerteVordruckInfo() = default;
    FeldWerteVordruckInfo(FeldWerteVordruckInfo const&) = delete;
    FeldWerteVordruckInfo& operator=(FeldWerteVordruckInfo const&) = delete;

    // The slot of the row (rows from 1; 0 and -1 name none); `anlegen` makes it.
    FeldWerteDatenInfo* getFeldWerteDatenInfo(std::uint32_t zeilenIndex, bool anlegen);
    // Exact, or -1 for row 1. Inline, as every look-up of a value ends here.
    FeldWerteDatenInfo* getFeldWerteDatenInfo(std::uint32_t zeilenIndex) const {
        return slot(zeilenIndex == UINT32_MAX ? 1 : zeilenIndex);
    }

    // The smallest row above `zeilenIndex` whose slot holds a text; 0 when none.
    std::uint32_t nextDaten(std::uint32_t zeilenIndex) const;
    // The slot of that row, which `zeilenIndex` then holds; null when none.
    // Inline, as the walk takes this step for every value.
    FeldWerteDatenInfo const* naechsterWert(std::uint32_t& zeilenIndex) const {
        if (zeilenIndex == UINT32_MAX) return nullptr;
        std::uint32_t zeile = zeilenIndex + 1;
        for (FeldWerteDatenInfo const* info = datenInfos.ab(zeile); info != nullptr; info = datenInfos.ab(++zeile)) {
            if (info->getWert() != nullptr) {
                zeilenIndex = zeile;
                return info;
            }
            if (zeile == UINT32_MAX) break;
        }
        return nullptr;
    }
    // The highest row above `m` whose slot holds a text, else `m`.
    std::uint32_t getMaxZeilenIndex(std::uint32_t m) const;

    // Set by the USB node's searches once a value was found here; never cleared.
    mutable bool hatDatenFlag = false;

private:
    FeldWerteDatenInfo* slot(std::uint32_t zeilenIndex) const {
        return zeilenIndex == 0 ? nullptr : datenInfos.finde(zeilenIndex);
    }

    // Written through the const look-up, which hands out slots to be filled.
    mutable NummernListe<FeldWerteDatenInfo> datenInfos;
};
