#include "Allowance.h"

#include <cmath>
#include <cstddef>
#include <iterator>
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
static_assert(std::size(kTariffs) == std::size(kCareLevels), "one tariff for every care level");

constexpr bool LevelsNumberTheTable() {
    for (std::size_t i = 0; i < std::size(kCareLevels); ++i) {
        if (static_cast<std::size_t>(kCareLevels[i]) != i + 1) {
            return false;
        }
    }
    return true;
}
static_assert(LevelsNumberTheTable(), "kCareLevels[i] is level i + 1, the table's row i");

// The signed 64-bit range of the cents, as 80-bit numbers. Both bounds are
// exact: -2^63 is a power of two, and 2^63 - 1 has 63 significant bits.
constexpr Amount kLowestCents = -9223372036854775808.0L;
constexpr Amount kHighestCents = 9223372036854775807.0L;

}  // namespace

FloatOverflow::FloatOverflow() : FloatError("Gleitkommaüberlauf") {}

FloatInvalidOperation::FloatInvalidOperation() : FloatError("Ungültige Gleitkommaoperation") {}

const CareTariff &TariffOf(CareLevel level) {
    // Levels count from 1; a value below it wraps round to a huge index.
    const auto index = static_cast<std::size_t>(level) - 1u;
    if (index >= std::size(kTariffs)) {
        throw std::invalid_argument("not a care level");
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
