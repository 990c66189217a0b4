#include "voba/data/FeldWerteVordruckInfo.h"

FeldWerteDatenInfo* FeldWerteVordruckInfo::getFeldWerteDatenInfo(std::uint32_t zeilenIndex, bool anlegen) {
    if (!anlegen) return slot(zeilenIndex);
    if (zeilenIndex == 0) return nullptr;
    if (datenInfos.size() < zeilenIndex) {
        std::size_t groesse = datenInfos.size();
        while (groesse <= zeilenIndex) groesse = 2 * groesse + 1;
        datenInfos.resize(groesse);
    }
    std::unique_ptr<FeldWerteDatenInfo>& eintrag = datenInfos[zeilenIndex - 1];
    if (!eintrag) eintrag = std::make_unique<FeldWerteDatenInfo>();
    return eintrag.get();
}

FeldWerteDatenInfo* FeldWerteVordruckInfo::getFeldWerteDatenInfo(std::uint32_t zeilenIndex) const {
    if (zeilenIndex == 0xFFFFFFFFU) return datenInfos.empty() ? nullptr : datenInfos.front().get();
    return slot(zeilenIndex);
}

FeldWerteDatenInfo* FeldWerteVordruckInfo::slot(std::uint32_t zeilenIndex) const {
    if (zeilenIndex == 0 || zeilenIndex > datenInfos.size()) return nullptr;
    return datenInfos[zeilenIndex - 1].get();
}

std::uint32_t FeldWerteVordruckInfo::nextDaten(std::uint32_t zeilenIndex) const {
    for (std::size_t i = zeilenIndex; i < datenInfos.size(); ++i) {
        if (datenInfos[i] && datenInfos[i]->getWert() != nullptr) return static_cast<std::uint32_t>(i + 1);
    }
    return 0;
}

std::uint32_t FeldWerteVordruckInfo::getMaxZeilenIndex(std::uint32_t m) const {
    for (std::size_t zeile = datenInfos.size(); zeile > m; --zeile) {
        FeldWerteDatenInfo const* const info = datenInfos[zeile - 1].get();
        if (info != nullptr && info->getWert() != nullptr) return static_cast<std::uint32_t>(zeile);
    }
    return m;
}
