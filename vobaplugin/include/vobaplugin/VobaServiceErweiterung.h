// A service extension of a plug-in: it lends its service to the library.
// Every `holeService` is answered by exactly one `release` of the returned
// pointer on the same extension; a borrower never deletes a lent service.
// The extension belongs to the plug-in that offers it.
#pragma once

#include "vobaplugin/Bedingung.h"
#include "vobaplugin/ErweiterungsTyp.h"
#include "vobautil/Service.h"

#include <list>
#include <memory>

class VobaServiceErweiterung {
public:
    VobaServiceErweiterung() = default;
    VobaServiceErweiterung(VobaServiceErweiterung const&) = delete;
    VobaServiceErweiterung& operator=(VobaServiceErweiterung const&) = delete;
    virtual ~VobaServiceErweiterung();

    virtual tag_erweiterung_typ getTyp() const = 0;
    // Lends the extension's service, possibly null.
    virtual Service* holeService() = 0;
    // Takes back a service that `holeService` lent, null included.
    virtual void release(Service* service) = 0;
};

// Lends the field information service of a kind of case and period.
class VobaFeldInfoDatenServiceErweiterung : public VobaServiceErweiterung {
public:
    tag_erweiterung_typ getTyp() const override { return ERWEITERUNG_FELDINFO; }
};

// Lends the error-text service of a kind of case and period.
class VobaFTDatenServiceErweiterung : public VobaServiceErweiterung {
public:
    tag_erweiterung_typ getTyp() const override { return ERWEITERUNG_FEHLERTEXT; }
};

// Lends the tax-office data service; not bound to a kind of case.
class VobaFADatenServiceErweiterung : public VobaServiceErweiterung {
public:
    tag_erweiterung_typ getTyp() const override { return ERWEITERUNG_FINANZAMTSDATEN; }
};

// Lends the validation service of a kind of case and period, with the
// services that service needs and the conditions to run before and after it.
// The extension owns its dependencies and conditions; the validation reads
// the lists front to back and changes none of them.
class VobaValidierungsServiceErweiterung : public VobaServiceErweiterung {
public:
    tag_erweiterung_typ getTyp() const override { return ERWEITERUNG_VALIDIERUNG; }

    std::list<Abhaengigkeit> abhaengigkeiten;
    std::list<std::unique_ptr<Bedingung>> vorbedingungen;
    std::list<std::unique_ptr<Bedingung>> nachbedingungen;
};
