#include "Allowance.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace calc {

namespace {

// The monthly maxima in whole euros; whole numbers are exact amounts.
constexpr CareTariff kTariffs[] = {
    {Amount(450), Amount(235)},   // level 1
    {Amount(1100), Amount(440)},  // level 2
    {Amount(1550), Amount(700)},  // level 3
};
static_assert(std::size(kTariffs) == std::size(kCareLevels), "one tariff for every care level");

constexpr bool LevelsNumberTheTable()
{
    for (std::size_t i = 0; i < std::size(kCareLevels); ++i) {
        if (static_cast<std::size_t>(kCareLevels[i]) != i + 1) {
            return false;
        }
    }
    return true;
}
static_assert(LevelsNumberTheTable(), "kCareLevels[i] is level i + 1, the table's row i");

// The signed 64-bit range of the cents, as amounts. Both bounds are exact:
// -2^63 is a power of two, and 2^63 - 1 has 63 significant bits.
constexpr Amount kLowestCents = Amount(INT64_MIN);
constexpr Amount kHighestCents = Amount(INT64_MAX);

constexpr Amount kOne = Amount(1);
constexpr Amount kCentsPerEuro = Amount(100);

}  // namespace

FloatOverflow::FloatOverflow()
    : FloatError("Gleitkommaüberlauf")
{
}

FloatInvalidOperation::FloatInvalidOperation()
    : FloatError("Ungültige Gleitkommaoperation")
{
}

const CareTariff &TariffOf(CareLevel level)
{
    // Levels count from 1; a value below it wraps round to a huge index.
    const auto index = static_cast<std::size_t>(level) - 1u;
    if (index >= std::size(kTariffs)) {
        throw std::invalid_argument("not a care level");
    }
    return kTariffs[index];
}

Amount ComputeAllowance(CareLevel level, Amount bill)
{
    const CareTariff &tariff = TariffOf(level);
    // Divide first, subtract from one, multiply last: each its own rounded step.
    const Amount share = bill / tariff.BenefitMaximum;
    const Amount remaining = kOne - share;
    return tariff.AllowanceMaximum * remaining;
}

Amount RoundToCents(Amount x)
{
    const Amount cents = x * kCentsPerEuro;
    // An overflowing product is an infinity (so is the product of one).
    if (cents.isInfinite()) {
        throw FloatOverflow();
    }
    const Amount whole = cents.roundedToWhole();
    // Written so that a NaN, which compares false, fails too.
    if (!(whole >= kLowestCents && whole <= kHighestCents)) {
        throw FloatInvalidOperation();
    }
    // Through the integer, as the cents are a whole number: zero comes back
    // as positive zero whatever the sign of x.
    const std::int64_t k = whole.toInt64();
    return Amount(k) / kCentsPerEuro;
}

}  // namespace calc
