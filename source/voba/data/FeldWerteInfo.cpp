#include "voba/data/FeldWerteInfo.h"

#include "voba/common/Formular.h"
#include "voba/service/VobaUfaVzDatenService.h"

#include <type_traits>
#include <utility>

namespace {

constexpr std::uint32_t JEDE = 0xFFFFFFFFU;

}  // namespace

FeldWerteInfo::FeldWerteInfo(voba::service::VobaUfaVzDatenService* datenService, voba::VobaString const& feldKennung,
                             Veranlagungszeitraum const& vz)
    : datenService(datenService), feldKennung(feldKennung), veranlagungszeitraum(vz), format(' ') {
    if (datenService == nullptr) return;
    datenService->getFormat(feldKennung, format);
    frageFormular(*datenService);
}

void FeldWerteInfo::changeDatenService(voba::service::VobaUfaVzDatenService* service) {
    datenService = service;
    if (service == nullptr) return;
    if (!service->getFormat(feldKennung, format)) format = FeldFormat(' ');
    frageFormular(*service);
}

void FeldWerteInfo::frageFormular(voba::service::VobaUfaVzDatenService& service) {
    voba::common::Formular formular;
    if (service.getFormularZuFeldkennung(feldKennung, formular)) usbFeld = formular.getMaxUSB() != 0;
}

template <class Wert>
int FeldWerteInfo::setzen(Wert const& wert, std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
                          bool ueberschreiben) {
    FeldWerteDatenInfo* const slot = getFeldWerteDatenInfo(usb, lfNrVordruck, zeilenIndex, true);
    if (slot == nullptr) return FeldWerteDatenInfo::ABGEWIESEN;
    if (slot->getWert() != nullptr && !ueberschreiben) return FeldWerteDatenInfo::ABGEWIESEN;
    if constexpr (std::is_same_v<Wert, VobaNumber>) {
        return slot->set(wert, format);
    } else {
        return slot->set(wert, format, false);
    }
}

int FeldWerteInfo::setWert(voba::VobaString const& text, std::uint32_t usb, std::uint32_t lfNrVordruck,
                           std::uint32_t zeilenIndex, bool ueberschreiben) {
    return setzen(text, usb, lfNrVordruck, zeilenIndex, ueberschreiben);
}

int FeldWerteInfo::setWert(VobaNumber const& zahl, std::uint32_t usb, std::uint32_t lfNrVordruck,
                           std::uint32_t zeilenIndex, bool ueberschreiben) {
    if (format.getFormatTyp() != FeldFormat::ZAHL) return FeldWerteDatenInfo::ABGEWIESEN;
    return setzen(zahl, usb, lfNrVordruck, zeilenIndex, ueberschreiben);
}

FeldWerteDatenInfo* FeldWerteInfo::getFeldWerteDatenInfo(std::uint32_t usb, std::uint32_t lfNrVordruck,
                                                         std::uint32_t zeilenIndex, bool anlegen) {
    if (!anlegen) {
        if (!hatUsbKnoten(usb)) return nullptr;
        return std::as_const(*usbInfos[usb]).getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex);
    }
    if (usb == JEDE) return nullptr;
    if (usbInfos.size() <= usb) {
        std::size_t groesse = usbInfos.size();
        while (groesse <= usb) groesse = 2 * groesse + 1;
        usbInfos.resize(groesse);
    }
    std::unique_ptr<FeldWerteUSBInfo>& eintrag = usbInfos[usb];
    if (!eintrag) eintrag = std::make_unique<FeldWerteUSBInfo>();
    return eintrag->getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex, true);
}

FeldWerteDatenInfo* FeldWerteInfo::getFeldWerteDatenInfo(std::uint32_t usb, std::uint32_t lfNrVordruck,
                                                         std::uint32_t zeilenIndex) const {
    if (usbInfos.empty()) return nullptr;
    std::size_t von = usb;
    std::size_t bis = usb;
    if (usb == JEDE) {
        von = 1;
        bis = 0;
        for (std::size_t u = usbInfos.size(); u-- > 0;) {
            if (usbHatDaten(u)) {
                bis = u;
                break;
            }
        }
    } else if (usb >= usbInfos.size()) {
        return nullptr;
    }
    for (std::size_t u = von; u <= bis; ++u) {
        if (!usbInfos[u]) continue;
        if (FeldWerteDatenInfo* const slot = std::as_const(*usbInfos[u]).getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex)) {
            return slot;
        }
    }
    return nullptr;
}

voba::VobaString const* FeldWerteInfo::getWert(std::uint32_t usb, std::uint32_t lfNrVordruck,
                                               std::uint32_t zeilenIndex) const {
    FeldWerteDatenInfo const* const slot = getFeldWerteDatenInfo(usb, lfNrVordruck, zeilenIndex);
    return slot == nullptr ? nullptr : slot->getWert();
}

VobaNumber const* FeldWerteInfo::getNumber(std::uint32_t usb, std::uint32_t lfNrVordruck,
                                           std::uint32_t zeilenIndex) const {
    if (format.getFormatTyp() != FeldFormat::ZAHL) return nullptr;
    FeldWerteDatenInfo const* const slot = getFeldWerteDatenInfo(usb, lfNrVordruck, zeilenIndex);
    return slot == nullptr ? nullptr : slot->getNumber();
}

bool FeldWerteInfo::existiertFeld(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    if (usbInfos.empty()) return false;
    if (lfNrVordruck == 0) lfNrVordruck = JEDE;
    if (zeilenIndex == 0) zeilenIndex = JEDE;
    if (usb == 0 && usbFeld) usb = JEDE;
    return getFeldWerteDatenInfo(usb, lfNrVordruck, zeilenIndex) != nullptr;
}

bool FeldWerteInfo::ignoriereKennzahl(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    FeldWerteDatenInfo const* const slot = getFeldWerteDatenInfo(usb, lfNrVordruck, zeilenIndex);
    return slot != nullptr && slot->ignoriereKennzahlFlag;
}

void FeldWerteInfo::ignoriereKennzahl(std::uint32_t usb, std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex,
                                      bool ignorieren) {
    if (FeldWerteDatenInfo* const slot = getFeldWerteDatenInfo(usb, lfNrVordruck, zeilenIndex)) {
        slot->ignoriereKennzahl(ignorieren);
    }
}

std::uint32_t FeldWerteInfo::getMinUSB() const {
    for (std::size_t u = 0; u < usbInfos.size(); ++u) {
        if (usbHatDaten(u)) return static_cast<std::uint32_t>(u);
    }
    return 0;
}

std::uint32_t FeldWerteInfo::getMaxUSB() const {
    for (std::size_t u = usbInfos.size(); u-- > 0;) {
        if (usbHatDaten(u)) return static_cast<std::uint32_t>(u);
    }
    return 0;
}

std::uint32_t FeldWerteInfo::getAnzahlUSB() const {
    std::uint32_t anzahl = 0;
    for (std::size_t u = 0; u < usbInfos.size(); ++u) {
        if (usbHatDaten(u)) ++anzahl;
    }
    return anzahl;
}

std::uint32_t FeldWerteInfo::getMaxLfNrVordruck(std::uint32_t usb) const {
    if (usb >= usbInfos.size()) return 0;
    bool const alle = usb == 0 && usbFeld;
    std::size_t const bis = alle ? usbInfos.size() - 1 : usb;
    std::uint32_t m = 0;
    for (std::size_t u = usb; u <= bis; ++u) {
        if (usbInfos[u]) m = usbInfos[u]->getMaxLfNrVordruck(m);
    }
    return m;
}

std::uint32_t FeldWerteInfo::getMaxZeilenIndex(std::uint32_t usb, std::uint32_t lfNrVordruck) const {
    if (usb >= usbInfos.size()) return 0;
    bool const alle = usb == 0 && usbFeld;
    std::size_t const bis = alle ? usbInfos.size() - 1 : usb;
    std::uint32_t m = 0;
    for (std::size_t u = usb; u <= bis; ++u) {
        if (usbInfos[u]) m = usbInfos[u]->getMaxZeilenIndex(lfNrVordruck, m);
    }
    return m;
}

FeldWerteInfo::Position FeldWerteInfo::nextDaten(std::int32_t usb, std::uint32_t lfNrVordruck,
                                                 std::uint32_t zeilenIndex) const {
    std::size_t const anzahl = usbInfos.size();
    if (usb >= 0 && static_cast<std::size_t>(usb) < anzahl && usbInfos[static_cast<std::size_t>(usb)]) {
        auto const [vordruck, zeile] = usbInfos[static_cast<std::size_t>(usb)]->nextDaten(lfNrVordruck, zeilenIndex);
        if (vordruck != 0) return {usb, vordruck, zeile};
    }
    for (std::size_t u = static_cast<std::size_t>(static_cast<std::int64_t>(usb) + 1); u < anzahl; ++u) {
        if (!usbInfos[u]) continue;
        auto const [vordruck, zeile] = usbInfos[u]->nextDaten(0, 0);
        if (vordruck != 0) return {static_cast<std::int32_t>(u), vordruck, zeile};
    }
    return {-1, 0, 0};
}
