// The 80-bit extended format's arithmetic, through GNU MPFR: precision 64,
// the format's exponent range, subnormal results rounded on the format's grid.
#include "Extended.h"

#include <cstddef>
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

// One MPFR number of 64 bits whose significand lives here, on the stack,
// through MPFR's interface for numbers in memory of the caller's own
// (mpfr_custom_*): the significand is one 64-bit limb or two 32-bit ones,
// most significant bit set, so an amount goes in and comes out by its
// fields, without allocation.
class Register {
public:
    Register()
    {
        mpfr_custom_init(limbs_, kPrecision);
        mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_);
    }
    explicit Register(const Amount &x)
        : Register()
    {
        set(x);
    }
    Register(const Register &) = delete;
    Register &operator=(const Register &) = delete;

    mpfr_ptr get() { return value_; }

    // Exact: every value of the format has 64 bits or fewer and lies in range.
    void set(const Amount &x)
    {
        const int sign = x.isNegative() ? -1 : 1;
        if (x.isNaN()) {
            mpfr_custom_init_set(value_, MPFR_NAN_KIND, 0, kPrecision, limbs_);
        } else if (x.isInfinite()) {
            mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, kPrecision, limbs_);
        } else if (x.isZero()) {
            mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, kPrecision, limbs_);
        } else {
            std::uint64_t significand = x.significand();
            for (mp_limb_t &limb : limbs_) {  // least significant limb first
                limb = static_cast<mp_limb_t>(significand);
                significand = kLimbs > 1 ? significand >> (64 / kLimbs) : 0;
            }
            // MPFR counts the exponent from 0.1b...b, one above the top bit.
            mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND, x.binaryExponent() + 1, kPrecision, limbs_);
        }
    }

    // The value as an Amount; it must be one already (64 bits, in range,
    // on the subnormal grid).
    Amount amount() const
    {
        if (mpfr_nan_p(value_)) {
            return Amount::notANumber();
        }
        const bool negative = mpfr_signbit(value_) != 0;
        Amount magnitude;
        if (mpfr_inf_p(value_)) {
            magnitude = Amount::infinity();
        } else if (!mpfr_zero_p(value_)) {
            const auto *limbs = static_cast<const mp_limb_t *>(mpfr_custom_get_significand(value_));
            std::uint64_t significand = 0;
            for (std::size_t i = kLimbs; i-- > 0;) {
                significand = (kLimbs > 1 ? significand << (64 / kLimbs) : 0) | limbs[i];
            }
            const auto exponent = static_cast<int>(mpfr_custom_get_exp(value_));
            magnitude = Amount::fromBinary(significand, exponent - 64);
        }
        return negative ? -magnitude : magnitude;
    }

private:
    static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "limbs of 64 or 32 bits without nails");
    static constexpr std::size_t kLimbs = 64 / GMP_NUMB_BITS;
    mpfr_t value_;
    mp_limb_t limbs_[kLimbs];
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
    return result.amount();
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
    return result.amount();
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
    return result.amount();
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
