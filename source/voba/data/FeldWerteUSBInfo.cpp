#include "voba/data/FeldWerteUSBInfo.h"

#include <algorithm>

namespace {

constexpr std::uint32_t JEDE = 0xFFFFFFFFU;

}  // namespace

FeldWerteDatenInfo* FeldWerteUSBInfo::getFeldWerteDatenInfo(std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
                                                            bool anlegen) {
    if (!anlegen) return std::as_const(*this).getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex);
    if (lfNrVordruck == 0 || lfNrVordruck == JEDE) return nullptr;
    return vordruckInfos.anlegen(lfNrVordruck).getFeldWerteDatenInfo(zeilenIndex, true);
}

FeldWerteDatenInfo* FeldWerteUSBInfo::inJederInstanz(std::uint32_t zeilenIndex) const {
    std::uint32_t bis = 1;
    std::uint32_t vordruck = JEDE;
    for (FeldWerteVordruckInfo const* info = vordruckInfos.bis(vordruck); info != nullptr && vordruck >= 2;
         info = vordruckInfos.bis(--vordruck)) {
        if (hatDaten(*info)) {
            bis = vordruck;
            break;
        }
    }
    vordruck = 1;
    for (FeldWerteVordruckInfo const* info = vordruckInfos.ab(vordruck); info != nullptr && vordruck <= bis;
         info = vordruckInfos.ab(++vordruck)) {
        if (FeldWerteDatenInfo* const slot = info->getFeldWerteDatenInfo(zeilenIndex)) return slot;
    }
    return nullptr;
}

std::pair<std::uint32_t, std::uint32_t> FeldWerteUSBInfo::nextDaten(std::uint32_t lfNrVordruck,
                                                                     std::uint32_t zeilenIndex) const {
    FeldWerteVordruckInfo const* vordruck = lfNrVordruck >= 1 ? vordruckInfos.finde(lfNrVordruck) : nullptr;
    if (naechsterWert(lfNrVordruck, zeilenIndex, vordruck) == nullptr) return {0, 0};
    return {lfNrVordruck, zeilenIndex};
}

bool FeldWerteUSBInfo::hatDaten() const {
    if (!hatDatenFlag) hatDatenFlag = nextDaten(0, 0).first != 0;
    return hatDatenFlag;
}

bool FeldWerteUSBInfo::hatDaten(FeldWerteVordruckInfo const& vordruck) {
    if (!vordruck.hatDatenFlag) vordruck.hatDatenFlag = vordruck.nextDaten(0) > 0;
    return vordruck.hatDatenFlag;
}

std::uint32_t FeldWerteUSBInfo::getMaxLfNrVordruck(std::uint32_t m) const {
    std::uint32_t vordruck = JEDE;
    for (FeldWerteVordruckInfo const* info = vordruckInfos.bis(vordruck); info != nullptr && vordruck > m;
         info = vordruckInfos.bis(--vordruck)) {
        if (hatDaten(*info)) return vordruck;
    }
    return m;
}

std::uint32_t FeldWerteUSBInfo::getMaxZeilenIndex(std::uint32_t lfNrVordruck, std::uint32_t m) const {
    if (lfNrVordruck != 0) {
        FeldWerteVordruckInfo const* const info = vordruckInfos.finde(lfNrVordruck);
        return info == nullptr ? m : std::max(m, info->getMaxZeilenIndex(m));
    }
    vordruckInfos.fuerJeden(
        [&m](std::uint32_t, FeldWerteVordruckInfo const& info) { m = std::max(m, info.getMaxZeilenIndex(m)); });
    return m;
}
