#include "voba/basis/ETinPruefung.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ETinPruefung, LetterClassesCoverOnlyTheirCapitals) {
    for (int wert = -128; wert <= 127; ++wert) {
        char const c = static_cast<char>(wert);
        EXPECT_EQ(isGrossbuchstabeA_Z(c), wert >= 'A' && wert <= 'Z') << wert;
        EXPECT_EQ(isGrossbuchstabeA_L(c), wert >= 'A' && wert <= 'L') << wert;
    }
    EXPECT_FALSE(isGrossbuchstabeA_Z(64));
    EXPECT_FALSE(isGrossbuchstabeA_Z(91));
    EXPECT_TRUE(isGrossbuchstabeA_L('L'));
    EXPECT_FALSE(isGrossbuchstabeA_L('M'));
    EXPECT_FALSE(isGrossbuchstabeA_L('a'));
}

TEST(ETinPruefung, ETinFollowsItsPattern) {
    struct Fall {
        voba::VobaString text;
        bool gueltig;
    };
    std::vector<Fall> const faelle {
        {"MSTRMNPT12A34Z", true},
        {"ABCDEFGH00L99A", true},
        {"MSTRMNPT12A34ZX", true},
        {"MSTRMNPT12A34Z 1", true},
        {"", false},
        {"MSTRMNPT12A34", false},
        {"MSTRMNPT12M34Z", false},
        {"mSTRMNPT12A34Z", false},
        {"MSTRMNPT12a34Z", false},
        {"MSTRMNPT12A34z", false},
        {"MSTRMNP112A34Z", false},
        {"MSTRMNPTX2A34Z", false},
        {"MSTRMNPT12A3XZ", false},
        {"MSTRMNPT12A341", false},
        {"\xC4STRMNPT12A34Z", false},
        {"MSTRMNPT12A34\xDC", false},
        {voba::VobaString("MSTRMNPT12A3\0Z", 14), false},
    };
    for (Fall const& fall : faelle) EXPECT_EQ(iseTIN(fall.text), fall.gueltig) << '"' << fall.text << '"';
}

TEST(ETinPruefung, AllowanceNumberFollowsItsPattern) {
    struct Fall {
        voba::VobaString text;
        bool gueltig;
    };
    std::vector<Fall> const faelle {
        {"12345678A123", true},
        {"12345678z123", true},
        {"12345678A1234", true},
        {"", false},
        {"12345678A12", false},
        {"1234567AA123", false},
        {"123456789123", false},
        {"12345678A12B", false},
        {"12345678\xE4" "123", false},
        {"12345678-123", false},
    };
    for (Fall const& fall : faelle) {
        EXPECT_EQ(isSozialversicherungZulagenNummer(fall.text), fall.gueltig) << '"' << fall.text << '"';
    }
}
