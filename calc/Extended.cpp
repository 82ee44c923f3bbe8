// The 80-bit extended format's arithmetic, through GNU MPFR: precision 64,
// the format's exponent range, subnormal results rounded on the format's grid.
#include "Extended.h"

#include <cstdint>
#include <utility>

#include <mpfr.h>

namespace calc {

namespace {

constexpr mpfr_prec_t kPrecision = 64;

// MPFR writes a number as 0.1b...b × 2^e, one above the binary exponent of
// its top bit. Largest finite (1 - 2^-64) × 2^16384, smallest normal
// 0.5 × 2^-16381, smallest subnormal 0.5 × 2^-16444.
constexpr mpfr_exp_t kMpfrMaxExponent = Amount::kTopExponent + 1;        // 16384
constexpr mpfr_exp_t kMpfrMinExponent = Amount::kSubnormalExponent + 1;  // -16444

// The format's exponent range for MPFR while an operation runs; whatever
// range the rest of the process set stays as it was found, and so do MPFR's
// flags (inexact, underflow, overflow...), which the operations raise.
class FormatRange {
public:
    FormatRange()
        : savedMin_(mpfr_get_emin()),
          savedMax_(mpfr_get_emax()),
          savedFlags_(mpfr_flags_save())
    {
        mpfr_set_emin(kMpfrMinExponent);
        mpfr_set_emax(kMpfrMaxExponent);
    }
    ~FormatRange()
    {
        mpfr_set_emin(savedMin_);
        mpfr_set_emax(savedMax_);
        mpfr_flags_restore(savedFlags_, MPFR_FLAGS_ALL);
    }
    FormatRange(const FormatRange &) = delete;
    FormatRange &operator=(const FormatRange &) = delete;

private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
    mpfr_flags_t savedFlags_;
};

// One MPFR number of 64 bits, made and freed with its scope.
class Register {
public:
    Register() { mpfr_init2(value_, kPrecision); }
    explicit Register(const Amount &x)
        : Register()
    {
        set(x);
    }
    ~Register() { mpfr_clear(value_); }
    Register(const Register &) = delete;
    Register &operator=(const Register &) = delete;

    mpfr_ptr get() { return value_; }

    // Exact: every value of the format has 64 bits or fewer and lies in range.
    void set(const Amount &x)
    {
        const int sign = x.isNegative() ? -1 : 1;
        if (x.isNaN()) {
            mpfr_set_nan(value_);
        } else if (x.isInfinite()) {
            mpfr_set_inf(value_, sign);
        } else if (x.isZero()) {
            mpfr_set_zero(value_, sign);
        } else {
            mpfr_set_uj_2exp(value_, x.significand(), x.binaryExponent() - 63, MPFR_RNDN);
            mpfr_setsign(value_, value_, sign < 0, MPFR_RNDN);
        }
    }

    // The value as an Amount; it must be one already (64 bits, in range,
    // on the subnormal grid). The register's value is used up.
    Amount take()
    {
        if (mpfr_nan_p(value_)) {
            return Amount::notANumber();
        }
        const bool negative = mpfr_signbit(value_) != 0;
        Amount magnitude;
        if (mpfr_inf_p(value_)) {
            magnitude = Amount::infinity();
        } else if (!mpfr_zero_p(value_)) {
            // MPFR counts the exponent from 0.1b...b, one above the top bit:
            // scaled by 2^(64 - exponent), the 64 bits are a whole number.
            const mpfr_exp_t exponent = mpfr_get_exp(value_);
            mpfr_abs(value_, value_, MPFR_RNDN);
            mpfr_mul_2si(value_, value_, 64 - exponent, MPFR_RNDN);
            magnitude = Amount::fromBinary(mpfr_get_uj(value_, MPFR_RNDN), static_cast<int>(exponent) - 64);
        }
        return negative ? -magnitude : magnitude;
    }

private:
    mpfr_t value_;
};

// The exact result rounded once to 64 bits in the format's range (an
// overflow becomes an infinity), then, if it is below the smallest normal
// number, rounded on the subnormal grid, as the hardware does: the ternary
// value of the first rounding keeps the second from rounding twice.
using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Amount Rounded(Operation operation, const Amount &a, const Amount &b)
{
    const FormatRange range;
    Register x(a);
    Register y(b);
    Register result;
    const int ternary = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result.take();
}

}  // namespace

Amount operator+(const Amount &a, const Amount &b)
{
    return Rounded(mpfr_add, a, b);
}

Amount operator-(const Amount &a, const Amount &b)
{
    return Rounded(mpfr_sub, a, b);
}

Amount operator*(const Amount &a, const Amount &b)
{
    return Rounded(mpfr_mul, a, b);
}

Amount operator/(const Amount &a, const Amount &b)
{
    return Rounded(mpfr_div, a, b);
}

// Exact, from the fields: no rounding, so no MPFR.
std::partial_ordering operator<=>(const Amount &a, const Amount &b)
{
    if (a.isNaN() || b.isNaN()) {
        return std::partial_ordering::unordered;
    }
    if (a.isZero() && b.isZero()) {
        return std::partial_ordering::equivalent;  // -0 == +0
    }
    // Order of magnitude: zero, then the finite numbers by top bit and
    // significand, then infinity.
    const auto magnitudeOrder = [](const Amount &x) { return x.isZero() ? 0 : x.isInfinite() ? 2 : 1; };
    std::strong_ordering magnitude = magnitudeOrder(a) <=> magnitudeOrder(b);
    if (magnitude == 0 && a.isFinite()) {
        magnitude = a.binaryExponent() <=> b.binaryExponent();
        if (magnitude == 0) {
            magnitude = a.significand() <=> b.significand();
        }
    }
    const bool aNegative = a.isNegative() && !a.isZero();
    const bool bNegative = b.isNegative() && !b.isZero();
    if (aNegative != bNegative) {
        return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    return aNegative ? 0 <=> magnitude : magnitude;
}

Amount Amount::roundedToWhole() const
{
    const FormatRange range;
    Register x(*this);
    Register result;
    // A whole number of 64 bits or fewer; rint keeps the sign of a zero.
    mpfr_rint(result.get(), x.get(), MPFR_RNDN);
    return result.take();
}

std::int64_t Amount::toInt64() const
{
    if (isZero()) {
        return 0;
    }
    if (!isFinite() || roundedToWhole() != *this) {
        throw std::domain_error("not a whole number");
    }
    // |x| = significand × 2^(e2 - 63) with e2 <= 63: shift the significand down.
    const int e2 = binaryExponent();
    if (e2 > 63 || (e2 == 63 && !(isNegative() && significand_ == std::uint64_t{1} << 63))) {
        throw std::domain_error("beyond the signed 64-bit range");
    }
    const std::uint64_t magnitude = significand_ >> (63 - e2);
    // Two's complement wrap of -2^63 is the intended value.
    return isNegative() ? static_cast<std::int64_t>(0u - magnitude) : static_cast<std::int64_t>(magnitude);
}

Amount PowerOfTen(int k)
{
    if (k < 0 || k > 4608) {
        throw std::domain_error("no power of ten of the scaling");
    }
    // MPFR's power is correctly rounded: the same number on every machine.
    const FormatRange range;
    Register result;
    const int ternary = mpfr_ui_pow_ui(result.get(), 10, static_cast<unsigned long>(k), MPFR_RNDN);
    mpfr_subnormalize(result.get(), ternary, MPFR_RNDN);
    return result.take();
}

namespace {

// The powers that the scaling's three steps take: 10^(m mod 32), 10^(32 j)
// and 10^(512 j), each computed once.
struct ScalingPowers {
    Amount ones[32];
    Amount thirtyTwos[16];
    Amount fiveTwelves[10];
};

const ScalingPowers &ScalingPowersTable()
{
    static const ScalingPowers powers = [] {
        ScalingPowers made;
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

Amount ScaleByPowerOfTen(Amount v, int n)
{
    // 5120 = 10 × 512: the largest third step is 10^(512 × 9).
    constexpr int kCutOff = 5120;
    if (n <= -kCutOff) {
        return Amount();
    }
    if (n >= kCutOff) {
        throw std::domain_error("scale beyond 10^5119");
    }
    const bool divide = n < 0;
    const int m = divide ? -n : n;
    const ScalingPowers &powers = ScalingPowersTable();
    const std::pair<int, const Amount *> steps[] = {
        {m % 32, powers.ones}, {(m / 32) % 16, powers.thirtyTwos}, {m / 512, powers.fiveTwelves}};
    // Each step rounds; a step by 10^0 would change nothing.
    for (const auto &[index, table] : steps) {
        if (index != 0) {
            v = divide ? v / table[index] : v * table[index];
        }
    }
    return v;
}

}  // namespace calc
