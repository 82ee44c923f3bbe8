// The amount type: the format's bounds, its rounding at the edges, the
// special values, and what it leaves of MPFR's global state.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "AmountAssertions.h"
#include "calc/Extended.h"

#include <mpfr.h>

namespace calc {
namespace {

using testing::Nearest;

TEST(Extended, BoundsOfTheFormat)
{
    EXPECT_AMOUNT_IDENTICAL(Nearest("1.18973149535723176502e4932"), Amount::largest());
    EXPECT_AMOUNT_IDENTICAL(Nearest("3.36210314311209350626e-4932"), Amount::smallestNormal());
    EXPECT_AMOUNT_IDENTICAL(Nearest("3.64519953188247460253e-4951"), Amount::smallestSubnormal());
    EXPECT_TRUE(Amount::smallestSubnormal().isBelowSmallestNormal());
    EXPECT_FALSE(Amount::smallestNormal().isBelowSmallestNormal());
    // Values the format cannot hold exactly are refused, not rounded.
    EXPECT_THROW(Amount::fromBinary(1, Amount::kSubnormalExponent - 1), std::domain_error);
    EXPECT_THROW(Amount::fromBinary(3, Amount::kSubnormalExponent - 1), std::domain_error);
    EXPECT_THROW(Amount::fromBinary(1, Amount::kTopExponent + 1), std::domain_error);
    EXPECT_THROW(Amount::fromBinary(~std::uint64_t{0}, Amount::kTopExponent - 62), std::domain_error);
}

TEST(Extended, RoundsAtTheEdgesOfTheRange)
{
    const Amount two = Amount(2);
    // Half the smallest subnormal is a tie between 0 and it: to the even 0.
    EXPECT_AMOUNT_IDENTICAL(Amount(0), Amount::smallestSubnormal() / two);
    EXPECT_AMOUNT_IDENTICAL(-Amount(0), -Amount::smallestSubnormal() / two);
    // 3/2 of it is a tie between 1 and 2 units: to the even 2.
    EXPECT_AMOUNT_IDENTICAL(Amount::fromBinary(2, Amount::kSubnormalExponent),
                            Amount::fromBinary(3, Amount::kSubnormalExponent) / two);
    // Subnormals subtract exactly, and the largest subnormal plus one unit is the smallest normal.
    const Amount largestSubnormal = Amount::fromBinary(0x7FFFFFFFFFFFFFFF, Amount::kSubnormalExponent);
    EXPECT_AMOUNT_IDENTICAL(Amount::smallestNormal(), largestSubnormal + Amount::smallestSubnormal());
    EXPECT_AMOUNT_IDENTICAL(Amount::smallestSubnormal(), Amount::smallestNormal() - largestSubnormal);
    // Half a unit above the largest finite number overflows, a little less does not.
    const Amount halfUnit = Amount::fromBinary(1, Amount::kTopExponent - 64);
    EXPECT_TRUE((Amount::largest() + halfUnit).isInfinite());
    EXPECT_AMOUNT_IDENTICAL(Amount::largest(), Amount::largest() + halfUnit / two);
    EXPECT_AMOUNT_IDENTICAL(-Amount::infinity(), -Amount::largest() * two);
}

TEST(Extended, SpecialValues)
{
    const Amount infinity = Amount::infinity();
    EXPECT_TRUE((infinity - infinity).isNaN());
    EXPECT_TRUE((Amount(0) * infinity).isNaN());
    EXPECT_TRUE((Amount(0) / Amount(0)).isNaN());
    EXPECT_AMOUNT_IDENTICAL(infinity, Amount(1) / Amount(0));
    EXPECT_AMOUNT_IDENTICAL(-infinity, Amount(-1) / Amount(0));
    // x - x is +0, and the product of zeros takes the sign of the signs.
    EXPECT_AMOUNT_IDENTICAL(Amount(0), Amount(5) - Amount(5));
    EXPECT_AMOUNT_IDENTICAL(-Amount(0), -Amount(0) * Amount(3));
    EXPECT_AMOUNT_IDENTICAL(-Amount(0), Nearest("-0.3").roundedToWhole());
    EXPECT_TRUE(infinity.roundedToWhole().isInfinite());
}

TEST(Extended, ComparesAsTheFormatDoes)
{
    const Amount nan = Amount::notANumber();
    EXPECT_TRUE(Amount(0) == -Amount(0));
    EXPECT_FALSE(identical(Amount(0), -Amount(0)));
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < Amount(1) || nan >= Amount(1));
    EXPECT_TRUE(-Amount::infinity() < -Amount::largest());
    EXPECT_TRUE(Amount::smallestSubnormal() > -Amount(0));
    EXPECT_TRUE(Amount(INT64_MAX) < Amount::fromBinary(1, 63));
}

TEST(Extended, ConvertsWholeNumbersToInt64)
{
    EXPECT_EQ(INT64_MAX, Amount(INT64_MAX).toInt64());
    EXPECT_EQ(INT64_MIN, Amount(INT64_MIN).toInt64());
    EXPECT_EQ(0, (-Amount(0)).toInt64());
    EXPECT_EQ(-42, Amount(-42).toInt64());
    EXPECT_THROW(Amount::fromBinary(1, 63).toInt64(), std::domain_error);
    EXPECT_THROW(Nearest("0.5").toInt64(), std::domain_error);
    EXPECT_THROW(Amount::infinity().toInt64(), std::domain_error);
    EXPECT_THROW(Amount::notANumber().toInt64(), std::domain_error);
}

// The powers the scaling takes, against MPFR's reader of "1e<k>": a second,
// independent way to the nearest number; up to 10^27 they are exact.
TEST(Extended, PowersOfTenAreTheNearestNumbers)
{
    std::uint64_t fivePower = 1;
    for (int k = 0; k <= 27; ++k) {
        EXPECT_AMOUNT_IDENTICAL(Amount::fromBinary(fivePower, k), powerOfTen(k)) << "10^" << k;
        fivePower *= 5;
    }
    for (int k = 28; k < 32; ++k) {
        EXPECT_AMOUNT_IDENTICAL(Nearest("1e" + std::to_string(k)), powerOfTen(k)) << "10^" << k;
    }
    for (int k = 32; k <= 480; k += 32) {
        EXPECT_AMOUNT_IDENTICAL(Nearest("1e" + std::to_string(k)), powerOfTen(k)) << "10^" << k;
    }
    for (int k = 512; k <= 4608; k += 512) {
        EXPECT_AMOUNT_IDENTICAL(Nearest("1e" + std::to_string(k)), powerOfTen(k)) << "10^" << k;
    }
}

// Whatever exponent range the rest of the process gave MPFR stays in force.
TEST(Extended, LeavesMpfrsExponentRangeAsFound)
{
    const mpfr_exp_t savedMin = mpfr_get_emin();
    const mpfr_exp_t savedMax = mpfr_get_emax();
    mpfr_set_emin(-1000);
    mpfr_set_emax(1000);
    const Amount big = Amount::largest() / Amount(3);
    const Amount tiny = Amount::smallestNormal() / Amount(3);
    const Amount scaled = scaleByPowerOfTen(Amount(7), 4000);
    EXPECT_EQ(-1000, mpfr_get_emin());
    EXPECT_EQ(1000, mpfr_get_emax());
    mpfr_set_emin(savedMin);
    mpfr_set_emax(savedMax);
    // And the results are those of the format's range, not of the narrower one.
    EXPECT_TRUE(big.isFinite() && !big.isZero());
    EXPECT_FALSE(tiny.isZero());
    EXPECT_TRUE(scaled.isFinite());
}

}  // namespace
}  // namespace calc
