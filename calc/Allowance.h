// The care-allowance formula and the rounding to whole cents.
#pragma once

#include <stdexcept>

#include "Extended.h"

namespace calc {

// Every amount is a number of the 80-bit extended format (Extended.h), from
// the bill text to the result text; nothing is narrowed to double.
//
// In the examples below, Nearest("182.78") stands for the format's number
// nearest to the decimal, as the tests make it.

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
// e.g. TariffOf(CareLevel::Two).BenefitMaximum == Amount(1100)
// e.g. TariffOf(CareLevel::Three).AllowanceMaximum == Amount(700)
const CareTariff &TariffOf(CareLevel level);

// The allowance still due for a bill, before rounding: A × (1 − bill ÷ B),
// computed as bill ÷ B, then 1 minus that, then A times that, each rounded to
// the 64-bit mantissa. No clamping: a bill above B gives a negative
// allowance.
// e.g. ComputeAllowance(CareLevel::One, Amount(0)) == Amount(235)
// e.g. ComputeAllowance(CareLevel::One, Nearest("281.25")) == Nearest("88.125")
// e.g. ComputeAllowance(CareLevel::Two, Amount(1100)) == Amount(0)
// e.g. ComputeAllowance(CareLevel::Three, Amount(3100)) == Amount(-700)
Amount ComputeAllowance(CareLevel level, Amount bill);

// x rounded to whole cents: k = x × 100 rounded to a whole number (ties to
// even), then k ÷ 100, the 80-bit number nearest to k cents. Zero comes back
// as +0. Throws FloatOverflow when x × 100 exceeds the 80-bit range, then
// FloatInvalidOperation when k lies outside the signed 64-bit range (a NaN
// among them).
// e.g. RoundToCents(Nearest("88.125")) == Nearest("88.12")
// e.g. RoundToCents(Nearest("29.375")) == Nearest("29.38")
// e.g. RoundToCents(Nearest("182.777777")) == Nearest("182.78")
// e.g. RoundToCents(-Nearest("0.0026")).isNegative() == false
// e.g. RoundToCents(Nearest("9e16")) == Nearest("9e16")
// e.g. RoundToCents(Nearest("1e17")) -> FloatInvalidOperation
// e.g. RoundToCents(Nearest("1e4931")) -> FloatOverflow
Amount RoundToCents(Amount x);

}  // namespace calc
