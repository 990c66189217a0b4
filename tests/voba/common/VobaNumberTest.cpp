/*
 * Tests the library's exact fraction type: a 64-bit numerator over a 64-bit denominator, built
 * from text or from two integers, reduced on construction, then added, compared and printed. A
 * denominator of 0 marks a number without a value, and results beyond the 64-bit range become such
 * a number instead of wrapping. Zero is the exception to reduction, as it may keep its
 * denominator. Fixed tables cover the edges, and for construction and sums two 128-bit reference
 * calculations supply the expected values, for random pairs and for a grid of chosen fractions.
 */
#include "voba/common/VobaNumber.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using voba::VobaString;

namespace {

// The magnitudes of the two bounds differ by one: minWert is -2^63, whose negation exceeds
// maxWert, and many rows below turn on that.
constexpr std::int64_t maxWert = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minWert = std::numeric_limits<std::int64_t>::min();

// Holds the raw fields a row expects, with no reduction or sign rule of its own.
struct Bruch {
    std::int64_t zaehler;
    std::int64_t nenner;
};

void erwarteBruch(VobaNumber const& zahl, Bruch erwartet) {
    EXPECT_EQ(zahl.getZaehler(), erwartet.zaehler);
    EXPECT_EQ(zahl.getNenner(), erwartet.nenner);
    // The flag has to be set even for 0/100 and 5/0, so it says that reduction has been dealt
    // with, not that the fields are coprime.
    EXPECT_TRUE(zahl.isGekuerzt());
}

}  // namespace

TEST(VobaNumber, ParsesGermanNumberTextAndReduces) {
    struct Fall {
        std::string text;
        Bruch bruch;
    };
    // Digits are collected into one integer while the separators set the denominator: 12,5% is 125
    // over 10 * 100, reduced to 1/8. Points are skipped, and a second comma or slash does not end
    // the number, so 1,2,3 is 123/100 and 1/2/3 is 1/23. Position matters too: a leading comma is
    // ignored, and a minus behind the digits leaves 5 positive. Digits after a percent sign no
    // longer count, and a slash with no digits behind it gives the denominator 0.
    std::vector<Fall> const faelle = {
        {"12,50", {25, 2}},
        {"1.000,50", {2001, 2}},
        {"-3/4", {-3, 4}},
        {"15%", {3, 20}},
        {"12,5%", {1, 8}},
        {"1/2/3", {1, 23}},
        {",5", {5, 1}},
        {"5-", {5, 1}},
        {"abc", {0, 1}},
        {"", {0, 1}},
        {"-", {0, 1}},
        {"1/0", {1, 0}},
        {"1/", {1, 0}},
        {"0%", {0, 100}},
        {"0,00", {0, 100}},
        {"  -12 EUR", {-12, 1}},
        {"x-0,5", {-1, 2}},
        {"1,2,3", {123, 100}},
        {"7%9", {7, 100}},
        {"6/4", {3, 2}},
        {"9223372036854775807", {maxWert, 1}},
        {"-9223372036854775807", {-maxWert, 1}},
        {"92233720368547758,07%", {maxWert, 10000}},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.text);
        erwarteBruch(VobaNumber(VobaString(fall.text)), fall.bruch);
    }
}

TEST(VobaNumber, TextBeyondThe64BitRangeGivesTheUndefinedNumber) {
    // The range is judged on the unreduced fields: 1,000000000000000000% equals 1/100, which would
    // fit, yet its denominator is 10^20 before reduction.
    std::vector<std::string> const texte = {
        "9223372036854775808",    // numerator
        "-9223372036854775808",   // numerator before its sign is applied
        "0,0000000000000000001",  // 19 decimal places: denominator 10^19
        "1,000000000000000000%",  // 10^18 times 100
        "1/9223372036854775808",  // denominator
        "99999999999999999999/3",
    };
    for (auto const& text : texte) {
        SCOPED_TRACE(text);
        erwarteBruch(VobaNumber(VobaString(text)), {0, 0});
    }
}

TEST(VobaNumber, ConstructionFromTwoIntegersReducesAndKeepsTheSignInTheNumerator) {
    struct Fall {
        Bruch eingabe;
        Bruch bruch;
    };
    // Reduction comes before the sign change: 2 over minWert is halved to 1 over -2^62, and that
    // denominator can then be made positive. The rows 0/100 and 5/0 keep their fields although
    // these have a common divisor.
    std::vector<Fall> const faelle = {
        {{0, 1}, {0, 1}},   {{4, 2}, {2, 1}},       {{-6, 4}, {-3, 2}},
        {{6, -4}, {-3, 2}}, {{0, 100}, {0, 100}},   {{5, 0}, {5, 0}},
        {{7, 1}, {7, 1}},   {{minWert, 2}, {minWert / 2, 1}},
        // A negative denominator gives its sign to the numerator.
        {{-6, -4}, {3, 2}}, {{1, -2}, {-1, 2}},     {{0, -5}, {0, 5}},
        {{5, -1}, {-5, 1}}, {{2, minWert}, {-1, -(minWert / 2)}},
        {{minWert, -2}, {-(minWert / 2), 1}},
        // -2^63 that does not reduce cannot change its sign, but a zero is 0.
        {{1, minWert}, {0, 0}}, {{minWert, -1}, {0, 0}}, {{0, minWert}, {0, 1}},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.eingabe.zaehler) + "/" + std::to_string(fall.eingabe.nenner));
        erwarteBruch(VobaNumber(fall.eingabe.zaehler, fall.eingabe.nenner), fall.bruch);
    }
    erwarteBruch(VobaNumber(), {0, 1});
    erwarteBruch(VobaNumber::getUndefined(), {0, 0});
    // Comparing addresses shows that the getter hands out the shared object itself and not a copy.
    EXPECT_EQ(&VobaNumber::getUndefined(), &VobaNumber::undefined);
}

TEST(VobaNumber, KuerzenWithoutForceLeavesAReducedNumberAlone) {
    VobaNumber const zahl(6, 4);
    // The constructor has already made 3/2 of 6/4, so neither call finds a common divisor. Both
    // are made on a const number, so callers need no writable object to reduce one.
    zahl.kuerzen(false);
    erwarteBruch(zahl, {3, 2});
    zahl.kuerzen(true);
    erwarteBruch(zahl, {3, 2});
}

TEST(VobaNumber, GgtAndKgvWorkOnMagnitudes) {
    struct Fall {
        std::int64_t a;
        std::int64_t b;
        std::int64_t ggT;
        std::int64_t kgV;
    };
    // A zero argument makes both results 0, where the usual convention gives 5 as the divisor of 0
    // and 5. The multiple is also 0 when it overflows: for minWert and 2^62 the divisor is 2^62
    // and the multiple 2^63, one more than maxWert. A caller cannot tell from a multiple of 0
    // which of the two happened.
    std::vector<Fall> const faelle = {
        {0, 5, 0, 0},
        {0, 6, 0, 0},
        {-12, 18, 6, 36},
        {12, -18, 6, 36},
        {-4, 6, 2, 12},
        {7, 7, 7, 7},
        {48, 180, 12, 720},
        {17, 5, 1, 85},
        {minWert, std::int64_t{1} << 62, std::int64_t{1} << 62, 0},
        {maxWert, maxWert - 1, 1, 0},  // the multiple leaves the 64-bit range
    };
    VobaNumber const zahl;
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.a) + ", " + std::to_string(fall.b));
        EXPECT_EQ(zahl.ggT(fall.a, fall.b), fall.ggT);
        EXPECT_EQ(zahl.kgV(fall.a, fall.b), fall.kgV);
    }
}

TEST(VobaNumber, GgtAndKgvTakeLongLongArguments) {
    // Parameter and result types are pinned exactly because long long and std::int64_t are
    // distinct types on platforms where the latter is long, even though their width is the same.
    static_assert(std::is_same_v<decltype(&VobaNumber::ggT), std::int64_t (VobaNumber::*)(long long, long long) const>);
    static_assert(std::is_same_v<decltype(&VobaNumber::kgV), std::int64_t (VobaNumber::*)(long long, long long) const>);
    long long const a = -12;
    long long const b = 18;
    EXPECT_EQ(VobaNumber().ggT(a, b), 6);
    EXPECT_EQ(VobaNumber().kgV(a, b), 36);
}

TEST(VobaNumber, FractionTextShowsNumeratorAndDenominator) {
    struct Fall {
        VobaNumber zahl;
        char const* text;
    };
    // A denominator of 1 is dropped, so 7/1 prints as 7, but a zero keeps its own and prints as
    // 0/100. A denominator of 0 gives the dash whatever the numerator is.
    std::vector<Fall> const faelle = {
        {VobaNumber(25, 2), "25/2"}, {VobaNumber(-3, 4), "-3/4"}, {VobaNumber(7, 1), "7"},
        {VobaNumber(0, 100), "0/100"}, {VobaNumber(1, 0), "-"},   {VobaNumber::undefined, "-"},
        {VobaNumber(minWert, 1), "-9223372036854775808"},
    };
    for (auto const& fall : faelle) EXPECT_EQ(fall.zahl.toString(), fall.text);
}

TEST(VobaNumber, DecimalTextRoundsByMode) {
    using R = VobaNumber::RUNDUNG;
    struct Fall {
        VobaNumber zahl;
        int stellen;
        // Asks for a plus sign on numbers that are not negative, zero included. A minus appears
        // without it, and the undefined number stays a bare dash.
        bool vorzeichen;
        R modus;
        char const* text;
    };
    // The modes part ways at -12,5 without decimal places: KAUFMAENNISCH takes the half away from
    // zero to -13, AUFRUNDEN goes up to -12, ABRUNDEN goes down to -13, VON_NULL_WEG gives -13 and
    // ABSCHNEIDEN -12. For positive numbers up and away from zero coincide, so the negative rows
    // are needed to tell them apart.
    R const k = VobaNumber::KAUFMAENNISCH;
    R const auf = VobaNumber::AUFRUNDEN;
    R const ab = VobaNumber::ABRUNDEN;
    R const weg = VobaNumber::VON_NULL_WEG;
    R const schneiden = VobaNumber::ABSCHNEIDEN;
    // The sign comes from the number before rounding, so -1/1000 with two places prints -0,00.
    // Rounding up can carry into the integer part, as 0,999 becomes 1,00. With negative places the
    // rounded quotient by the power of ten is followed by that many zeros, and a quotient of 0 is
    // not written: 95 with -1 gives 10 and one zero, 49 with -2 just 00. A fraction counts as
    // remainder too, so AUFRUNDEN raises 1200,1 to 1300.
    std::vector<Fall> const faelle = {
        {VobaNumber(25, 2), 2, false, k, "12,50"},
        {VobaNumber(0, 100), 2, false, k, "0,00"},
        {VobaNumber(25, 2), 0, false, k, "13"},
        {VobaNumber(25, 2), 0, false, auf, "13"},
        {VobaNumber(25, 2), 0, false, ab, "12"},
        {VobaNumber(25, 2), 0, false, weg, "13"},
        {VobaNumber(25, 2), 0, false, schneiden, "12"},
        {VobaNumber(25, 2), 0, false, static_cast<R>(7), "13"},
        {VobaNumber(-25, 2), 0, false, k, "-13"},
        {VobaNumber(-25, 2), 0, false, auf, "-12"},
        {VobaNumber(-25, 2), 0, false, ab, "-13"},
        {VobaNumber(-25, 2), 0, false, weg, "-13"},
        {VobaNumber(-25, 2), 0, false, schneiden, "-12"},
        {VobaNumber(1, 3), 2, false, k, "0,33"},
        {VobaNumber(1, 3), 2, false, auf, "0,34"},
        {VobaNumber(1, 3), 2, false, ab, "0,33"},
        {VobaNumber(1, 3), 2, false, weg, "0,34"},
        {VobaNumber(-1, 3), 2, false, auf, "-0,33"},
        {VobaNumber(-1, 3), 2, false, ab, "-0,34"},
        {VobaNumber(-1, 3), 2, false, weg, "-0,34"},
        {VobaNumber(-1, 3), 2, false, schneiden, "-0,33"},
        {VobaNumber(5, 1), 2, false, weg, "5,00"},
        {VobaNumber(2, 3), 2, false, k, "0,67"},
        {VobaNumber(999, 1000), 2, false, k, "1,00"},
        {VobaNumber(12345, 100), 1, false, k, "123,5"},
        {VobaNumber(12345, 100), 1, false, schneiden, "123,4"},
        {VobaNumber(-1, 1000), 2, false, k, "-0,00"},
        {VobaNumber(5, 1), 0, true, k, "+5"},
        {VobaNumber(0, 1), 2, true, k, "+0,00"},
        {VobaNumber(-5, 1), 0, true, k, "-5"},
        {VobaNumber(19, 20), 0, false, k, "1"},
        {VobaNumber(minWert, 1), 0, false, k, "-9223372036854775808"},
        {VobaNumber(1, maxWert), 3, false, weg, "0,001"},
        // Rounding before the decimal comma.
        {VobaNumber(1234, 1), -2, false, k, "1200"},
        {VobaNumber(1250, 1), -2, false, k, "1300"},
        {VobaNumber(1249, 1), -2, false, k, "1200"},
        {VobaNumber(49, 1), -2, false, k, "00"},
        {VobaNumber(3, 1), -1, false, k, "0"},
        {VobaNumber(95, 1), -1, false, k, "100"},
        {VobaNumber(1234, 1), -2, false, auf, "1300"},
        {VobaNumber(1200, 1), -2, false, auf, "1200"},
        {VobaNumber(12001, 10), -2, false, auf, "1300"},
        {VobaNumber(12001, 10), -2, false, weg, "1300"},
        {VobaNumber(1250, 1), -2, false, schneiden, "1200"},
        {VobaNumber(-1234, 1), -2, false, ab, "-1300"},
        {VobaNumber(-1201, 1), -2, false, auf, "-1200"},
        {VobaNumber(-49, 1), -2, false, k, "-00"},
        {VobaNumber(123, 1), -22, false, k, "0000000000000000000000"},
        {VobaNumber(-123, 1), -22, false, weg, "-0000000000000000000000"},
        {VobaNumber(1, 1), -21, false, weg, "1000000000000000000000"},
        {VobaNumber(maxWert, 1), -19, false, k, "10000000000000000000"},
        {VobaNumber(maxWert, 1), -20, false, k, "00000000000000000000"},
        // The undefined number.
        {VobaNumber(1, 0), 2, true, k, "-"},
        {VobaNumber::undefined, -3, false, weg, "-"},
        {VobaNumber::undefined, 0, true, static_cast<R>(7), "-"},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(std::string(fall.zahl.toString()) + " with " + std::to_string(fall.stellen) + " places, mode " +
                     std::to_string(static_cast<int>(fall.modus)));
        EXPECT_EQ(fall.zahl.toString(fall.stellen, fall.vorzeichen, fall.modus), fall.text);
    }
}

TEST(VobaNumber, ComparisonsAreExactAndFalseForUndefinedNumbers) {
    struct Fall {
        VobaNumber a;
        VobaNumber b;
        bool gleich;
        bool kleiner;
        bool groesser;
    };
    // The order is that of the cross products: 1/3 is below 1/2 because 1 * 2 is less than 1 * 3.
    // With m for maxWert, (m - 1)/m against (m - 2)/(m - 1) compares (m - 1)^2 with m * (m - 2).
    // These differ by 1, so an approximate or 64-bit product could not decide the row.
    std::vector<Fall> const faelle = {
        {VobaNumber(-1, 2), VobaNumber(0), false, true, false},
        {VobaNumber(1, -2), VobaNumber(0), false, true, false},
        {VobaNumber(0), VobaNumber(1, -2), false, false, true},
        {VobaNumber(-1, -2), VobaNumber(1, 2), true, false, false},
        {VobaNumber(1, -3), VobaNumber(-1, 2), false, false, true},
        {VobaNumber(0), VobaNumber(1, 3), false, true, false},
        {VobaNumber(1, 3), VobaNumber(1, 2), false, true, false},
        {VobaNumber(0, 100), VobaNumber(0), true, false, false},
        {VobaNumber(1), VobaNumber(1, 2), false, false, true},
        {VobaNumber(VobaString("12,50")), VobaNumber(25, 2), true, false, false},
        {VobaNumber(1, 0), VobaNumber(1), false, false, false},
        {VobaNumber(1), VobaNumber(1, 0), false, false, false},
        {VobaNumber(1, 0), VobaNumber(1, 0), true, false, false},
        {VobaNumber(1, 0), VobaNumber(2, 0), false, false, false},
        {VobaNumber::undefined, VobaNumber(0), false, false, false},
        // Cross products beyond 64 bits.
        {VobaNumber(maxWert - 1, maxWert), VobaNumber(maxWert - 2, maxWert - 1), false, false, true},
        {VobaNumber(minWert, maxWert), VobaNumber(maxWert, maxWert - 1), false, true, false},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.a.toString() + " vs " + fall.b.toString());
        EXPECT_EQ(fall.a == fall.b, fall.gleich);
        // An undefined number is unequal to 0 and yet neither smaller nor greater, so code must
        // not conclude equality from two false order comparisons. Two numbers with the same
        // fields, such as 1/0 twice, are still equal.
        EXPECT_EQ(fall.a != fall.b, !fall.gleich);
        EXPECT_EQ(fall.a < fall.b, fall.kleiner);
        EXPECT_EQ(fall.a > fall.b, fall.groesser);
    }
}

TEST(VobaNumber, SumIsReducedAndUndefinedWhenItLeavesThe64BitRange) {
    struct Fall {
        VobaNumber a;
        VobaNumber b;
        Bruch summe;
    };
    // A denominator of 0 in either summand carries over to the sum, and a sum of zero can keep the
    // joint denominator, so -3/4 plus 3/4 is 0/4. The range is judged after reduction: in the row
    // with sixths and tenths the two products over 30 nearly cancel and leave 4/30, which is 2/15.
    std::vector<Fall> const faelle = {
        {VobaNumber(1, 2), VobaNumber(1, 3), {5, 6}},
        {VobaNumber(1, 2), VobaNumber(1, 2), {1, 1}},
        {VobaNumber(1, 2), VobaNumber(1, 0), {1, 0}},
        {VobaNumber(1, 0), VobaNumber(1, 2), {1, 0}},
        {VobaNumber(1, 0), VobaNumber(2, 0), {3, 0}},
        {VobaNumber::undefined, VobaNumber(5), {0, 0}},
        {VobaNumber(0, 100), VobaNumber(0, 100), {0, 100}},
        {VobaNumber(0, 100), VobaNumber(1, 4), {1, 4}},
        {VobaNumber(-3, 4), VobaNumber(3, 4), {0, 4}},
        {VobaNumber(maxWert, 2), VobaNumber(maxWert, 2), {maxWert, 1}},
        // 5 * 4611686018427387905 leaves 64 bits on the way, the reduced sum does not.
        {VobaNumber(4611686018427387905, 6), VobaNumber(-7686143364045646507, 10), {2, 15}},
        {VobaNumber(-maxWert), VobaNumber(-1), {minWert, 1}},
        {VobaNumber(maxWert), VobaNumber(1), {0, 0}},
        {VobaNumber(minWert), VobaNumber(-1), {0, 0}},
        {VobaNumber(1, maxWert), VobaNumber(1, maxWert - 1), {0, 0}},
        // A zero whose joint denominator leaves 64 bits is still 0.
        {VobaNumber(0, 6168301247897353058), VobaNumber(0, 9038408231869780144), {0, 1}},
        {VobaNumber(0, maxWert), VobaNumber(0, maxWert - 1), {0, 1}},
        {VobaNumber(1, maxWert), VobaNumber(-1, maxWert), {0, maxWert}},
    };
    for (auto const& fall : faelle) {
        SCOPED_TRACE(fall.a.toString() + " + " + fall.b.toString());
        VobaNumber summe = fall.a;
        // Bound as a reference so that its address can be compared with that of summe, which shows
        // that += returns its left operand.
        VobaNumber& ergebnis = (summe += fall.b);
        EXPECT_EQ(&ergebnis, &summe);
        erwarteBruch(summe, fall.summe);
    }
}

namespace {

// The sum as the exact fraction a × (d / g) + c × (b / g) over (b / g) × d,
// reduced unless its numerator is 0 or its denominator 1, computed on 128
// bits; when the fraction leaves 64 bits 0/1 for a zero, the undefined
// number for the others.
Bruch referenzSumme(VobaNumber const& x, VobaNumber const& y) {
    auto const betrag = [](__int128 w) { return w < 0 ? -w : w; };
    auto const ggT = [&](__int128 a, __int128 b) {
        a = betrag(a);
        b = betrag(b);
        while (b != 0) {
            __int128 const r = a % b;
            a = b;
            b = r;
        }
        return a;
    };
    // The two denominators must not both be 0, for then g is 0 and the divisions by it are
    // undefined. 128 bits suffice for the sum: each product stays below 2^126 in magnitude, so the
    // sum stays below 2^127.
    __int128 const b = x.getNenner();
    __int128 const d = y.getNenner();
    __int128 const g = ggT(b, d);
    __int128 zaehler = static_cast<__int128>(x.getZaehler()) * (d / g) + static_cast<__int128>(y.getZaehler()) * (b / g);
    __int128 nenner = (b / g) * d;
    // A zero skips this step to keep its joint denominator. Otherwise the divisor would be the
    // denominator itself, and -3/4 plus 3/4 would come out as 0/1 instead of 0/4.
    if (zaehler != 0 && nenner != 1) {
        __int128 const teiler = ggT(zaehler, nenner);
        zaehler /= teiler;
        nenner /= teiler;
    }
    // Tested after the reduction, so an intermediate value that shrinks back into range counts as
    // representable.
    if (zaehler < minWert || zaehler > maxWert || nenner < minWert || nenner > maxWert) {
        return {0, zaehler == 0 ? 1 : 0};
    }
    return {static_cast<std::int64_t>(zaehler), static_cast<std::int64_t>(nenner)};
}

__int128 betrag128(__int128 wert) { return wert < 0 ? -wert : wert; }

// Euclid's algorithm on magnitudes: for 12 and 18 the pair runs through (18, 12), (12, 6) and (6,
// 0) and gives 6. If one argument is 0 it returns the magnitude of the other, unlike the library's
// ggT.
__int128 ggT128(__int128 a, __int128 b) {
    a = betrag128(a);
    b = betrag128(b);
    while (b != 0) {
        __int128 const r = a % b;
        a = b;
        b = r;
    }
    return a;
}

bool passtIn64(__int128 wert) { return wert >= minWert && wert <= maxWert; }

// The exact value p/q of a fraction in lowest terms with q > 0 (0 as 0/1),
// from a numerator and a denominator other than 0, on 128 bits.
struct Exakt {
    __int128 zaehler;
    __int128 nenner;
};

Exakt exakt(__int128 zaehler, __int128 nenner) {
    // Moving the sign up first gives each value one form: 6 over -4 becomes -6 over 4 and then
    // -3/2. Negating -2^63 works here because 128 bits can hold 2^63.
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    if (zaehler == 0) return {0, 1};
    __int128 const g = ggT128(zaehler, nenner);
    return {zaehler / g, nenner / g};
}

// A number made by the library is the exact value: reduced (a zero over any
// positive denominator), or the undefined number only when the value in
// lowest terms does not fit in 64 bits.
void erwarteWert(VobaNumber const& zahl, Exakt wert) {
    // The undefined number is accepted if a field of the reduced value needs more than 64 bits.
    // For zero it is a failure, since 0/1 fits.
    if (zahl.getNenner() == 0) {
        EXPECT_TRUE(wert.zaehler != 0 && (!passtIn64(wert.zaehler) || !passtIn64(wert.nenner)))
            << "undefined although the value fits";
        return;
    }
    EXPECT_GT(zahl.getNenner(), 0);
    if (wert.zaehler == 0) {
        EXPECT_EQ(zahl.getZaehler(), 0);
        return;
    }
    EXPECT_TRUE(zahl.getZaehler() == wert.zaehler && zahl.getNenner() == wert.nenner) << "a wrong number";
}

// Integers of every size: small ones, ones near the powers of two, the
// bounds, and zero, in both signs.
std::int64_t zufallsZahl(std::mt19937_64& zufall) {
    // One draw picks the case and, through the bit worth 64, the sign or the bound; further draws
    // give the size. Taking remainders of the raw engine output, not a standard distribution,
    // keeps the sequence for a seed the same across standard libraries.
    std::uint64_t const roh = zufall();
    switch (roh % 6) {
        case 0: return 0;
        case 1: return static_cast<std::int64_t>(zufall() % 2001) - 1000;
        // Yields minWert or one of the three largest values.
        case 2: return (roh & 64) != 0 ? minWert : maxWert - static_cast<std::int64_t>(zufall() % 3);
        case 3: {
            // The exponent ends at 62, so the largest value is 2^62 + 1 and neither the shift nor
            // the sum overflows. At exponent 0 the values are 0, 1 and 2.
            int const stellen = static_cast<int>(zufall() % 63);
            std::int64_t const wert = (std::int64_t{1} << stellen) + static_cast<std::int64_t>(zufall() % 3) - 1;
            return (roh & 64) != 0 ? -wert : wert;
        }
        // Remainders 4 and 5 both come here, about a third of the draws, and use all 64 bits, so
        // half of these numbers are negative.
        default: return static_cast<std::int64_t>(zufall());
    }
}

}  // namespace

TEST(VobaNumber, ConstructionAndSumsOfRandomFractionsGiveTheExactValueOrUndefinedOnlyBeyond64Bits) {
    // The fixed seed repeats the same pairs in each run, so a failure can be reproduced.
    std::mt19937_64 zufall(20240611);
    for (int i = 0; i < 200000; ++i) {
        std::int64_t const z1 = zufallsZahl(zufall);
        std::int64_t const n1 = zufallsZahl(zufall);
        std::int64_t const z2 = zufallsZahl(zufall);
        std::int64_t n2 = zufallsZahl(zufall);
        // Every tenth pair shares its denominator.
        if (i % 10 == 0) n2 = n1;
        // exakt needs a denominator other than 0. The check stands after n1 may have been copied,
        // so it sees the final n2.
        if (n1 == 0 || n2 == 0) continue;
        SCOPED_TRACE(std::to_string(z1) + "/" + std::to_string(n1) + " + " + std::to_string(z2) + "/" +
                     std::to_string(n2));
        VobaNumber const a(z1, n1);
        VobaNumber const b(z2, n2);
        {
            SCOPED_TRACE("construction");
            erwarteWert(a, exakt(z1, n1));
        }
        // An undefined summand has no exact value with which a sum could be compared.
        if (a.getNenner() == 0 || b.getNenner() == 0) continue;
        VobaNumber summe = a;
        summe += b;
        SCOPED_TRACE("sum");
        // Built from the stored fields, whose values were checked above: for 1/3 and 1/2 it is 1 *
        // 2 + 1 * 3 over 3 * 2, or 5/6. Each cast comes before its multiplication, since the
        // product could overflow in 64 bits.
        erwarteWert(summe, exakt(static_cast<__int128>(a.getZaehler()) * b.getNenner() +
                                     static_cast<__int128>(b.getZaehler()) * a.getNenner(),
                                 static_cast<__int128>(a.getNenner()) * b.getNenner()));
        // Ends at the first bad pair, as one defect could otherwise report thousands of failures.
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(VobaNumber, SumOfDifferentDenominatorsEqualsTheReducedExactFraction) {
    std::vector<VobaNumber> zahlen;
    // Eight numerators over eight denominators give 64 numbers, and pairing each with each also
    // forms every sum with its operands exchanged. The zeros keep their denominators, so a pair
    // over 2^40 and maxWert makes a zero whose joint denominator leaves 64 bits.
    for (std::int64_t const z : {std::int64_t{1}, std::int64_t{-7}, std::int64_t{12}, std::int64_t{999999937},
                                 std::int64_t{123456789012}, maxWert / 3, minWert / 5, std::int64_t{0}}) {
        for (std::int64_t const n : {std::int64_t{2}, std::int64_t{3}, std::int64_t{100}, std::int64_t{-4},
                                     std::int64_t{360}, std::int64_t{1} << 40, std::int64_t{999999937}, maxWert}) {
            zahlen.emplace_back(z, n);
        }
    }
    for (VobaNumber const& a : zahlen) {
        for (VobaNumber const& b : zahlen) {
            // The stored denominators are compared, not the listed ones, since reduction can make
            // them equal: 12/2 and 12/3 become 6/1 and 4/1.
            if (a.getNenner() == b.getNenner()) continue;
            SCOPED_TRACE(a.toString() + " + " + b.toString());
            VobaNumber summe = a;
            summe += b;
            Bruch const erwartet = referenzSumme(a, b);
            // Stricter than erwarteWert, as the denominator of a zero has to match too.
            EXPECT_EQ(summe.getZaehler(), erwartet.zaehler);
            EXPECT_EQ(summe.getNenner(), erwartet.nenner);
        }
    }
}

TEST(VobaNumber, DecimalTextRefusesMoreThanTheBoundOfPlaces) {
    struct Fall {
        int stellen;
        char const* text;  // null: as long as the places ask for
    };
    // The bound itself is still allowed in both directions, and one place more gives an empty
    // text. The last entry is the smallest int, written as a difference because its magnitude does
    // not fit in int; a range check that negated it would overflow.
    Fall const faelle[] = {
        {VobaNumber::MAX_STELLEN, nullptr},   {-VobaNumber::MAX_STELLEN, nullptr},
        {VobaNumber::MAX_STELLEN + 1, ""},    {-VobaNumber::MAX_STELLEN - 1, ""},
        {0x7FFFFFFF, ""},                     {-0x7FFFFFFF - 1, ""},
    };
    VobaNumber const drittel(1, 3);
    for (auto const& fall : faelle) {
        VobaString const text = drittel.toString(fall.stellen, false, VobaNumber::KAUFMAENNISCH);
        if (fall.text != nullptr) {
            EXPECT_EQ(text, fall.text) << fall.stellen;
        } else if (fall.stellen > 0) {
            // 1/3 repeats the digit 3 and does not round up, so the expected text can be built for
            // any number of places.
            EXPECT_EQ(text, "0," + std::string(static_cast<std::size_t>(fall.stellen), '3'));
        } else {
            // Rounded to a power of ten, 1/3 becomes 0, of which just the appended zeros are
            // printed.
            EXPECT_EQ(text, std::string(static_cast<std::size_t>(-fall.stellen), '0'));
        }
        // The dash comes out even for a refused number of places, so being undefined takes
        // precedence over the bound.
        EXPECT_EQ(VobaNumber::undefined.toString(fall.stellen, true, VobaNumber::KAUFMAENNISCH), "-") << fall.stellen;
    }
}
