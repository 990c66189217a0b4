#include "voba/data/FeldWerteUSBInfo.h"

#include <algorithm>

namespace {

constexpr std::uint32_t JEDE = 0xFFFFFFFFU;

}  // namespace

FeldWerteDatenInfo* FeldWerteUSBInfo::getFeldWerteDatenInfo(std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
                                                            bool anlegen) {
    if (!anlegen) return std::as_const(*this).getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex);
    if (lfNrVordruck == 0 || lfNrVordruck == JEDE) return nullptr;
    if (vordruckInfos.size() < lfNrVordruck) vordruckInfos.resize(std::size_t{lfNrVordruck} + 1);
    std::unique_ptr<FeldWerteVordruckInfo>& eintrag = vordruckInfos[lfNrVordruck - 1];
    if (!eintrag) eintrag = std::make_unique<FeldWerteVordruckInfo>();
    return eintrag->getFeldWerteDatenInfo(zeilenIndex, true);
}

FeldWerteDatenInfo* FeldWerteUSBInfo::getFeldWerteDatenInfo(std::uint32_t lfNrVordruck,
                                                            std::uint32_t zeilenIndex) const {
    if (lfNrVordruck == 0 || vordruckInfos.empty()) return nullptr;
    std::uint32_t von = lfNrVordruck;
    std::uint32_t bis = lfNrVordruck;
    if (lfNrVordruck == JEDE) {
        von = 1;
        bis = 1;
        for (std::size_t vordruck = vordruckInfos.size(); vordruck >= 2; --vordruck) {
            if (vordruckInfos[vordruck - 1] && hatDaten(*vordruckInfos[vordruck - 1])) {
                bis = static_cast<std::uint32_t>(vordruck);
                break;
            }
        }
    }
    if (bis > vordruckInfos.size()) return nullptr;
    for (std::uint32_t vordruck = von; vordruck <= bis; ++vordruck) {
        FeldWerteVordruckInfo const* const info = vordruckInfos[vordruck - 1].get();
        if (info == nullptr) continue;
        if (FeldWerteDatenInfo* const slot = info->getFeldWerteDatenInfo(zeilenIndex)) return slot;
    }
    return nullptr;
}

std::pair<std::uint32_t, std::uint32_t> FeldWerteUSBInfo::nextDaten(std::uint32_t lfNrVordruck,
                                                                     std::uint32_t zeilenIndex) const {
    if (vordruckInfos.empty()) return {0, 0};
    std::size_t vordruck = lfNrVordruck;
    if (lfNrVordruck >= 1 && lfNrVordruck <= vordruckInfos.size() && vordruckInfos[lfNrVordruck - 1]) {
        std::uint32_t const zeile = vordruckInfos[lfNrVordruck - 1]->nextDaten(zeilenIndex);
        if (zeile > 0) return {lfNrVordruck, zeile};
    }
    for (; vordruck < vordruckInfos.size(); ++vordruck) {
        if (!vordruckInfos[vordruck]) continue;
        std::uint32_t const zeile = vordruckInfos[vordruck]->nextDaten(0);
        if (zeile > 0) return {static_cast<std::uint32_t>(vordruck + 1), zeile};
    }
    return {0, 0};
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
    for (std::size_t vordruck = vordruckInfos.size(); vordruck > m; --vordruck) {
        if (vordruckInfos[vordruck - 1] && hatDaten(*vordruckInfos[vordruck - 1])) {
            return static_cast<std::uint32_t>(vordruck);
        }
    }
    return m;
}

std::uint32_t FeldWerteUSBInfo::getMaxZeilenIndex(std::uint32_t lfNrVordruck, std::uint32_t m) const {
    if (vordruckInfos.empty() || vordruckInfos.size() < lfNrVordruck) return m;
    std::size_t const von = lfNrVordruck == 0 ? 1 : lfNrVordruck;
    std::size_t const bis = lfNrVordruck == 0 ? vordruckInfos.size() : lfNrVordruck;
    for (std::size_t vordruck = von; vordruck <= bis; ++vordruck) {
        if (vordruckInfos[vordruck - 1]) m = std::max(m, vordruckInfos[vordruck - 1]->getMaxZeilenIndex(m));
    }
    return m;
}
