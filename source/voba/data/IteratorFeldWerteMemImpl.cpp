#include "voba/data/IteratorFeldWerteMemImpl.h"

#include "voba/common/Formular.h"
#include "voba/service/VobaUfaVzDatenService.h"
#include "vobautil/LogSpur.h"

SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::IteratorFeldWerteMemImpl(
    FeldMap const& felder, voba::service::VobaUfaVzDatenService* const& datenService)
    : logger(Logger::getInstance("voba.data.SteuerFallFeldWerteIteratorMemImpl")),
      felder(felder),
      datenService(datenService),
      position(felder.begin()) {
    setZustand(GUELTIG);
    next();
}

void SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::next() {
    neuerFeldName = false;
    if (!gueltig()) {
        setZustand(ENDE);
        return;
    }
    while (position != felder.end()) {
        if (feld == nullptr) betreteFeld();
        if (feld != nullptr && feld->weiter(lauf)) {
            if (!neuerFeldName) merkePosition();
            usb = lauf.position.usb;
            lfNrVordruck = lauf.position.lfNrVordruck;
            zeilenIndex = lauf.position.zeilenIndex;
            logStatus();
            return;
        }
        // A field without values leaves the last value visited remembered.
        if (usb >= 0) merkePosition();
        usb = -1;
        lfNrVordruck = 0;
        zeilenIndex = 0;
        feld = nullptr;
        lauf = FeldWerteInfo::Lauf();
        ++position;
        neuerFeldName = true;
    }
    setZustand(ENDE);
}

void SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::betreteFeld() {
    feld = position->second;
    voba::common::Formular formular;
    if (datenService != nullptr && feld != nullptr) datenService->getFormularZuFeldkennung(feld->getFeldKennung(), formular);
    vordruckName = vorherigerVordruckName == 0 ? 1 : 0;
    vordruckNamen[vordruckName] = formular.getName();
    vordruckNameGemerkt = false;
    neuerFeldName = true;
}

void SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::merkePosition() {
    vorherigeUsb = usb;
    vorherigeLfNrVordruck = lfNrVordruck;
    if (!vordruckNameGemerkt) {
        vorherigerVordruckName = vordruckName;
        vordruckNameGemerkt = true;
    }
}

voba::VobaString SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::getFeldName() const {
    return gueltig() ? feld->getFeldKennung() : voba::VobaString();
}

std::uint32_t SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::getUSB() const {
    return gueltig() ? static_cast<std::uint32_t>(usb) : 0;
}

std::uint32_t SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::getLfNrVordruck() const {
    return gueltig() ? lfNrVordruck : 0;
}

std::uint32_t SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::getZeilenIndex() const {
    return gueltig() ? zeilenIndex : 0;
}

FeldSchluessel SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::getFeldSchluessel() const {
    if (!gueltig()) return FeldSchluessel(0, "???", 0, 0);
    return FeldSchluessel(static_cast<std::uint32_t>(usb), feld->getFeldKennung(), lfNrVordruck, zeilenIndex);
}

voba::VobaString SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::getWert() const {
    if (!gueltig()) return voba::VobaString();
    voba::VobaString const* const wert = lauf.slot->getWert();
    return wert != nullptr ? *wert : voba::VobaString();
}

bool SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::isNeuerFeldName() const { return neuerFeldName; }

bool SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::isNeuerVordruck() const {
    return vorherigeLfNrVordruck != lfNrVordruck ||
           (vorherigerVordruckName != vordruckName &&
            vordruckNamen[vorherigerVordruckName] != vordruckNamen[vordruckName]);
}

bool SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::isNeuerUSB() const { return usb != vorherigeUsb; }

bool SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::ignoriereKennzahl() const {
    return gueltig() && lauf.slot->ignoriereKennzahlFlag;
}

void SteuerFallFeldWerteMem::IteratorFeldWerteMemImpl::logStatus() const {
    logZeile(logger, LogLevel::Debug, [this] {
        return "Position Iterator: feld=" + getFeldSchluessel().toString() + " wert=" + getWert() +
               " ignoriereKennzahl=" + (ignoriereKennzahl() ? "true" : "false") + "\n";
    });
}
