/*
 * Makes expected amounts from decimals and readable text from amounts, both through MPFR at 64
 * bits. Nearest() narrows MPFR's exponent range while it reads, then restores the saved range
 * whether it returns or throws on trailing text. Describe() works in the range it finds.
 */
#include "AmountAssertions.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#define MPFR_USE_INTMAX_T
#include <mpfr.h>

namespace calc::testing {

Amount Nearest(std::string_view decimal)
{
    // The format in MPFR's terms (0.1b...b × 2^e): e from -16444, the
    // smallest subnormal 2^-16445, up to 16384, below the largest finite
    // (1 - 2^-64) × 2^16384.
    const mpfr_exp_t savedMin = mpfr_get_emin();
    const mpfr_exp_t savedMax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t x;
    mpfr_init2(x, 64);
    const std::string text(decimal);
    char *end = nullptr;
    const int ternary = mpfr_strtofr(x, text.c_str(), &end, 10, MPFR_RNDN);
    // Subnormals have fewer than 64 bits, so they round again here; the ternary value tells which
    // way the read rounded and prevents a double rounding error.
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    Amount result;
    const bool negative = mpfr_signbit(x) != 0;
    if (*end != '\0') {
        mpfr_clear(x);
        mpfr_set_emin(savedMin);
        mpfr_set_emax(savedMax);
        throw std::invalid_argument("not a decimal: " + text);
    }
    if (mpfr_inf_p(x)) {
        result = Amount::infinity();
    } else if (!mpfr_zero_p(x)) {
        const mpfr_exp_t e = mpfr_get_exp(x);
        mpfr_abs(x, x, MPFR_RNDN);
        // MPFR's significand lies in [1/2, 1), so this gives a whole number in [2^63, 2^64): 1 is
        // 0.5 × 2^1, e = 1, and becomes 2^63 with exponent -63.
        mpfr_mul_2si(x, x, static_cast<long>(64 - e), MPFR_RNDN);
        result = Amount::fromBinary(static_cast<std::uint64_t>(mpfr_get_uj(x, MPFR_RNDN)), static_cast<int>(e - 64));
    }
    mpfr_clear(x);
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
    return negative ? -result : result;
}

std::string Describe(const Amount &x)
{
    if (x.isNaN()) {
        return "NaN";
    }
    const std::string sign = x.isNegative() ? "-" : "";
    if (x.isInfinite()) {
        return sign + "infinity";
    }
    if (x.isZero()) {
        return sign + "0";
    }
    char hex[64];
    std::snprintf(hex, sizeof hex, "0x%016llXp%d", static_cast<unsigned long long>(x.significand()),
                  x.binaryExponent() - 63);
    mpfr_t value;
    mpfr_init2(value, 64);  // the default exponent range holds every amount
    mpfr_set_uj_2exp(value, x.significand(), x.binaryExponent() - 63, MPFR_RNDN);
    char decimal[64];
    // 21 digits are enough to tell neighbouring 64-bit significands apart.
    mpfr_snprintf(decimal, sizeof decimal, "%.21Rg", value);
    mpfr_clear(value);
    return sign + hex + " (" + decimal + ")";
}

}  // namespace calc::testing
