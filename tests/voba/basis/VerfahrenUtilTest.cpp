#include "voba/basis/VerfahrenUtil.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string_view>
#include <vector>

using namespace vobabasis;

TEST(VerfahrenUtil, ProcedureNameMapsToItsNumberExactly) {
    struct Fall {
        char const* name;
        voba_verfahren_t verfahren;
    };
    std::vector<Fall> const faelle {
        {"QuelsoAnmeldung", QUELSO_ANMELDUNG},
        {"QuelsoErklaerung", QUELSO_ERKLAERUNG},
        {"QuelsoLohn", QUELSO_LOHN},
        {"QuelsoKapESt", QUELSO_KAPEST},
        {"QuelsoBilanz", QUELSO_BILANZ},
        {"quelsolohn", VERFAHREN_UNBEKANNT},
        {"QUELSOLOHN", VERFAHREN_UNBEKANNT},
        {"QuelsoKapEst", VERFAHREN_UNBEKANNT},
        {"QuelsoLohn ", VERFAHREN_UNBEKANNT},
        {" QuelsoLohn", VERFAHREN_UNBEKANNT},
        {"Quelso", VERFAHREN_UNBEKANNT},
        {"", VERFAHREN_UNBEKANNT},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(verfahrenString2VerfahrenEnum(fall.name), fall.verfahren) << '"' << fall.name << '"';
    }
}

TEST(VerfahrenUtil, TestMarkerAcceptanceDependsOnProcedure) {
    std::vector<voba_verfahren_t> const alle {QUELSO_ANMELDUNG, QUELSO_ERKLAERUNG, QUELSO_LOHN,
                                              QUELSO_KAPEST,    QUELSO_BILANZ,     VERFAHREN_UNBEKANNT};
    struct Fall {
        char const* merker;
        int lohn;   // result for QUELSO_LOHN
        int andere; // result for every other procedure
    };
    std::vector<Fall> const faelle {
        {"", -1, -1},
        {"         ", -1, -1},
        {"70000000A", -1, -1},
        {"abc", -1, -1},
        {"000000000", 1, 1},
        {"0", 1, 1},
        {"-0", 1, 1},
        {"220000000", 0, -1},
        {"220002000", 0, -1},
        {"0220000000", 0, -1},
        {"220001000", -1, -1},
        {"700000001", -1, 0},
        {"700000004", -1, 0},
        {"0700000004", -1, 0},
        {"700000002", -1, -1},
        {"700000003", -1, -1},
        {"-700000001", -1, -1},
        {"99999999999999", -1, -1},
    };
    for (Fall const& fall : faelle) {
        for (voba_verfahren_t const verfahren : alle) {
            int const erwartet = verfahren == QUELSO_LOHN ? fall.lohn : fall.andere;
            EXPECT_EQ(checkTestmerker(fall.merker, verfahren), erwartet) << '"' << fall.merker << "\" " << verfahren;
        }
    }
}

TEST(VerfahrenUtil, HashCodeHasThirtyTwoCharacters) {
    voba::VobaString const erster = generiereHashCode();
    voba::VobaString const zweiter = generiereHashCode();
    EXPECT_EQ(erster.size(), 32U);
    EXPECT_EQ(zweiter.size(), 32U);
    EXPECT_NE(erster, zweiter);
}

TEST(VerfahrenUtil, FallbackCodeUsesAlphabetWithoutOAndZero) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNPQRSTUVWXYZ123456789";
    for (int i = 0; i < 20; ++i) {
        voba::VobaString const code = generiereErsatzHashCode();
        ASSERT_EQ(code.size(), 32U);
        EXPECT_EQ(code.find_first_not_of(alphabet.data(), 0, alphabet.size()), voba::VobaString::npos) << code;
    }
}

TEST(VerfahrenUtil, FallbackCodesOfOneSecondAreEqual) {
    // Retried when the clock's second changes between the two codes.
    for (int versuch = 0; versuch < 5; ++versuch) {
        std::time_t const vorher = std::time(nullptr);
        voba::VobaString const erster = generiereErsatzHashCode();
        voba::VobaString const zweiter = generiereErsatzHashCode();
        if (std::time(nullptr) != vorher) continue;
        EXPECT_EQ(erster, zweiter);
        return;
    }
    FAIL() << "the clock's second changed on every try";
}

TEST(VerfahrenUtil, UnknownProcedureNumberIsCheckedAsAnUnknownProcedure) {
    int const nummern[] = {-1, 6, 99, 0x7FFFFFFF, -0x7FFFFFFF - 1};
    for (int const nummer : nummern) {
        auto const verfahren = static_cast<voba_verfahren_t>(nummer);
        for (char const* merker : {"", "000000000", "700000001", "700000004", "220000000", "220002000"}) {
            EXPECT_EQ(checkTestmerker(merker, verfahren), checkTestmerker(merker, VERFAHREN_UNBEKANNT))
                << nummer << ", " << merker;
        }
    }
}
