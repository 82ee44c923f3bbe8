// The tariff table, the allowance formula and the rounding to cents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>

#include "AmountAssertions.h"
#include "calc/Allowance.h"

namespace calc {
namespace {

using testing::Nearest;

TEST(TariffTable, HoldsTheThreeLevels)
{
    EXPECT_AMOUNT_IDENTICAL(Amount(450), TariffOf(CareLevel::One).BenefitMaximum);
    EXPECT_AMOUNT_IDENTICAL(Amount(235), TariffOf(CareLevel::One).AllowanceMaximum);
    EXPECT_AMOUNT_IDENTICAL(Amount(1100), TariffOf(CareLevel::Two).BenefitMaximum);
    EXPECT_AMOUNT_IDENTICAL(Amount(440), TariffOf(CareLevel::Two).AllowanceMaximum);
    EXPECT_AMOUNT_IDENTICAL(Amount(1550), TariffOf(CareLevel::Three).BenefitMaximum);
    EXPECT_AMOUNT_IDENTICAL(Amount(700), TariffOf(CareLevel::Three).AllowanceMaximum);
    EXPECT_THROW(TariffOf(static_cast<CareLevel>(0)), std::invalid_argument);
    EXPECT_THROW(TariffOf(static_cast<CareLevel>(-1)), std::invalid_argument);
    EXPECT_THROW(TariffOf(static_cast<CareLevel>(std::size(kCareLevels) + 1)), std::invalid_argument);
}

struct RoundedCase {
    const char *name;
    CareLevel level;
    Amount bill;
    Amount expected;  // ComputeAllowance, then RoundToCents
};

// The nearest 80-bit numbers to whole cents are what the decimal literals give.
const RoundedCase kRoundedAllowances[] = {
    {"NoBillLevel1", CareLevel::One, Amount(0), Amount(235)},
    {"NoBillLevel2", CareLevel::Two, Amount(0), Amount(440)},
    {"NoBillLevel3", CareLevel::Three, Amount(0), Amount(700)},
    {"Bill100Level1", CareLevel::One, Amount(100), Nearest("182.78")},
    {"Bill100Level2", CareLevel::Two, Amount(100), Amount(400)},
    {"Bill100Level3", CareLevel::Three, Amount(100), Nearest("654.84")},
    {"BillAtBenefitLevel1", CareLevel::One, Amount(450), Amount(0)},
    {"Bill450Level2", CareLevel::Two, Amount(450), Amount(260)},
    {"Bill450Level3", CareLevel::Three, Amount(450), Nearest("496.77")},
    {"Bill1000Level1", CareLevel::One, Amount(1000), Nearest("-287.22")},
    {"Bill1000Level2", CareLevel::Two, Amount(1000), Amount(40)},
    {"Bill1000Level3", CareLevel::Three, Amount(1000), Nearest("248.39")},
    {"Bill1100Level1", CareLevel::One, Amount(1100), Nearest("-339.44")},
    {"BillAtBenefitLevel2", CareLevel::Two, Amount(1100), Amount(0)},
    {"Bill1100Level3", CareLevel::Three, Amount(1100), Nearest("203.23")},
    {"Bill1550Level1", CareLevel::One, Amount(1550), Nearest("-574.44")},
    {"Bill1550Level2", CareLevel::Two, Amount(1550), -Amount(180)},
    {"BillAtBenefitLevel3", CareLevel::Three, Amount(1550), Amount(0)},
    {"NegativeBillLevel1", CareLevel::One, -Amount(100), Nearest("287.22")},
    {"NegativeBillLevel2", CareLevel::Two, -Amount(100), Amount(480)},
    {"NegativeBillLevel3", CareLevel::Three, -Amount(100), Nearest("745.16")},
    // 88.125 exactly: the half cent goes to the even cent.
    {"HalfCentTiesDown", CareLevel::One, Nearest("281.25"), Nearest("88.12")},
    // 29.375 exactly: the half cent goes to the even cent, here upwards.
    {"HalfCentTiesUp", CareLevel::One, Nearest("393.75"), Nearest("29.38")},
    // About -0.0026: rounds to zero cents, which must come back positive.
    {"TinyNegativeGivesPositiveZero", CareLevel::One, Nearest("450.005"), Amount(0)},
    {"OneCentBelowZero", CareLevel::One, Nearest("450.01"), Nearest("-0.01")},
    // Values of derive_expected.py: -5222222222222198722 cents, and
    // 8000000000000044000 cents, both inside the signed 64-bit range.
    {"HugeBillStillFits", CareLevel::One, Nearest("1e17"), -Amount::fromBinary(0xB987D59CEFE2A338, -8)},
    {"HugeNegativeBillStillFits", CareLevel::Two, Nearest("-2e17"), Amount::fromBinary(0x8E1BC9BF0400DC00, -7)},
};

// Tests and their CTest names show the case's name, not the bytes of the
// struct (which hold addresses and change from build to build).
void PrintTo(const RoundedCase &c, std::ostream *out)
{
    *out << c.name;
}

class RoundedAllowance : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(RoundedAllowance, MatchesTable)
{
    const RoundedCase &c = GetParam();
    EXPECT_AMOUNT_IDENTICAL(c.expected, RoundToCents(ComputeAllowance(c.level, c.bill)));
}

INSTANTIATE_TEST_SUITE_P(Table, RoundedAllowance, ::testing::ValuesIn(kRoundedAllowances),
                         [](const auto &info) { return std::string(info.param.name); });

// The unrounded allowance, bit for bit: divide, subtract from one, multiply,
// each rounded (values of derive_expected.py). A different order of the
// steps gives different last bits.
TEST(ComputeAllowance, RoundsEachStepInTheRulesOrder)
{
    EXPECT_AMOUNT_IDENTICAL(Amount::fromBinary(0xB6C71C71C71C71C7, -56), ComputeAllowance(CareLevel::One, Amount(100)));
    EXPECT_AMOUNT_IDENTICAL(Amount::fromBinary(0xF86318C6318C631A, -56),
                            ComputeAllowance(CareLevel::Three, Amount(1000)));
    EXPECT_AMOUNT_IDENTICAL(-Amount::fromBinary(0xAB1F2CD414F01600, -72),
                            ComputeAllowance(CareLevel::One, Nearest("450.005")));
    EXPECT_AMOUNT_IDENTICAL(-Amount::fromBinary(0xB987D59CEFE2A339, -8),
                            ComputeAllowance(CareLevel::One, Nearest("1e17")));
}

TEST(ComputeAllowance, ExactBenefitMaximumGivesExactZero)
{
    for (CareLevel level : kCareLevels) {
        EXPECT_AMOUNT_IDENTICAL(Amount(0), ComputeAllowance(level, TariffOf(level).BenefitMaximum));
    }
}

TEST(RoundToCents, CentsOutsideSigned64BitRangeAreAnInvalidOperation)
{
    EXPECT_THROW(RoundToCents(ComputeAllowance(CareLevel::One, Nearest("2e17"))), FloatInvalidOperation);
    for (CareLevel level : kCareLevels) {
        EXPECT_THROW(RoundToCents(ComputeAllowance(level, Nearest("-4e17"))), FloatInvalidOperation);
    }
    EXPECT_THROW(RoundToCents(Amount::notANumber()), FloatInvalidOperation);
}

// The nearest 80-bit number to 2^63 / 100, times 100, rounds to exactly 2^63:
// one past the top of the range, while -2^63 itself is its bottom.
TEST(RoundToCents, Signed64BitRangeIsAsymmetric)
{
    const Amount nearestTo2Pow63Cents = Amount::fromBinary(0xA3D70A3D70A3D70A, -7);
    EXPECT_THROW(RoundToCents(nearestTo2Pow63Cents), FloatInvalidOperation);
    EXPECT_AMOUNT_IDENTICAL(-nearestTo2Pow63Cents, RoundToCents(-nearestTo2Pow63Cents));
}

TEST(RoundToCents, ProductBeyondExtendedRangeIsAnOverflowBeforeTheRangeCheck)
{
    for (CareLevel level : kCareLevels) {
        EXPECT_THROW(RoundToCents(ComputeAllowance(level, Nearest("9e4930"))), FloatOverflow);
    }
    EXPECT_THROW(RoundToCents(Amount::largest()), FloatOverflow);
    EXPECT_THROW(RoundToCents(-Amount::infinity()), FloatOverflow);
}

TEST(RoundToCents, FailuresCarryTheirMessagesAndCommonBase)
{
    try {
        RoundToCents(Nearest("1e4931"));
        ADD_FAILURE() << "no failure";
    } catch (const FloatError &e) {
        EXPECT_STREQ("Gleitkommaüberlauf", e.what());
    }
    try {
        RoundToCents(Nearest("1e17"));
        ADD_FAILURE() << "no failure";
    } catch (const FloatError &e) {
        EXPECT_STREQ("Ungültige Gleitkommaoperation", e.what());
    }
}

// Integer oracle: an amount within 0.4 cents of k cents rounds to the 80-bit
// number nearest to k / 100, for k of up to 15 digits of either sign.
TEST(RoundToCents, AgreesWithIntegerCentsOnRandomAmounts)
{
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digitCount(1, 15);
    // Offsets in steps of 2^-20 cents, below 0.4 cents in magnitude.
    constexpr std::int64_t kOffsetSteps = 419430;  // 0.4 × 2^20, rounded down
    std::uniform_int_distribution<std::int64_t> offset(-kOffsetSteps, kOffsetSteps);
    for (int i = 0; i < 100000; ++i) {
        std::int64_t k = 0;
        for (int d = digitCount(random); d > 0; --d) {
            k = k * 10 + static_cast<std::int64_t>(random() % 10);
        }
        if (random() & 1) {
            k = -k;
        }
        const std::int64_t steps = offset(random);
        const Amount fraction = Amount::fromBinary(static_cast<std::uint64_t>(steps < 0 ? -steps : steps), -20);
        const Amount x = (Amount(k) + (steps < 0 ? -fraction : fraction)) / Amount(100);
        const Amount expected = Amount(k) / Amount(100);
        const Amount actual = RoundToCents(x);
        if (!identical(expected, actual)) {
            FAIL() << "k = " << k << ", x = " << testing::Describe(x) << ": got " << testing::Describe(actual);
        }
    }
}

}  // namespace
}  // namespace calc
