#include "voba/data/FeldWerteVordruckInfo.h"

namespace {

constexpr std::uint32_t JEDE = 0xFFFFFFFFU;

}  // namespace

FeldWerteDatenInfo* FeldWerteVordruckInfo::getFeldWerteDatenInfo(std::uint32_t zeilenIndex, bool anlegen) {
    if (!anlegen) return slot(zeilenIndex);
    if (zeilenIndex == 0 || zeilenIndex == JEDE) return nullptr;
    return &datenInfos.anlegen(zeilenIndex);
}

std::uint32_t FeldWerteVordruckInfo::nextDaten(std::uint32_t zeilenIndex) const {
    return naechsterWert(zeilenIndex) != nullptr ? zeilenIndex : 0;
}

std::uint32_t FeldWerteVordruckInfo::getMaxZeilenIndex(std::uint32_t m) const {
    std::uint32_t zeile = JEDE;
    for (FeldWerteDatenInfo const* info = datenInfos.bis(zeile); info != nullptr && zeile > m;
         info = datenInfos.bis(--zeile)) {
        if (info->getWert() != nullptr) return zeile;
    }
    return m;
}
