// The master validation service, service 0 of the service factory: the
// entry point of a check. For a kind of case and period it asks the plug-in
// library whether the pair is supported and for its validation extension,
// runs the extension's pre-conditions (the built-in formal check, or the
// check of the same case as another kind of case), then, when they passed,
// the plug-in's validation service with the services it depends on, and in
// every case the post-conditions. The result code comes back; the findings
// go into the check result.
//
// Result codes: 0 passed; 1 a formal-check finding that counts; 3 the pair
// is not supported, has no validation extension or no field information,
// the extension lends no validation service or has a broken condition, or a
// nested check leads back to a pair already being checked; any other code
// comes from the plug-in. The first code other than 0 stays: a later
// condition that passes never turns a failed check into a passed one.
//
// The factory's registry owns the one object. A check borrows the case, the
// check result and the plug-in's service (given back before the
// post-conditions, also when the plug-in throws); it keeps nothing after
// the call. Exceptions of the plug-in, of the case and the standard
// std::bad_cast (a case that is no declaration in the formal check, a
// nested-check condition that is no UfaPruefungBedingung) pass to the caller.
#pragma once

#include "voba/chk/VobaMasterValidierungsService.h"

#include <list>
#include <memory>
#include <vector>

class Bedingung;

namespace log4cxx {
class Log4cxx;
}

namespace voba::service {

class VobaMasterValidierungsServiceImpl : public VobaMasterValidierungsService {
public:
    VobaMasterValidierungsServiceImpl();
    VobaMasterValidierungsServiceImpl(VobaMasterValidierungsServiceImpl const&) = delete;
    VobaMasterValidierungsServiceImpl& operator=(VobaMasterValidierungsServiceImpl const&) = delete;
    ~VobaMasterValidierungsServiceImpl() override;

    // Whether the plug-ins offer both a validation and a field information
    // extension for the pair; both are asked.
    bool istCheckUnterstuetzt(Unterfallart const& unterfallart, Veranlagungszeitraum const& zeitraum) override;
    // Empty: the plug-ins are asked pair by pair.
    std::set<Unterfallart> getUnterstuetzteUnterfallarten() override;
    std::list<Veranlagungszeitraum> getUnterstuetzteVeranlagungszeitraeume(Unterfallart const& unterfallart) override;
    // The check for the kind of case and period of the case's identity.
    int validate(voba::data::VobaSteuerFallBase& fall, PruefErgebnis& ergebnis) override;
    int validate(voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                 Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis) override;

    // The formal check of a declaration: its header up to the first fault
    // (then 1 with exactly that finding), else every field value against
    // the pair's field information: 0, 1, or 3 without field information.
    // A case that is no declaration raises std::bad_cast.
    int doFormalenCheck(voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                        Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis);

private:
    // A check in progress on this thread: the nested checks of one road.
    struct LaufendePruefung {
        voba::data::VobaSteuerFallBase const* fall;
        Unterfallart unterfallart;
        Veranlagungszeitraum zeitraum;
    };

    // Runs the conditions of one list; `code` keeps the first code other than 0.
    void pruefeBedingungen(std::list<std::unique_ptr<Bedingung>> const& bedingungen, bool vorbedingungen,
                           voba::data::VobaSteuerFallBase& fall, Unterfallart const& unterfallart,
                           Veranlagungszeitraum const& zeitraum, PruefErgebnis& ergebnis, int& code);
    bool wirdGeprueft(voba::data::VobaSteuerFallBase const& fall, Unterfallart const& unterfallart,
                      Veranlagungszeitraum const& zeitraum) const;

    log4cxx::Log4cxx* logger;
    std::vector<LaufendePruefung> laufendePruefungen;
};

}  // namespace voba::service
