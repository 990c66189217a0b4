// The exact number of field values: a fraction of two signed 64-bit integers,
// so that amounts, percentages and quantities written as German decimal text
// ("12,50", "15%", "3/4") are held without rounding error. A number whose
// denominator is 0 is undefined; it prints as "-", is neither less nor
// greater than any number and makes every sum undefined.
//
// Numbers made from text, from two integers and by += are reduced, except
// that a numerator or denominator of 0 is never divided (0/100 stays 0/100).
// Reducing changes no value, so the const comparisons may reduce their left
// operand. Where a parse or a sum leaves the 64-bit range the result is the
// undefined number 0/0, never a wrong value; a zero whose denominator would
// leave the range is 0/1. Comparisons are exact for every pair of numbers.
// No operation raises an error or logs.
#pragma once

#include "voba/common/VobaString.h"

#include <bit>
#include <cstdint>
#include <utility>

class VobaNumber {
public:
    // How toString with a number of places treats what lies beyond the last
    // kept digit. Every value that is not listed rounds like KAUFMAENNISCH.
    enum RUNDUNG : int {
        KAUFMAENNISCH = 0,  // half a unit or more away from zero
        AUFRUNDEN = 1,      // toward plus infinity
        ABRUNDEN = 2,       // toward minus infinity
        VON_NULL_WEG = 3,   // away from zero
        ABSCHNEIDEN = 4,    // toward zero
    };

    static constexpr int MAX_STELLEN = 64;

    // The process-wide undefined number 0/0.
    static VobaNumber const undefined;
    static VobaNumber const& getUndefined() { return undefined; }

    // The numerator carries the sign: a negative denominator moves it there
    // (6/-4 gives -3/2); where that leaves the 64-bit range (a denominator or
    // numerator of -2^63 that does not reduce) the number is undefined, but
    // 0/-2^63 is 0/1.
    VobaNumber(std::int64_t zaehler = 0, std::int64_t nenner = 1)
        : zaehler(zaehler), nenner(nenner), gekuerzt(false) {
        kuerzen(false);
        if (this->nenner < 0) vorzeichenInDenZaehler();
    }
    // German number text: digits, a decimal comma, '/' before a denominator,
    // a leading '-', and '%' (which ends the text) for hundredths. Other
    // characters are skipped; a text without digits gives 0, one with '/'
    // and no denominator digit (or a 0 one) the undefined number n/0.
    explicit VobaNumber(voba::VobaString const& text);
    VobaNumber(VobaNumber const& other) = default;
    VobaNumber& operator=(VobaNumber const& other) = default;

    std::int64_t getZaehler() const { return zaehler; }
    std::int64_t getNenner() const { return nenner; }
    bool isGekuerzt() const { return gekuerzt; }

    // ggT and kgV take `long long`, the parameter type that callers outside
    // the library are built against (std::int64_t is `long` here).
    // The greatest common divisor of the magnitudes; 0 when either is 0.
    // (For two most negative 64-bit values the divisor 2^63 comes back as
    // that bit pattern, the most negative value.)
    std::int64_t ggT(long long a, long long b) const {
        return static_cast<std::int64_t>(ggTBetrag(betrag(a), betrag(b)));
    }
    // The least common multiple of the magnitudes; 0 when either is 0 or the
    // multiple lies beyond the signed 64-bit range.
    std::int64_t kgV(long long a, long long b) const;

    // Reduces in place; without `erzwingen` a number marked reduced stays as it is.
    void kuerzen(bool erzwingen) const {
        if (!erzwingen && gekuerzt) return;
        if (nenner != 1 && zaehler != 0 && nenner != 0) {
            std::uint64_t const g = ggTBetrag(betrag(zaehler), betrag(nenner));
            if (g > 1) {
                zaehler = geteilt(zaehler, g);
                nenner = geteilt(nenner, g);
            }
        }
        gekuerzt = true;
    }

    // "-" when undefined, the numerator alone when the denominator is 1,
    // else numerator "/" denominator.
    voba::VobaString toString() const;
    // The decimal text with `stellen` digits after the decimal comma, or for
    // negative `stellen` rounded to tens, hundreds and so on; '-' before a
    // negative number, '+' before the others when `vorzeichen` is set; "-"
    // for an undefined number. More than MAX_STELLEN places on either side
    // of the comma are refused with the empty text.
    voba::VobaString toString(int stellen, bool vorzeichen, RUNDUNG modus) const;

    bool operator==(VobaNumber const& other) const {
        if (nenner == other.nenner) return zaehler == other.zaehler;
        if (nenner == 0 || other.nenner == 0) return false;
        kuerzen(false);
        Kreuzprodukte const k = kreuzprodukte(other);
        return k.links == k.rechts;
    }
    bool operator!=(VobaNumber const& other) const { return !(*this == other); }
    bool operator<(VobaNumber const& other) const {
        if (nenner == 0 || other.nenner == 0) return false;
        kuerzen(false);
        Kreuzprodukte const k = kreuzprodukte(other);
        return k.links < k.rechts;
    }
    bool operator>(VobaNumber const& other) const {
        if (nenner == 0 || other.nenner == 0) return false;
        kuerzen(false);
        Kreuzprodukte const k = kreuzprodukte(other);
        return k.links > k.rechts;
    }

    VobaNumber& operator+=(VobaNumber const& other) {
        if (nenner == other.nenner) {
            std::int64_t summe = 0;
            if (!__builtin_add_overflow(zaehler, other.zaehler, &summe)) {
                zaehler = summe;
                kuerzen(true);
                return *this;
            }
            setzeGekuerzt(static_cast<__int128>(zaehler) + other.zaehler, nenner);
            return *this;
        }
        std::uint64_t const g = ggTBetrag(betrag(nenner), betrag(other.nenner));
        if (g == 0) {
            nenner = 0;
            kuerzen(true);
            return *this;
        }
        std::int64_t const eigenerFaktor = geteilt(nenner, g);
        std::int64_t const andererFaktor = geteilt(other.nenner, g);
        std::int64_t links = 0;
        std::int64_t rechts = 0;
        std::int64_t summe = 0;
        std::int64_t neuerNenner = 0;
        // Two numbers other than 0 are reduced, so the sum's common divisor
        // with the joint denominator divides g; the divisor is found on the
        // small g instead of on the whole denominator.
        if (zaehler != 0 && other.zaehler != 0 && !__builtin_mul_overflow(zaehler, andererFaktor, &links) &&
            !__builtin_mul_overflow(other.zaehler, eigenerFaktor, &rechts) &&
            !__builtin_add_overflow(links, rechts, &summe) && summe != 0) {
            std::uint64_t const rest = betrag(summe) % g;
            std::uint64_t const teiler = rest == 0 ? g : ggTBetrag(rest, g);
            if (!__builtin_mul_overflow(eigenerFaktor, geteilt(other.nenner, teiler), &neuerNenner)) {
                zaehler = geteilt(summe, teiler);
                nenner = neuerNenner;
                gekuerzt = true;
                return *this;
            }
        }
        if (!__builtin_mul_overflow(zaehler, andererFaktor, &links) &&
            !__builtin_mul_overflow(other.zaehler, eigenerFaktor, &rechts) &&
            !__builtin_add_overflow(links, rechts, &summe) &&
            !__builtin_mul_overflow(other.nenner, eigenerFaktor, &neuerNenner)) {
            zaehler = summe;
            nenner = neuerNenner;
            kuerzen(true);
            return *this;
        }
        // Beyond 64 bits on the way: the reduced sum may still fit.
        setzeGekuerzt(static_cast<__int128>(zaehler) * andererFaktor + static_cast<__int128>(other.zaehler) * eigenerFaktor,
                      static_cast<__int128>(other.nenner) * eigenerFaktor);
        return *this;
    }

private:
    struct Kreuzprodukte {
        __int128 links;
        __int128 rechts;
    };

    static constexpr std::uint64_t betrag(std::int64_t wert) {
        return wert < 0 ? 0 - static_cast<std::uint64_t>(wert) : static_cast<std::uint64_t>(wert);
    }

    // Stein's algorithm: halving instead of division.
    static constexpr std::uint64_t ggTBetrag(std::uint64_t a, std::uint64_t b) {
        if (a == 0 || b == 0) return 0;
        int const k = std::countr_zero(a | b);
        a >>= std::countr_zero(a);
        do {
            b >>= std::countr_zero(b);
            if (a > b) std::swap(a, b);
            b -= a;
        } while (b != 0);
        return a << k;
    }

    // The value divided by a divisor of its magnitude, keeping its sign.
    static constexpr std::int64_t geteilt(std::int64_t wert, std::uint64_t teiler) {
        std::uint64_t const quotient = betrag(wert) / teiler;
        return static_cast<std::int64_t>(wert < 0 ? 0 - quotient : quotient);
    }

    // This numerator times the other denominator and the other numerator
    // times this denominator, both divided by the denominators' common
    // divisor; exact in 128 bits. Both denominators are not 0.
    Kreuzprodukte kreuzprodukte(VobaNumber const& other) const {
        std::uint64_t const g = ggTBetrag(betrag(nenner), betrag(other.nenner));
        return {static_cast<__int128>(zaehler) * geteilt(other.nenner, g),
                static_cast<__int128>(other.zaehler) * geteilt(nenner, g)};
    }

    // Stores the fraction reduced, or, when the reduced fraction does not fit
    // in 64 bits, 0/1 for a zero and the undefined number for the others.
    void setzeGekuerzt(__int128 neuerZaehler, __int128 neuerNenner);
    // Turns n/-d into -n/d.
    void vorzeichenInDenZaehler();

    mutable std::int64_t zaehler;
    mutable std::int64_t nenner;
    mutable bool gekuerzt;
};
