/*
 * Works out the whole chain from bill text to result text in long double, so that each operation
 * is rounded by the hardware. ChainResult drives it: Parse reads the bill, the tariff's maxima
 * come in through ToHardware, and Format writes the rounded cents. Parse and Format share
 * ScaleByPowerOfTen and its table, which is built on first use. The results count only in the mode
 * InDefaultMode describes; it is for the caller to check, as nothing here sets or tests it.
 */
#include "X87Oracle.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>

#include "Chain.h"

namespace calc::oracle {

// The later isinf tests need masked exceptions, since an unmasked overflow would trap instead of
// giving infinity. A control word of 0x133F passes; 0x0C7F fails on both precision and rounding.
bool InDefaultMode()
{
    std::fenv_t environment;
    std::fegetenv(&environment);
    // glibc's x86 fenv_t carries the control word: precision control
    // (bits 8-9) 11 is the 64-bit significand; every exception masked.
    const unsigned control = environment.__control_word;
    return std::fegetround() == FE_TONEAREST && (control & 0x300) == 0x300 && (control & 0x3F) == 0x3F;
}

long double ToHardware(const Amount &x)
{
    if (x.isNaN()) {
        return __builtin_nanl("");
    }
    long double magnitude = 0.0L;
    if (x.isInfinite()) {
        magnitude = __builtin_infl();
    } else if (!x.isZero()) {
        // Exact for normal numbers: long double holds all 64 significand bits, and ldexp changes
        // only the exponent. For 1 that is 2^63 × 2^-63.
        magnitude = std::ldexp(static_cast<long double>(x.significand()), x.binaryExponent() - 63);
    }
    // The sign goes on last, so negative zero survives.
    return x.isNegative() ? -magnitude : magnitude;
}

Amount FromHardware(long double x)
{
    if (std::isnan(x)) {
        return Amount::notANumber();
    }
    Amount magnitude;
    if (std::isinf(x)) {
        magnitude = Amount::infinity();
    } else if (x != 0.0L) {
        int exponent = 0;
        const long double fraction = std::frexp(std::fabs(x), &exponent);  // [0.5, 1)
        // The fraction has at most 64 bits, so times 2^64 it is a whole number from 2^63 to below
        // 2^64 and the cast loses nothing. For 1.0, frexp gives 0.5 and exponent 1, hence 2^63 ×
        // 2^-63.
        const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        magnitude = Amount::fromBinary(significand, exponent - 64);
    }
    return std::signbit(x) ? -magnitude : magnitude;
}

long double PowerOfTen(int k)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtold_l(("1e" + std::to_string(k)).c_str(), nullptr, c);
}

namespace {

// Together the three groups reach every power from 0 to 31 + 480 + 4608 = 5119.
struct Powers {
    long double ones[32];
    long double thirtyTwos[16];
    long double fiveTwelves[10];
};

const Powers &ScalingPowers()
{
    // Filled once, at the first call. strtold follows the rounding mode, so that call must already
    // run in the default mode.
    static const Powers powers = [] {
        Powers made{};
        for (int i = 0; i < 32; ++i) {
            made.ones[i] = PowerOfTen(i);
        }
        for (int j = 0; j < 16; ++j) {
            made.thirtyTwos[j] = PowerOfTen(32 * j);
        }
        for (int j = 0; j < 10; ++j) {
            made.fiveTwelves[j] = PowerOfTen(512 * j);
        }
        return made;
    }();
    return powers;
}

}  // namespace

// n must be at most 5119, or the last index leaves its table. Each step rounds, so their order is
// part of the result: 500 multiplies by 10^20, then by 10^480.
long double ScaleByPowerOfTen(long double v, int n)
{
    if (n <= -5120) {
        return 0.0L;
    }
    const bool divide = n < 0;
    const int m = divide ? -n : n;
    const Powers &powers = ScalingPowers();
    const long double steps[] = {powers.ones[m % 32], powers.thirtyTwos[(m / 32) % 16], powers.fiveTwelves[m / 512]};
    for (const long double power : steps) {
        if (power != 1.0L) {
            v = divide ? v / power : v * power;
        }
    }
    return v;
}

namespace {

// The amount text's form and value, step by step as the rule reads it.
bool Parse(std::string_view text, long double &value)
{
    std::size_t i = 0;
    const auto at = [&](char c) { return i < text.size() && text[i] == c; };
    const auto atDigit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    while (at(' ')) {
        ++i;
    }
    bool negative = false;
    if (at('+') || at('-')) {
        negative = text[i++] == '-';
    }
    long double v = 0.0L;
    bool present = false;
    long long fractionDigits = 0;
    while (atDigit()) {
        // Product and sum round separately once the digits exceed 64 bits; taking several digits
        // at once could change the last bit.
        v = v * 10.0L;
        v = v + static_cast<long double>(text[i++] - '0');
        present = true;
    }
    if (at(',')) {
        ++i;
        // A lone separator counts as a number, so "," is 0.
        present = true;
        while (atDigit()) {
            v = v * 10.0L;
            v = v + static_cast<long double>(text[i++] - '0');
            ++fractionDigits;
        }
    }
    if (!present) {
        return false;
    }
    int exponent = 0;
    if (at('E') || at('e')) {
        ++i;
        bool exponentNegative = false;
        if (at('+') || at('-')) {
            exponentNegative = text[i++] == '-';
        }
        // Stops once the exponent has reached 500, so 4999 is the largest. In "1E5000" the last 0
        // is left over and fails the end test below.
        while (atDigit() && exponent < 500) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (at(' ')) {
        ++i;
    }
    // Infinity is tested before scaling, because the cut-off would turn it into 0 and hide the
    // overflow.
    if (i != text.size() || std::isinf(v)) {
        return false;
    }
    long long scale = exponent - fractionDigits;
    // Keeps a very long fraction within int and still on the cut-off.
    if (scale < -5120) {
        scale = -5120;
    }
    v = ScaleByPowerOfTen(v, static_cast<int>(scale));
    if (std::isinf(v)) {
        return false;
    }
    value = negative ? -v : v;
    return true;
}

// x must be finite. Zeros and subnormals give "0" without a sign.
std::string Format(long double x)
{
    if (std::fabs(x) < 0x1p-16382L) {
        return "0";
    }
    int e2 = 0;
    std::frexp(std::fabs(x), &e2);
    e2 -= 1;  // 2^e2 <= |x| < 2^(e2 + 1)
    // 19728 / 65536 is just under log10 2, so this estimates the exponent in 0.ddd × 10^exponent.
    // For 182.78, e2 is 7 and the exponent 3; n is 182780000000000000, the digits "18278" and the
    // text "182,78".
    int exponent = ((e2 * 19728) >> 16) + 1;
    long double n = std::rint(ScaleByPowerOfTen(std::fabs(x), 18 - exponent));
    // The estimate was one low. For 10 it is 1 and n is 10^18, which becomes 10^17 with exponent
    // 2.
    if (n >= 1e18L) {
        n = std::rint(n / 10.0L);
        ++exponent;
    }
    const auto eighteen = static_cast<std::uint64_t>(n);
    // Halves go up here, unlike in rint. 999999999999999500 carries to 10^15, handled next.
    std::uint64_t fifteen = eighteen / 1000 + (eighteen % 1000 >= 500 ? 1 : 0);
    std::string digits;
    if (fifteen == 1'000'000'000'000'000) {
        digits = "1";
        ++exponent;
    } else {
        digits = std::to_string(fifteen);
        // An estimate one too high leaves fewer digits; the zero in front keeps their places.
        digits.insert(0, 15 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    const int k = static_cast<int>(digits.size());
    std::string text = std::signbit(x) ? "-" : "";
    if (exponent >= -3 && exponent <= 0) {
        text += "0," + std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    } else if (exponent > 0 && exponent <= 15) {
        if (k <= exponent) {
            text += digits + std::string(static_cast<std::size_t>(exponent - k), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(exponent)) + ","
                    + digits.substr(static_cast<std::size_t>(exponent));
        }
    } else {
        text += digits.substr(0, 1);
        if (k > 1) {
            text += "," + digits.substr(1);
        }
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

}  // namespace

std::string ChainResult(std::string_view bill, CareLevel level)
{
    long double value = 0.0L;
    if (!Parse(bill, value)) {
        return std::string(testing::kConversionFailure);
    }
    const CareTariff &tariff = TariffOf(level);
    const long double benefit = ToHardware(tariff.BenefitMaximum);
    const long double allowanceMaximum = ToHardware(tariff.AllowanceMaximum);
    // Three separately rounded steps; regrouping the formula could change the last bit. Level one
    // with bill 100 gives 235 × (1 − 100/450) = 182.777..., then 18278 cents.
    const long double share = value / benefit;
    const long double remaining = 1.0L - share;
    const long double allowance = allowanceMaximum * remaining;
    const long double cents = allowance * 100.0L;
    // Must precede the range test, which would report infinity as the invalid failure.
    if (std::isinf(cents)) {
        return std::string(testing::kOverflowFailure);
    }
    const long double whole = std::rint(cents);
    // Both bounds are exact in long double, so the cast below fits. Written negated, the test also
    // catches NaN.
    if (!(whole >= -0x1p63L && whole <= 0x1p63L - 1.0L)) {
        return std::string(testing::kInvalidFailure);
    }
    // Going through an integer turns a rounded -0.0 into plain 0.
    const auto k = static_cast<std::int64_t>(whole);
    return Format(static_cast<long double>(k) / 100.0L);
}

}  // namespace calc::oracle
