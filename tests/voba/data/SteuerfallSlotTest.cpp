// The slot order and the signatures of the tax case interfaces and of the
// allocators, which plug-ins and callers built apart from the library call:
// each operation is taken with its exact type.
#include "support/VirtuellerSlot.h"
#include "voba/data/AllocatorRegistrator.h"
#include "voba/data/SteuerfallAllocator.h"
#include "voba/data/VobaSteuerFallFactory.h"
#include "voba/data/VobaErklSteuerFall.h"
#include "voba/data/anmst/VobaAnmeldeSteuerFall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

using voba::VobaString;
using voba::data::SteuerfallAllocator;
using voba::data::SteuerfallFlags;
using voba::data::VobaErklSteuerFall;
using voba::data::VobaSteuerFallBase;
using voba::data::anmst::VobaAnmeldeSteuerFall;
using voba::data::anmst::voba_anmeldetyp_t;
using voba::test::erwarteSlots;
using voba::test::virtuellerSlot;

namespace {

using Text = VobaString const&;

}  // namespace

TEST(SteuerfallSlots, CaseInterfaceKeepsTheFieldValueOperationsAndItsOwnStillWork) {
    using S = VobaSteuerFallBase;
    erwarteSlots({
        {"put (text)", 2, virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, Text, bool)>(&S::put))},
        {"toString", 27, virtuellerSlot(static_cast<VobaString (S::*)()>(&S::toString))},
        {"changeSteuerFallId", 34, virtuellerSlot(static_cast<bool (S::*)(SteuerFallId const&)>(&S::changeSteuerFallId))},
        {"operator=", 35,
         virtuellerSlot(static_cast<SteuerFallFeldWerte& (S::*)(SteuerFallFeldWerte const&)>(&S::operator=))},
    });
}

TEST(SteuerfallSlots, CaseInterfaceHasItsThirtyTwoHeaderOperationsAfterTheFieldValueOperations) {
    using S = VobaSteuerFallBase;
    erwarteSlots({
        {"setFlag", 36, virtuellerSlot(static_cast<void (S::*)(SteuerfallFlags)>(&S::setFlag))},
        {"getFlags", 37, virtuellerSlot(static_cast<std::int32_t (S::*)() const>(&S::getFlags))},
        {"istSigniert", 38, virtuellerSlot(static_cast<bool (S::*)() const>(&S::istSigniert))},
        {"hatBelege", 39, virtuellerSlot(static_cast<bool (S::*)() const>(&S::hatBelege))},
        {"istBescheidEmpfaenger", 40, virtuellerSlot(static_cast<bool (S::*)() const>(&S::istBescheidEmpfaenger))},
        {"getTransferTicket", 41, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getTransferTicket))},
        {"getVorgang", 42, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getVorgang))},
        {"getLaufnummer", 43, virtuellerSlot(static_cast<std::int32_t (S::*)() const>(&S::getLaufnummer))},
        {"getDatenLieferant", 44, virtuellerSlot(static_cast<DatenLieferant (S::*)() const>(&S::getDatenLieferant))},
        {"getErstellungsZeitpunkt", 45,
         virtuellerSlot(static_cast<VobaDate (S::*)() const>(&S::getErstellungsZeitpunkt))},
        {"getErstellungsZeitpunkt (out)", 46,
         virtuellerSlot(static_cast<bool (S::*)(VobaDate**) const>(&S::getErstellungsZeitpunkt))},
        {"getUebermittlungsZeitpunkt", 47,
         virtuellerSlot(static_cast<VobaDate (S::*)() const>(&S::getUebermittlungsZeitpunkt))},
        {"getUebermittlungsZeitpunkt (out)", 48,
         virtuellerSlot(static_cast<bool (S::*)(VobaDate**) const>(&S::getUebermittlungsZeitpunkt))},
        {"getTestmerker", 49, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getTestmerker))},
        {"getHersteller", 50, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getHersteller))},
        {"getCopyright", 51, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getCopyright))},
        {"getUnterfallArt", 52, virtuellerSlot(static_cast<Unterfallart (S::*)() const>(&S::getUnterfallArt))},
        {"getVersionExtern", 53, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getVersionExtern))},
        {"getFinanzamt", 54, virtuellerSlot(static_cast<std::int32_t (S::*)() const>(&S::getFinanzamt))},
        {"getVersionVoba", 55, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getVersionVoba))},
        {"setTransferTicket", 56, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setTransferTicket))},
        {"setVorgang", 57, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setVorgang))},
        {"setLaufnummer", 58, virtuellerSlot(static_cast<void (S::*)(std::int32_t const&)>(&S::setLaufnummer))},
        {"setDatenLieferant", 59,
         virtuellerSlot(static_cast<void (S::*)(DatenLieferant const&)>(&S::setDatenLieferant))},
        {"setErstellungsZeitpunkt", 60,
         virtuellerSlot(static_cast<void (S::*)(VobaDate const&)>(&S::setErstellungsZeitpunkt))},
        {"setUebermittlungsZeitpunkt", 61,
         virtuellerSlot(static_cast<void (S::*)(VobaDate const&)>(&S::setUebermittlungsZeitpunkt))},
        {"setTestmerker", 62, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setTestmerker))},
        {"setHersteller", 63, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setHersteller))},
        {"setCopyright", 64, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setCopyright))},
        {"setVersionExtern", 65, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setVersionExtern))},
        {"setVersionVoba", 66, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setVersionVoba))},
        {"setFinanzamt", 67, virtuellerSlot(static_cast<void (S::*)(std::int32_t const&)>(&S::setFinanzamt))},
        {"getSteuerfallType (inline)", -1, virtuellerSlot(&S::getSteuerfallType)},
        {"getUUID (inline)", -1, virtuellerSlot(&S::getUUID)},
    });
}

TEST(SteuerfallSlots, DeclarationInterfaceAddsItsThirteenOperationsAfterTheCaseInterface) {
    using S = VobaErklSteuerFall;
    erwarteSlots({
        {"getOrdnungsNummerArt", 68, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getOrdnungsNummerArt))},
        {"getOeffentlicherSchluessel", 69,
         virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getOeffentlicherSchluessel))},
        {"getArtRueckUebermittlung", 70,
         virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getArtRueckUebermittlung))},
        {"getAdresseRueckUebermittlung", 71,
         virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getAdresseRueckUebermittlung))},
        {"getTelenummer", 72, virtuellerSlot(static_cast<VobaString (S::*)() const>(&S::getTelenummer))},
        {"setOrdnungsNummerArt", 73, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setOrdnungsNummerArt))},
        {"setOeffentlicherSchluessel", 74,
         virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setOeffentlicherSchluessel))},
        {"setArtRueckUebermittlung", 75, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setArtRueckUebermittlung))},
        {"setAdresseRueckUebermittlung", 76,
         virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setAdresseRueckUebermittlung))},
        {"setTelenummer", 77, virtuellerSlot(static_cast<void (S::*)(Text)>(&S::setTelenummer))},
        {"put (text, private Kennnummer)", 78,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, Text, Text, bool)>(&S::put))},
        {"put (number, private Kennnummer)", 79,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, VobaNumber const&, Text, bool)>(&S::put))},
        {"getPrivateKennnummer", 80,
         virtuellerSlot(static_cast<Text (S::*)(FeldSchluessel const&) const>(&S::getPrivateKennnummer))},
        {"put (number) of the store", 3,
         virtuellerSlot(static_cast<bool (S::*)(FeldSchluessel const&, VobaNumber const&, bool)>(&S::put))},
    });
}

TEST(SteuerfallSlots, RegistrationTypeInterfaceAddsItsTwoOperationsAfterTheCaseInterface) {
    using S = VobaAnmeldeSteuerFall;
    erwarteSlots({
        {"getAnmeldeTyp", 68, virtuellerSlot(static_cast<voba_anmeldetyp_t (S::*)() const>(&S::getAnmeldeTyp))},
        {"setAnmeldeTyp", 69, virtuellerSlot(static_cast<void (S::*)(voba_anmeldetyp_t)>(&S::setAnmeldeTyp))},
    });
}

TEST(SteuerfallSlots, AllocatorHasMakeAndReleaseAfterTheDestructor) {
    using S = SteuerfallAllocator;
    erwarteSlots({
        {"allocateSteuerfall", 2,
         virtuellerSlot(static_cast<VobaSteuerFallBase* (S::*)(SteuerFallId const&) const>(&S::allocateSteuerfall))},
        {"releaseSteuerfall", 3,
         virtuellerSlot(static_cast<void (S::*)(VobaSteuerFallBase*) const>(&S::releaseSteuerfall))},
    });
}

TEST(SteuerfallSlots, CasesTheFactoryAndTheRegistratorAreNotCopied) {
    static_assert(!std::is_copy_constructible_v<VobaSteuerFallBase>);
    static_assert(!std::is_copy_constructible_v<voba::data::VobaSteuerFallFactory>);
    static_assert(!std::is_copy_assignable_v<voba::data::VobaSteuerFallFactory>);
    static_assert(!std::is_copy_constructible_v<voba::data::AllocatorRegistrator>);
    static_assert(!std::is_copy_assignable_v<VobaErklSteuerFall>);
    static_assert(!std::is_copy_assignable_v<VobaAnmeldeSteuerFall>);
    static_assert(!std::is_copy_constructible_v<SteuerfallAllocator>);
    SUCCEED();
}
