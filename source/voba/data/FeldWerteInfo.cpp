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
    : datenService(datenService), feldKennung(feldKennung), veranlagungszeitraum(vz) {
    if (datenService == nullptr) return;
    datenService->getFormat(feldKennung, format);
    frageFormular(*datenService);
}

void FeldWerteInfo::changeDatenService(voba::service::VobaUfaVzDatenService* service) {
    datenService = service;
    if (service == nullptr) return;
    if (!service->getFormat(feldKennung, format)) format = FeldFormat();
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
        FeldWerteUSBInfo const* const info = usbInfos.finde(usb);
        return info == nullptr ? nullptr : info->getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex);
    }
    if (usb == JEDE) return nullptr;
    while (usbEintraege <= usb) usbEintraege = 2 * usbEintraege + 1;
    return usbInfos.anlegen(usb).getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex, true);
}

FeldWerteDatenInfo* FeldWerteInfo::inJederUsb(std::uint32_t lfNrVordruck, std::uint32_t zeilenIndex) const {
    std::uint32_t const bis = getMaxUSB();
    std::uint32_t u = 1;
    for (FeldWerteUSBInfo const* info = usbInfos.ab(u); info != nullptr && u <= bis; info = usbInfos.ab(++u)) {
        if (FeldWerteDatenInfo* const slot = info->getFeldWerteDatenInfo(lfNrVordruck, zeilenIndex)) return slot;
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
    std::uint32_t u = 0;
    for (FeldWerteUSBInfo const* info = usbInfos.ab(u); info != nullptr; info = usbInfos.ab(++u)) {
        if (info->hatDaten()) return u;
        if (u == JEDE) break;
    }
    return 0;
}

std::uint32_t FeldWerteInfo::getMaxUSB() const {
    std::uint32_t u = JEDE;
    for (FeldWerteUSBInfo const* info = usbInfos.bis(u); info != nullptr; info = usbInfos.bis(--u)) {
        if (info->hatDaten()) return u;
        if (u == 0) break;
    }
    return 0;
}

std::uint32_t FeldWerteInfo::getAnzahlUSB() const {
    std::uint32_t anzahl = 0;
    usbInfos.fuerJeden([&anzahl](std::uint32_t, FeldWerteUSBInfo const& info) {
        if (info.hatDaten()) ++anzahl;
    });
    return anzahl;
}

std::uint32_t FeldWerteInfo::getMaxLfNrVordruck(std::uint32_t usb) const {
    if (usb >= usbEintraege) return 0;
    std::uint32_t m = 0;
    if (usb == 0 && usbFeld) {
        usbInfos.fuerJeden([&m](std::uint32_t, FeldWerteUSBInfo const& info) { m = info.getMaxLfNrVordruck(m); });
    } else if (FeldWerteUSBInfo const* const info = usbInfos.finde(usb)) {
        m = info->getMaxLfNrVordruck(m);
    }
    return m;
}

std::uint32_t FeldWerteInfo::getMaxZeilenIndex(std::uint32_t usb, std::uint32_t lfNrVordruck) const {
    if (usb >= usbEintraege) return 0;
    std::uint32_t m = 0;
    if (usb == 0 && usbFeld) {
        usbInfos.fuerJeden([&m, lfNrVordruck](std::uint32_t, FeldWerteUSBInfo const& info) {
            m = info.getMaxZeilenIndex(lfNrVordruck, m);
        });
    } else if (FeldWerteUSBInfo const* const info = usbInfos.finde(usb)) {
        m = info->getMaxZeilenIndex(lfNrVordruck, m);
    }
    return m;
}

FeldWerteInfo::Position FeldWerteInfo::nextDaten(std::int32_t usb, std::uint32_t lfNrVordruck,
                                                 std::uint32_t zeilenIndex) const {
    Lauf lauf;
    lauf.position = {usb, lfNrVordruck, zeilenIndex};
    if (usb >= 0) {
        lauf.usbKnoten = usbInfos.finde(static_cast<std::uint32_t>(usb));
        if (lauf.usbKnoten != nullptr && lfNrVordruck >= 1) {
            lauf.vordruckKnoten = lauf.usbKnoten->getVordruck(lfNrVordruck);
        }
    }
    weiter(lauf);
    return lauf.position;
}
