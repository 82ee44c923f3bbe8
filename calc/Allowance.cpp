#include "Allowance.h"

#include <cmath>
#include <stdexcept>

#include "X87.h"

namespace calc {

namespace {

// The monthly maxima in whole euros; whole numbers this small are exact in
// every binary format, so the literals need no rounding.
constexpr CareTariff kTariffs[] = {
    {450.0L, 235.0L},   // level 1
    {1100.0L, 440.0L},  // level 2
    {1550.0L, 700.0L},  // level 3
};

// The signed 64-bit range of the cents, as 80-bit numbers. Both bounds are
// exact: -2^63 is a power of two, and 2^63 - 1 has 63 significant bits.
constexpr Amount kLowestCents = -9223372036854775808.0L;
constexpr Amount kHighestCents = 9223372036854775807.0L;

}  // namespace

FloatOverflow::FloatOverflow() : FloatError("Gleitkommaüberlauf") {}

FloatInvalidOperation::FloatInvalidOperation() : FloatError("Ungültige Gleitkommaoperation") {}

const CareTariff &TariffOf(CareLevel level) {
    const int index = static_cast<int>(level) - 1;
    if (index < 0 || index > 2) {
        throw std::invalid_argument("care level outside 1 to 3");
    }
    return kTariffs[index];
}

Amount ComputeAllowance(CareLevel level, Amount bill) {
    const CareTariff &tariff = TariffOf(level);
    // Divide first, subtract from one, multiply last: each its own rounded step.
    const Amount share = bill / tariff.BenefitMaximum;
    const Amount remaining = 1.0L - share;
    return tariff.AllowanceMaximum * remaining;
}

Amount RoundToCents(Amount x) {
    const Amount cents = x * 100.0L;
    // The x87 unit runs with overflow masked, so an overflowing product
    // arrives here as an infinity.
    if (std::isinf(cents)) {
        throw FloatOverflow();
    }
    const Amount whole = detail::RoundToWhole(cents);
    // Written so that a NaN (which compares false) fails too, as FISTP would
    // report it as an invalid operation.
    if (!(whole >= kLowestCents && whole <= kHighestCents)) {
        throw FloatInvalidOperation();
    }
    // Through the integer, as the cents are a whole number: zero comes back
    // as positive zero whatever the sign of x.
    const std::int64_t k = detail::WholeToInt64(whole);
    return static_cast<Amount>(k) / 100.0L;
}

}  // namespace calc
