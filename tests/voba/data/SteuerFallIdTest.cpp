#include "voba/data/SteuerFallId.h"

#include "voba/common/Unterfallarten.h"

#include <gtest/gtest.h>

namespace {

SteuerFallId identitaet(char const* teil1, Unterfallart const& art = voba::unterfallarten::EST,
                        Veranlagungszeitraum const& zeitraum = Veranlagungszeitraum(2009, "YYYY")) {
    return SteuerFallId{SteuerId{teil1, "zwei", "drei"}, art, zeitraum};
}

}  // namespace

TEST(SteuerFallIdTest, OnlyTheFirstTextOfTheTaxIdentityTakesPartAndItIsComparedByteForByte) {
    SteuerFallId const basis = identitaet("abc");
    SteuerFallId andere = basis;
    andere.steuerId.teil2 = "anders";
    andere.steuerId.teil3 = "";
    EXPECT_TRUE(stimmtUeberein(basis, andere));
    EXPECT_FALSE(stimmtUeberein(basis, identitaet("ABC")));
    EXPECT_FALSE(stimmtUeberein(basis, identitaet("abc ")));
}

TEST(SteuerFallIdTest, KindsOfCaseMatchByNumberOrByNameWhenOneHasNoNumber) {
    struct Fall {
        Unterfallart eine;
        Unterfallart andere;
        bool gleich;
    };
    Fall const faelle[] = {
        {Unterfallart("10"), Unterfallart(10), true},
        {Unterfallart("Bilanz"), Unterfallart("BILANZ"), true},
        {Unterfallart("Bilanz"), Unterfallart(10), false},
        {Unterfallart(10), Unterfallart(20), false},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(stimmtUeberein(identitaet("1", fall.eine), identitaet("1", fall.andere)), fall.gleich)
            << fall.eine.getName() << " / " << fall.andere.getName();
    }
}

TEST(SteuerFallIdTest, PeriodsMatchByYearQuarterPeriodAndDayAlone) {
    Veranlagungszeitraum const jahr(2009, "YYYY");
    Veranlagungszeitraum const auchJahr(std::string("2009"), "YYYY");
    Veranlagungszeitraum const undefiniert(-5, "YYYY");
    EXPECT_TRUE(stimmtUeberein(identitaet("1", voba::unterfallarten::EST, jahr),
                               identitaet("1", voba::unterfallarten::EST, auchJahr)));
    EXPECT_FALSE(stimmtUeberein(identitaet("1", voba::unterfallarten::EST, jahr),
                                identitaet("1", voba::unterfallarten::EST, undefiniert)));
    EXPECT_FALSE(stimmtUeberein(identitaet("1", voba::unterfallarten::EST, Veranlagungszeitraum(20090101, "YYYYMMTT")),
                                identitaet("1", voba::unterfallarten::EST, Veranlagungszeitraum(20090102, "YYYYMMTT"))));
}

TEST(SteuerFallIdTest, AssignmentCopiesEveryPart) {
    SteuerFallId ziel = identitaet("a", voba::unterfallarten::UST, Veranlagungszeitraum(2010, "YYYY"));
    SteuerFallId const quelle = identitaet("b");
    ziel = quelle;
    EXPECT_EQ(ziel.steuerId.teil1, "b");
    EXPECT_EQ(ziel.steuerId.teil2, "zwei");
    EXPECT_EQ(ziel.unterfallart.getId(), 10);
    EXPECT_EQ(ziel.veranlagungszeitraum.getJahr(), 2009);
    EXPECT_EQ(ziel.veranlagungszeitraum.getZeitraumText(), "2009");
}
