// What a validation extension asks of the validation around its plug-in's
// own rules: the services its validation service needs (Abhaengigkeit) and
// the checks to run before and after it (Bedingung). The extension owns its
// conditions and dependencies.
#pragma once

#include "voba/common/Unterfallart.h"
#include "voba/common/Veranlagungszeitraum.h"

// A service that the plug-in's validation service needs handed in.
class Abhaengigkeit {
public:
    static constexpr int MASTER_DATEN_SERVICE = 1;
    static constexpr int MASTER_VALIDIERUNGS_SERVICE = 2;

    explicit Abhaengigkeit(int typ) : typ(typ) {}
    virtual ~Abhaengigkeit() = default;

    bool operator==(Abhaengigkeit const& other) const { return typ == other.typ; }

    // 1 the master data service, 2 the master validation service; any other value asks for nothing.
    int typ;
};

// A check that runs before or after the plug-in's validation.
class Bedingung {
public:
    // The case is validated as another kind of case (an UfaPruefungBedingung).
    static constexpr int UFA_PRUEFUNG = 0;
    // The built-in formal check runs.
    static constexpr int FORMALE_PRUEFUNG = 1;

    explicit Bedingung(int typ) : typ(typ) {}
    Bedingung(Bedingung const&) = delete;
    Bedingung& operator=(Bedingung const&) = delete;
    virtual ~Bedingung() = default;

    // Conditions of any other value are skipped.
    int typ;
};

// Validate the case as another kind of case, for the period of the running
// validation or for a period of its own, which the condition owns.
class UfaPruefungBedingung : public Bedingung {
public:
    explicit UfaPruefungBedingung(Unterfallart const& unterfallart)
        : Bedingung(UFA_PRUEFUNG), unterfallart(unterfallart) {}
    UfaPruefungBedingung(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum)
        : Bedingung(UFA_PRUEFUNG),
          unterfallart(unterfallart),
          veranlagungszeitraum(new Veranlagungszeitraum(zeitraum)),
          mitVeranlagungszeitraum(true) {}
    ~UfaPruefungBedingung() override { delete veranlagungszeitraum; }

    Unterfallart unterfallart;
    // Not null exactly when mitVeranlagungszeitraum is true.
    Veranlagungszeitraum* veranlagungszeitraum = nullptr;
    bool mitVeranlagungszeitraum = false;
};
