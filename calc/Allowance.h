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

const CareTariff &TariffOf(CareLevel level);

Amount ComputeAllowance(CareLevel level, Amount bill);

Amount RoundToCents(Amount x);

}  // namespace calc
