// The amount type: a number in the 80-bit extended format (sign, 15-bit
// exponent, 64-bit significand), with the format's values and its rounding
// computed in software, so that every machine gets the same bits.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <stdexcept>

namespace calc {

// A value of the 80-bit extended format: zero of either sign, a normal or
// subnormal number, an infinity of either sign, or not a number (one NaN;
// the format's payloads are not kept). Every arithmetic operation rounds its
// exact result once to the format, to nearest with ties to even, subnormal
// results on the format's own grid of 2^-16445, overflow to an infinity, as
// the x87 unit does in its default mode (64-bit precision, to nearest, every
// exception masked). Nothing raises or traps; callers check what they need.
//
// A finite non-zero value is held as significand × 2^exponent with the
// significand's top bit set, so that equal values have equal fields.
class Amount {
public:
    // Bounds of the format, as binary exponents of the top significand bit.
    static constexpr int kTopExponent = 16383;         // largest finite: (2 - 2^-63) × 2^16383
    static constexpr int kNormalExponent = -16382;     // smallest normal: 2^-16382
    static constexpr int kSubnormalExponent = -16445;  // smallest subnormal: 2^-16445 = 2^-16382 × 2^-63

    // +0.
    constexpr Amount() = default;

    // A whole number; every one of 64 bits or fewer is exact.
    constexpr explicit Amount(std::int64_t whole)
        : Amount(whole < 0, whole < 0 ? 0u - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole), 0)
    {
    }

    // significand × 2^exponent, exactly; throws std::domain_error when the
    // format cannot hold that value exactly (more than 64 significant bits,
    // bits below 2^-16445, or beyond the largest finite value).
    // e.g. Amount::fromBinary(3, -1) == Amount(3) / Amount(2)
    static constexpr Amount fromBinary(std::uint64_t significand, int exponent)
    {
        return Amount(false, significand, exponent);
    }

    static constexpr Amount infinity() { return Amount(Kind::Infinity, false); }
    static constexpr Amount notANumber() { return Amount(Kind::NotANumber, false); }
    static constexpr Amount largest() { return fromBinary(~std::uint64_t{0}, kTopExponent - 63); }
    static constexpr Amount smallestNormal() { return fromBinary(1, kNormalExponent); }
    static constexpr Amount smallestSubnormal() { return fromBinary(1, kSubnormalExponent); }

    constexpr bool isZero() const { return kind_ == Kind::Zero; }
    constexpr bool isFinite() const { return kind_ == Kind::Zero || kind_ == Kind::Number; }
    constexpr bool isInfinite() const { return kind_ == Kind::Infinity; }
    constexpr bool isNaN() const { return kind_ == Kind::NotANumber; }
    // The sign bit: true for negative zero too.
    constexpr bool isNegative() const { return negative_; }
    // Zero, or a subnormal number: below the smallest normal in magnitude.
    constexpr bool isBelowSmallestNormal() const
    {
        return kind_ == Kind::Zero || (kind_ == Kind::Number && binaryExponent() < kNormalExponent);
    }
    // For a finite non-zero value: e2 with 2^e2 <= |x| < 2^(e2 + 1).
    constexpr int binaryExponent() const { return exponent_ + 63; }
    // For a finite non-zero value: |x| = significand() × 2^(binaryExponent() - 63),
    // the significand's top bit set.
    constexpr std::uint64_t significand() const { return significand_; }

    // The same value with the sign bit flipped, or cleared; exact.
    constexpr Amount operator-() const
    {
        Amount result = *this;
        result.negative_ = kind_ == Kind::NotANumber ? false : !negative_;
        return result;
    }
    constexpr Amount magnitude() const
    {
        Amount result = *this;
        result.negative_ = false;
        return result;
    }

    // Same value and same sign, the sign of zero included; one NaN is
    // identical to another.
    friend constexpr bool identical(const Amount &a, const Amount &b)
    {
        return a.kind_ == b.kind_ && a.negative_ == b.negative_ && a.exponent_ == b.exponent_
               && a.significand_ == b.significand_;
    }

    // The rounded operations.
    // e.g. Amount(1) / Amount(3) == Amount::fromBinary(0xAAAAAAAAAAAAAAAB, -65)
    // e.g. Amount(1) - Amount::fromBinary(3, -66) == Amount::fromBinary(0xFFFFFFFFFFFFFFFF, -64)
    // e.g. Amount(1) - Amount::fromBinary(1, -65) == Amount(1)
    // e.g. (Amount::largest() * Amount(2)).isInfinite() == true
    // e.g. Amount::smallestNormal() / Amount(3) == Amount::fromBinary(0x2AAAAAAAAAAAAAAB, -16445)
    friend Amount operator+(const Amount &a, const Amount &b);
    friend Amount operator-(const Amount &a, const Amount &b);
    friend Amount operator*(const Amount &a, const Amount &b);
    friend Amount operator/(const Amount &a, const Amount &b);

    // The comparisons of the format: -0 equals +0, a NaN is unordered.
    friend std::partial_ordering operator<=>(const Amount &a, const Amount &b);
    friend bool operator==(const Amount &a, const Amount &b) { return (a <=> b) == 0; }

    // Rounded to a whole number, ties to even; the sign stays, so -0.3
    // becomes -0. Infinities and NaN stay as they are.
    // e.g. Amount::fromBinary(5, -1).roundedToWhole() == Amount(2)
    // e.g. Amount::fromBinary(7, -1).roundedToWhole() == Amount(4)
    Amount roundedToWhole() const;

    // The value as a signed 64-bit integer; the value must be a whole number
    // from -2^63 to 2^63 - 1, else std::domain_error. Zero of either sign is 0.
    // e.g. Amount(-9223372036854775807 - 1).toInt64() == INT64_MIN
    std::int64_t toInt64() const;

private:
    enum class Kind : std::uint8_t { Zero, Number, Infinity, NotANumber };

    constexpr Amount(Kind kind, bool negative)
        : kind_(kind),
          negative_(negative)
    {
    }

    // (-1)^negative × significand × 2^exponent, made canonical.
    constexpr Amount(bool negative, std::uint64_t significand, int exponent)
        : negative_(negative)
    {
        if (significand == 0) {
            return;  // zero
        }
        const int shift = std::countl_zero(significand);
        const int top = exponent + 63 - shift;
        const int lowest = exponent + std::countr_zero(significand);
        if (top > kTopExponent || lowest < kSubnormalExponent) {
            throw std::domain_error("not a value of the 80-bit extended format");
        }
        kind_ = Kind::Number;
        significand_ = significand << shift;
        exponent_ = exponent - shift;
    }

    Kind kind_ = Kind::Zero;
    bool negative_ = false;
    int exponent_ = 0;               // of the significand's lowest bit
    std::uint64_t significand_ = 0;  // top bit set for a finite non-zero value
};

// 10^k, the format's number nearest to it: 10^0 to 10^27 are exact, since
// 10^27 = 2^27 × 5^27 and 5^27 < 2^64 is the largest power of five that 64
// bits hold. For k up to 4608 (10^4608 is the largest power the scaling takes).
// e.g. powerOfTen(27) == Amount::fromBinary(0xCECB8F27F4200F3A, 26)
// e.g. powerOfTen(28) == Amount::fromBinary(0x813F3978F8940984, 30)
Amount powerOfTen(int k);

// v × 10^n for n > 0, v ÷ 10^-n for n < 0, in up to three rounded steps with
// m = |n|: by 10^(m mod 32), then by 10^(32 × ((m div 32) mod 16)), then by
// 10^(512 × (m div 512)), each power the nearest number of the format;
// steps by 10^0 are left out. For n <= -5120 the result is +0, whatever v
// is; n >= 5120 is not taken (std::domain_error).
// e.g. scaleByPowerOfTen(Amount(25), -1) == Amount::fromBinary(5, -1)
// e.g. scaleByPowerOfTen(Amount(1), 500) == powerOfTen(20) * powerOfTen(480)
// e.g. scaleByPowerOfTen(Amount::largest(), -5120) == Amount(0)
Amount scaleByPowerOfTen(Amount v, int n);

}  // namespace calc
