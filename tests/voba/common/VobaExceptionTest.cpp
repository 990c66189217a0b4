/*
 * Pins how the library's exceptions are caught and what they carry. The static assertions fix the
 * class relations at compile time, the first tests read back number, code and text, and the last
 * two throw and watch which handler is entered. One of these throws comes from parsing a period in
 * the library, the other from a local lambda.
 */
#include "voba/common/Latin9.h"
#include "voba/common/Veranlagungszeitraum.h"
#include "voba/common/VobaException.h"

#include <gtest/gtest.h>

#include <exception>
#include <type_traits>

using voba::exception::InvalidFormatException;
using voba::exception::VobaException;
using namespace voba::literals;

static_assert(!std::is_convertible_v<VobaException*, std::exception*>,
              "a handler for std::exception must not catch the library's exceptions");
// Catching by base reference needs a public, unambiguous base, which is just what this pointer
// conversion tests.
static_assert(std::is_convertible_v<InvalidFormatException*, VobaException*>);

TEST(VobaException, CarriesNumberCodeAndMessage) {
    VobaException const fehler(0, 17, "Meldung");
    EXPECT_EQ(fehler.getFehlerNummer(), 0);
    EXPECT_EQ(fehler.getFehlerCode(), 17);
    EXPECT_STREQ(fehler.what(), "Meldung");
    EXPECT_EQ(fehler.getMeldung(), "Meldung");
}

TEST(VobaException, InvalidFormatAlwaysHasNumberZeroAndCodeMinusFour) {
    InvalidFormatException const fehler("x");
    EXPECT_EQ(fehler.getFehlerNummer(), 0);
    EXPECT_EQ(fehler.getFehlerCode(), -4);
}

// The period's parser lives in the library, so the exception crosses the
// library boundary before the handler sees it.
TEST(VobaException, HandlerForBaseCatchesInvalidFormatFromTheLibrary) {
    // Without this flag a parse that throws nothing would skip the handler and the expectations
    // inside it, and the test would pass.
    bool gefangen = false;
    try {
        Veranlagungszeitraum zeitraum;
        zeitraum.parseZeitraumString("12345", "YYYY");
    } catch (VobaException const& fehler) {
        gefangen = true;
        EXPECT_EQ(fehler.getFehlerCode(), -4);
        EXPECT_STREQ(fehler.what(), "Ungültige String Länge"_latin9);
        EXPECT_NE(dynamic_cast<InvalidFormatException const*>(&fehler), nullptr);
    }
    EXPECT_TRUE(gefangen);
}

TEST(VobaException, HandlerForStdExceptionCatchesNeither) {
    auto wirf = [](bool invalidFormat) {
        if (invalidFormat) throw InvalidFormatException("x");
        throw VobaException(0, 17, "y");
    };
    for (bool const invalidFormat : {true, false}) {
        bool vonStd = false;
        bool vonVoba = false;
        try {
            // The inner handler gets the first chance; if it took the exception, the outer one
            // would stay unused and both flags would fail.
            try {
                wirf(invalidFormat);
            } catch (std::exception const&) {
                vonStd = true;
            }
        } catch (VobaException const&) {
            vonVoba = true;
        }
        EXPECT_FALSE(vonStd);
        EXPECT_TRUE(vonVoba);
    }
}
