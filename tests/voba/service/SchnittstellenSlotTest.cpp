// The slot order and the signatures of the interfaces that plug-ins are
// built against or call back: each operation is taken with its exact type.
#include "support/VirtuellerSlot.h"
#include "voba/data/KennzahlMetaInformation.h"
#include "voba/service/FehlerTextDatenService.h"
#include "voba/service/FeldInfoDatenService.h"
#include "voba/service/VobaFehlerTextDatenService.h"
#include "voba/service/VobaMasterDatenService.h"
#include "voba/service/VobaUfaVzDatenService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>

using voba::VobaString;
using voba::common::Finanzamt;
using voba::common::Formular;
using voba::data::KennzahlMetaInformation;
using voba::test::erwarteSlots;
using voba::test::virtuellerSlot;

namespace {

using Ufa = Unterfallart const&;
using Vz = Veranlagungszeitraum const&;

}  // namespace

// Code built against this interface calls by position in the virtual table, so moving, inserting
// or removing an operation breaks it even where the names stay the same. A new virtual function
// ahead of getFormat, for example, would push getFormat from slot 6 to 7 and shift everything
// behind it by one.
TEST(SchnittstellenSlots, MasterDataServiceHasItsElevenOperationsInSlotsTwoToTwelve) {
    using S = voba::service::VobaMasterDatenService;
    // Each row holds a label, the expected slot and the slot taken from the member pointer. The
    // static_cast picks one overload and compiles only for a matching signature, so a changed
    // parameter or return type already stops the build. It also separates the two operations named
    // getKennzahlMetaInformationen: the one with two numbers belongs in slot 11, the one with a
    // FeldSchluessel in slot 12.
    erwarteSlots({
        {"istUnterfallartUndJahrUnterstuetzt", 2,
         virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz)>(&S::istUnterfallartUndJahrUnterstuetzt))},
        {"existiertFinanzamt", 3, virtuellerSlot(static_cast<bool (S::*)(std::int32_t const&)>(&S::existiertFinanzamt))},
        {"getFinanzamt", 4,
         virtuellerSlot(static_cast<bool (S::*)(std::int32_t const&, Finanzamt&, Ufa, Vz)>(&S::getFinanzamt))},
        {"getFinanzamtList", 5,
         virtuellerSlot(static_cast<std::list<Finanzamt> (S::*)(Ufa, Vz)>(&S::getFinanzamtList))},
        {"getFormat", 6,
         virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz, VobaString const&, FeldFormat&)>(&S::getFormat))},
        {"getFormularZuFeldkennung", 7,
         virtuellerSlot(
             static_cast<bool (S::*)(Ufa, Vz, VobaString const&, Formular&)>(&S::getFormularZuFeldkennung))},
        {"getFormularReihenfolge", 8,
         virtuellerSlot(static_cast<std::list<Formular> (S::*)(Ufa, Vz)>(&S::getFormularReihenfolge))},
        {"existertFeldkennung", 9,
         virtuellerSlot(static_cast<bool (S::*)(VobaString const&, Ufa, Vz)>(&S::existertFeldkennung))},
        {"getPrintXML", 10, virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz, VobaString&)>(&S::getPrintXML))},
        {"getKennzahlMetaInformationen (parts)", 11,
         virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz, VobaString const&, std::uint32_t const&,
                                                std::uint32_t const&, KennzahlMetaInformation&)>(
             &S::getKennzahlMetaInformationen))},
        {"getKennzahlMetaInformationen (key)", 12,
         virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz, FeldSchluessel const&, KennzahlMetaInformation&)>(
             &S::getKennzahlMetaInformationen))},
    });
}

// Slots 0 and 1 belong to the virtual destructor, which takes two entries under the Itanium C++
// ABI. Kind and period are missing from the signatures here, and the slots differ from those of
// the master data interface: getFormat is 4 here and 6 there.
TEST(SchnittstellenSlots, FieldInformationObjectHasItsNineOperationsAfterTheDestructor) {
    using S = voba::service::VobaUfaVzDatenService;
    // The form with parts takes three numbers here, against two in the master data interface. The
    // cast notices a number too many or too few, but not two that change places, since all three
    // have the same type.
    erwarteSlots({
        {"existiertFinanzamt", 2, virtuellerSlot(static_cast<bool (S::*)(std::int32_t const&)>(&S::existiertFinanzamt))},
        {"getFinanzamt", 3,
         virtuellerSlot(static_cast<bool (S::*)(std::int32_t const&, Finanzamt&)>(&S::getFinanzamt))},
        {"getFormat", 4, virtuellerSlot(static_cast<bool (S::*)(VobaString const&, FeldFormat&)>(&S::getFormat))},
        {"getFormularZuFeldkennung", 5,
         virtuellerSlot(static_cast<bool (S::*)(VobaString const&, Formular&)>(&S::getFormularZuFeldkennung))},
        {"getFormularReihenfolge", 6,
         virtuellerSlot(static_cast<std::list<Formular> (S::*)()>(&S::getFormularReihenfolge))},
        {"existertFeldkennung", 7,
         virtuellerSlot(static_cast<bool (S::*)(VobaString const&)>(&S::existertFeldkennung))},
        {"getPrintXML", 8, virtuellerSlot(static_cast<bool (S::*)(VobaString&)>(&S::getPrintXML))},
        {"getKennzahlMetaInformationen (parts)", 9,
         virtuellerSlot(static_cast<bool (S::*)(VobaString const&, std::uint32_t const&, std::uint32_t const&,
                                                std::uint32_t const&, KennzahlMetaInformation&)>(
             &S::getKennzahlMetaInformationen))},
        {"getKennzahlMetaInformationen (key)", 10,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, KennzahlMetaInformation&)>(
             &S::getKennzahlMetaInformationen))},
    });
}

// The order is this interface's own: getKennzahlMetaInformationen comes directly after getFormat.
// existertFeldkennung takes the field text last, while the master data interface takes it first,
// so neither slots nor argument order can be carried over from there.
TEST(SchnittstellenSlots, PluginFieldInformationServiceTakesKindAndPeriodFirst) {
    using S = voba::service::FeldInfoDatenService;
    // The five operations fill slots 2 to 6 without a gap. Both form operations return the same
    // types as in the master data interface, but getFormularReihenfolge stands before
    // getFormularZuFeldkennung here.
    erwarteSlots({
        {"getFormat", 2,
         virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz, VobaString const&, FeldFormat&)>(&S::getFormat))},
        {"getKennzahlMetaInformationen", 3,
         virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz, FeldSchluessel const&, KennzahlMetaInformation&)>(
             &S::getKennzahlMetaInformationen))},
        {"existertFeldkennung", 4,
         virtuellerSlot(static_cast<bool (S::*)(Ufa, Vz, VobaString const&)>(&S::existertFeldkennung))},
        {"getFormularReihenfolge", 5,
         virtuellerSlot(static_cast<std::list<Formular> (S::*)(Ufa, Vz)>(&S::getFormularReihenfolge))},
        {"getFormularZuFeldkennung", 6,
         virtuellerSlot(
             static_cast<bool (S::*)(Ufa, Vz, VobaString const&, Formular&)>(&S::getFormularZuFeldkennung))},
    });
}

// Two interfaces share the operation's name and its slot but not its calling form, so an equal
// slot number does not make them interchangeable.
TEST(SchnittstellenSlots, ErrorTextServicesHaveTheirOneOperationInSlotTwo) {
    using Bibliothek = voba::service::VobaFehlerTextDatenService;
    using Plugin = voba::service::FehlerTextDatenService;
    // The first form takes kind and period before the two ids, writes the text into its last
    // argument and returns a bool. The second takes the ids first and returns the text itself.
    erwarteSlots({
        {"VobaFehlerTextDatenService::getFehlerText", 2,
         virtuellerSlot(static_cast<bool (Bibliothek::*)(Ufa, Vz, RegelId const&, PruefErgebnisId const&,
                                                         VobaString&)>(&Bibliothek::getFehlerText))},
        {"FehlerTextDatenService::getFehlerText", 2,
         virtuellerSlot(static_cast<VobaString (Plugin::*)(RegelId const&, PruefErgebnisId const&, Ufa, Vz)>(
             &Plugin::getFehlerText))},
    });
}
