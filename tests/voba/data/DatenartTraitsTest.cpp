// The data traits: the marker fields per kind of case, the look-up by kind,
// and the two ways of setting a case's flags from the markers.
#include "voba/common/Latin9.h"
#include "voba/common/Unterfallarten.h"
#include "voba/data/DatenartTraits.h"
#include "voba/data/anmst/VobaAnmeldeSteuerfallImpl.h"
#include "vobautil/LogCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using voba::DatenartTraits;
using voba::getDatenartTraits;
using voba::VobaString;
using voba::data::anmst::impl::VobaAnmeldeSteuerfallImpl;
using namespace voba::literals;

namespace {

// A case whose puts set no flags of their own, so that only the traits do.
class Fall : public VobaAnmeldeSteuerfallImpl {
public:
    explicit Fall(std::initializer_list<char const*> felder = {})
        : VobaAnmeldeSteuerfallImpl(SteuerFallId{SteuerId{"1", "", ""}, voba::unterfallarten::EST,
                                                 Veranlagungszeitraum(2024, "YYYY")}) {
        for (char const* feld : felder) put(FeldSchluessel(0, feld, 1, 1), VobaString("1"), true);
    }
};

}  // namespace

TEST(DatenartTraits, TableGivesTheMarkersAndTheExtraFlagPerKind) {
    struct Zeile {
        Unterfallart art;
        char const* signiert;
        char const* belege;
        char const* bescheid;
        bool zusatz;
    } const tabelle[] = {
        {voba::unterfallarten::KST, "8000013", "8000012", "UNKNOWN", true},
        {voba::unterfallarten::EST, "0100013", "0100012", "0101800", false},
        {voba::unterfallarten::UST, "3000013", "0100012", "0101800", false},
        {voba::unterfallarten::GEWST, "4000013", "0100012", "0101800", false},
        {voba::unterfallarten::GEWSTZERL, "4100013", "0100012", "0101800", false},
        {voba::unterfallarten::EUER, "6000021", "0100012", "0101800", false},
        {voba::unterfallarten::FEIN, "9750900", "9750901", "UNKNOWN", true},
        {Unterfallart("50"), "3000013", "0100012", "0101800", false},
        {voba::unterfallarten::USTVA, "", "", "", false},
        {voba::unterfallarten::LSTA, "", "", "", false},
        {voba::unterfallarten::KAPESTA, "", "", "", false},
        {Unterfallart("ESt"), "", "", "", false},
    };
    for (auto const& zeile : tabelle) {
        DatenartTraits const traits = getDatenartTraits(zeile.art);
        EXPECT_EQ(traits.getKennungSigniert(), zeile.signiert) << zeile.art.getName();
        EXPECT_EQ(traits.getKennungBelege(), zeile.belege) << zeile.art.getName();
        EXPECT_EQ(traits.getKennungBescheidEmpfaenger(), zeile.bescheid) << zeile.art.getName();
        EXPECT_EQ(traits.getZusatzKennzeichen(), zeile.zusatz) << zeile.art.getName();
    }
    EXPECT_EQ(getDatenartTraits(voba::unterfallarten::FEIN).getUnterfallart(), voba::unterfallarten::FEIN);
    EXPECT_EQ(voba::EMPTY_TRAITS.getUnterfallart().getName(), "");
}

TEST(DatenartTraits, KindWithoutTraitsIsLoggedOncePerLookUp) {
    LogCapture const log("voba.getDatenartTrailts", LogLevel::Info);
    getDatenartTraits(voba::unterfallarten::BILANZ);
    getDatenartTraits(voba::unterfallarten::EST);
    getDatenartTraits(voba::unterfallarten::BILANZ);
    VobaString const zeile = "getDatenartTraits: Keine Traits für Unterfallartbilanz gefunden!"_latin9;
    EXPECT_EQ(log.getTexte(LogLevel::Info), std::vector<VobaString>({zeile, zeile}));
}

TEST(DatenartTraits, WholeCaseSetsTheFlagOfTheFirstMarkerThatHoldsAValue) {
    struct Zeile {
        std::initializer_list<char const*> felder;
        std::int32_t flags;
    } const tabelle[] = {
        {{"0100013", "0100012"}, 1},
        {{"0100012", "0101800"}, 2},
        {{"0101800"}, 4},
        {{"0100001", "3000013"}, 0},
        {{}, 0},
    };
    for (auto const& zeile : tabelle) {
        Fall fall(zeile.felder);
        voba::EST_TRAITS.updateSteuerfall(fall);
        EXPECT_EQ(fall.getFlags(), zeile.flags) << zeile.felder.size();
    }
}

TEST(DatenartTraits, WholeCaseFindsAMarkerInRowOneOfAnyForm) {
    Fall zeileZwei;
    zeileZwei.put(FeldSchluessel(0, "0100013", 1, 2), VobaString("1"), true);
    voba::EST_TRAITS.updateSteuerfall(zeileZwei);
    EXPECT_EQ(zeileZwei.getFlags(), 0);
    Fall vordruckZwei;
    vordruckZwei.put(FeldSchluessel(0, "0100013", 2, 1), VobaString("1"), true);
    voba::EST_TRAITS.updateSteuerfall(vordruckZwei);
    EXPECT_EQ(vordruckZwei.getFlags(), 1);
}

TEST(DatenartTraits, OneKeySetsTheFlagOfTheMarkerThatEqualsTheFieldIdByteForByte) {
    struct Zeile {
        FeldSchluessel schluessel;
        std::int32_t flags;
    } const tabelle[] = {
        {FeldSchluessel(0, "0100012", 1, 1), 2},
        {FeldSchluessel(3, "0100012", 2, 5), 2},
        {FeldSchluessel(0, "0100013", 0, 0), 1},
        {FeldSchluessel(FeldSchluessel::OHNE_USB, "0101800", 1, 1), 4},
        {FeldSchluessel(0, "0100012 ", 1, 1), 0},
        {FeldSchluessel(0, "010001", 1, 1), 0},
        {FeldSchluessel(0, "UNKNOWN", 1, 1), 0},
    };
    for (auto const& zeile : tabelle) {
        Fall fall;
        voba::EST_TRAITS.updateSteuerfall(fall, zeile.schluessel);
        EXPECT_EQ(fall.getFlags(), zeile.flags) << zeile.schluessel.toString();
    }
    Fall kst;
    voba::KST_TRAITS.updateSteuerfall(kst, FeldSchluessel(0, "unknown", 1, 1));
    EXPECT_EQ(kst.getFlags(), 0) << "case counts";
    voba::KST_TRAITS.updateSteuerfall(kst, FeldSchluessel(0, "UNKNOWN", 1, 1));
    EXPECT_EQ(kst.getFlags(), 4);
}

TEST(DatenartTraits, EmptyTraitsMarkOnlyTheEmptyFieldIdAsSigned) {
    Fall fall;
    voba::EMPTY_TRAITS.updateSteuerfall(fall, FeldSchluessel(0, "0100013", 1, 1));
    EXPECT_EQ(fall.getFlags(), 0);
    voba::EMPTY_TRAITS.updateSteuerfall(fall, FeldSchluessel(0, "", 1, 1));
    EXPECT_EQ(fall.getFlags(), 1);
}

TEST(DatenartTraits, FlagsSetEarlierStay) {
    Fall fall({"0101800"});
    fall.setFlag(voba::data::SIGNIERT);
    voba::EST_TRAITS.updateSteuerfall(fall);
    voba::EST_TRAITS.updateSteuerfall(fall, FeldSchluessel(0, "0100012", 1, 1));
    EXPECT_EQ(fall.getFlags(), 7);
}

TEST(DatenartTraits, CopiesAndAssignmentsCarryAllFiveMembers) {
    DatenartTraits kopie(voba::KST_TRAITS);
    EXPECT_EQ(kopie.getKennungBescheidEmpfaenger(), "UNKNOWN");
    kopie = voba::EST_TRAITS;
    EXPECT_EQ(kopie.getKennungSigniert(), "0100013");
    EXPECT_EQ(kopie.getUnterfallart(), voba::unterfallarten::EST);
    EXPECT_FALSE(kopie.getZusatzKennzeichen());
}
