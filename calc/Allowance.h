// The care-allowance formula and the rounding to whole cents.
#pragma once

#include <limits>
#include <stdexcept>

namespace calc {

// Every amount is an x87 80-bit extended number, from the bill text to the
// result text; nothing is narrowed to double.
using Amount = long double;
static_assert(std::numeric_limits<Amount>::digits == 64,
              "Amount must be the x87 80-bit extended format (64-bit mantissa)");

enum class CareLevel { One = 1, Two = 2, Three = 3 };

// Every care level, in the order of the tariff table: kCareLevels[i] is level
// i + 1. A new level goes here, into CareLevel and into the table.
inline constexpr CareLevel kCareLevels[] = {CareLevel::One, CareLevel::Two, CareLevel::Three};

// The two monthly maxima of one care level, in whole euros.
struct CareTariff {
    Amount BenefitMaximum;    // in-kind benefit of the care service; the divisor
    Amount AllowanceMaximum;  // full care allowance; the factor
};

// Base of the floating-point failures of the rounding step.
class FloatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// x × 100 lies beyond the largest finite 80-bit number.
class FloatOverflow : public FloatError {
public:
    FloatOverflow();
};

// The whole number of cents does not fit a signed 64-bit integer.
class FloatInvalidOperation : public FloatError {
public:
    FloatInvalidOperation();
};

// The built-in, constant tariff of a level (450/235, 1100/440, 1550/700
// euros); throws std::invalid_argument for a value that is not one of
// kCareLevels.
// e.g. TariffOf(CareLevel::Two).BenefitMaximum == 1100.0L
// e.g. TariffOf(CareLevel::Three).AllowanceMaximum == 700.0L
const CareTariff &TariffOf(CareLevel level);

// The allowance still due for a bill, before rounding: A × (1 − bill ÷ B),
// computed as bill ÷ B, then 1 minus that, then A times that, each rounded to
// the 64-bit mantissa. No clamping: a bill above B gives a negative
// allowance. Relies on the x87 mode of SetFloatingPointMode().
// e.g. ComputeAllowance(CareLevel::One, 0.0L) == 235.0L
// e.g. ComputeAllowance(CareLevel::One, 281.25L) == 88.125L
// e.g. ComputeAllowance(CareLevel::Two, 1100.0L) == 0.0L
// e.g. ComputeAllowance(CareLevel::Three, 3100.0L) == -700.0L
Amount ComputeAllowance(CareLevel level, Amount bill);

// x rounded to whole cents: k = x × 100 rounded to a whole number (ties to
// even), then k ÷ 100, the 80-bit number nearest to k cents. Zero comes back
// as +0. Throws FloatOverflow when x × 100 exceeds the 80-bit range, then
// FloatInvalidOperation when k lies outside the signed 64-bit range.
// Relies on the x87 mode of SetFloatingPointMode().
// e.g. RoundToCents(88.125L) == 88.12L
// e.g. RoundToCents(29.375L) == 29.38L
// e.g. RoundToCents(182.777777L) == 182.78L
// e.g. std::signbit(RoundToCents(-0.0026L)) == false
// e.g. RoundToCents(9e16L) == 9e16L
// e.g. RoundToCents(1e17L) -> FloatInvalidOperation
// e.g. RoundToCents(1e4931L) -> FloatOverflow
Amount RoundToCents(Amount x);

}  // namespace calc
