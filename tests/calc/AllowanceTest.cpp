// The tariff table, the allowance formula and the rounding to cents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

#include "AmountAssertions.h"
#include "calc/Allowance.h"

namespace calc {
namespace {

TEST(TariffTable, HoldsTheThreeLevels) {
    EXPECT_AMOUNT_IDENTICAL(450.0L, TariffOf(CareLevel::One).BenefitMaximum);
    EXPECT_AMOUNT_IDENTICAL(235.0L, TariffOf(CareLevel::One).AllowanceMaximum);
    EXPECT_AMOUNT_IDENTICAL(1100.0L, TariffOf(CareLevel::Two).BenefitMaximum);
    EXPECT_AMOUNT_IDENTICAL(440.0L, TariffOf(CareLevel::Two).AllowanceMaximum);
    EXPECT_AMOUNT_IDENTICAL(1550.0L, TariffOf(CareLevel::Three).BenefitMaximum);
    EXPECT_AMOUNT_IDENTICAL(700.0L, TariffOf(CareLevel::Three).AllowanceMaximum);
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
    {"NoBillLevel1", CareLevel::One, 0.0L, 235.0L},
    {"NoBillLevel2", CareLevel::Two, 0.0L, 440.0L},
    {"NoBillLevel3", CareLevel::Three, 0.0L, 700.0L},
    {"Bill100Level1", CareLevel::One, 100.0L, 182.78L},
    {"Bill100Level2", CareLevel::Two, 100.0L, 400.0L},
    {"Bill100Level3", CareLevel::Three, 100.0L, 654.84L},
    {"BillAtBenefitLevel1", CareLevel::One, 450.0L, 0.0L},
    {"Bill450Level2", CareLevel::Two, 450.0L, 260.0L},
    {"Bill450Level3", CareLevel::Three, 450.0L, 496.77L},
    {"Bill1000Level1", CareLevel::One, 1000.0L, -287.22L},
    {"Bill1000Level2", CareLevel::Two, 1000.0L, 40.0L},
    {"Bill1000Level3", CareLevel::Three, 1000.0L, 248.39L},
    {"Bill1100Level1", CareLevel::One, 1100.0L, -339.44L},
    {"BillAtBenefitLevel2", CareLevel::Two, 1100.0L, 0.0L},
    {"Bill1100Level3", CareLevel::Three, 1100.0L, 203.23L},
    {"Bill1550Level1", CareLevel::One, 1550.0L, -574.44L},
    {"Bill1550Level2", CareLevel::Two, 1550.0L, -180.0L},
    {"BillAtBenefitLevel3", CareLevel::Three, 1550.0L, 0.0L},
    {"NegativeBillLevel1", CareLevel::One, -100.0L, 287.22L},
    {"NegativeBillLevel2", CareLevel::Two, -100.0L, 480.0L},
    {"NegativeBillLevel3", CareLevel::Three, -100.0L, 745.16L},
    // 88.125 exactly: the half cent goes to the even cent.
    {"HalfCentTiesDown", CareLevel::One, 281.25L, 88.12L},
    // 29.375 exactly: the half cent goes to the even cent, here upwards.
    {"HalfCentTiesUp", CareLevel::One, 393.75L, 29.38L},
    // About -0.0026: rounds to zero cents, which must come back positive.
    {"TinyNegativeGivesPositiveZero", CareLevel::One, 450.005L, 0.0L},
    {"OneCentBelowZero", CareLevel::One, 450.01L, -0.01L},
    // Values of derive_expected.py: -5222222222222198722 cents, and
    // 8000000000000044000 cents, both inside the signed 64-bit range.
    {"HugeBillStillFits", CareLevel::One, 1e17L, -0xB987D59CEFE2A338p-8L},
    {"HugeNegativeBillStillFits", CareLevel::Two, -2e17L, 0x8E1BC9BF0400DC00p-7L},
};

// Tests and their CTest names show the case's name, not the bytes of the
// struct (which hold addresses and change from build to build).
void PrintTo(const RoundedCase &c, std::ostream *out) { *out << c.name; }

class RoundedAllowance : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(RoundedAllowance, MatchesTable) {
    const RoundedCase &c = GetParam();
    EXPECT_AMOUNT_IDENTICAL(c.expected, RoundToCents(ComputeAllowance(c.level, c.bill)));
}

INSTANTIATE_TEST_SUITE_P(Table, RoundedAllowance, ::testing::ValuesIn(kRoundedAllowances),
                         [](const auto &info) { return std::string(info.param.name); });

// The unrounded allowance, bit for bit: divide, subtract from one, multiply,
// each rounded (values of derive_expected.py). A different order of the
// steps gives different last bits.
TEST(ComputeAllowance, RoundsEachStepInTheRulesOrder) {
    EXPECT_AMOUNT_IDENTICAL(0xB6C71C71C71C71C7p-56L, ComputeAllowance(CareLevel::One, 100.0L));
    EXPECT_AMOUNT_IDENTICAL(0xF86318C6318C631Ap-56L, ComputeAllowance(CareLevel::Three, 1000.0L));
    EXPECT_AMOUNT_IDENTICAL(-0xAB1F2CD414F01600p-72L, ComputeAllowance(CareLevel::One, 450.005L));
    EXPECT_AMOUNT_IDENTICAL(-0xB987D59CEFE2A339p-8L, ComputeAllowance(CareLevel::One, 1e17L));
}

TEST(ComputeAllowance, ExactBenefitMaximumGivesExactZero) {
    for (CareLevel level : kCareLevels) {
        EXPECT_AMOUNT_IDENTICAL(0.0L, ComputeAllowance(level, TariffOf(level).BenefitMaximum));
    }
}

TEST(RoundToCents, CentsOutsideSigned64BitRangeAreAnInvalidOperation) {
    EXPECT_THROW(RoundToCents(ComputeAllowance(CareLevel::One, 2e17L)), FloatInvalidOperation);
    for (CareLevel level : kCareLevels) {
        EXPECT_THROW(RoundToCents(ComputeAllowance(level, -4e17L)), FloatInvalidOperation);
    }
    EXPECT_THROW(RoundToCents(std::numeric_limits<Amount>::quiet_NaN()), FloatInvalidOperation);
}

// The nearest 80-bit number to 2^63 / 100, times 100, rounds to exactly 2^63:
// one past the top of the range, while -2^63 itself is its bottom.
TEST(RoundToCents, Signed64BitRangeIsAsymmetric) {
    const Amount nearestTo2Pow63Cents = 0xA3D70A3D70A3D70Ap-7L;
    EXPECT_THROW(RoundToCents(nearestTo2Pow63Cents), FloatInvalidOperation);
    EXPECT_AMOUNT_IDENTICAL(-nearestTo2Pow63Cents, RoundToCents(-nearestTo2Pow63Cents));
}

TEST(RoundToCents, ProductBeyondExtendedRangeIsAnOverflowBeforeTheRangeCheck) {
    for (CareLevel level : kCareLevels) {
        EXPECT_THROW(RoundToCents(ComputeAllowance(level, 9e4930L)), FloatOverflow);
    }
    EXPECT_THROW(RoundToCents(std::numeric_limits<Amount>::max()), FloatOverflow);
    EXPECT_THROW(RoundToCents(-std::numeric_limits<Amount>::infinity()), FloatOverflow);
}

TEST(RoundToCents, FailuresCarryTheirMessagesAndCommonBase) {
    try {
        RoundToCents(1e4931L);
        ADD_FAILURE() << "no failure";
    } catch (const FloatError &e) {
        EXPECT_STREQ("Gleitkommaüberlauf", e.what());
    }
    try {
        RoundToCents(1e17L);
        ADD_FAILURE() << "no failure";
    } catch (const FloatError &e) {
        EXPECT_STREQ("Ungültige Gleitkommaoperation", e.what());
    }
}

// Integer oracle: an amount within 0.4 cents of k cents rounds to the 80-bit
// number nearest to k / 100, for k of up to 15 digits of either sign.
TEST(RoundToCents, AgreesWithIntegerCentsOnRandomAmounts) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digitCount(1, 15);
    std::uniform_real_distribution<double> offset(-0.4, 0.4);
    for (int i = 0; i < 100000; ++i) {
        std::int64_t k = 0;
        for (int d = digitCount(random); d > 0; --d) {
            k = k * 10 + static_cast<std::int64_t>(random() % 10);
        }
        if (random() & 1) {
            k = -k;
        }
        const Amount x = (static_cast<Amount>(k) + static_cast<Amount>(offset(random))) / 100.0L;
        const Amount expected = static_cast<Amount>(k) / 100.0L;
        const Amount actual = RoundToCents(x);
        if (!testing::SameBits(expected, actual)) {
            FAIL() << "k = " << k << ", x = " << testing::Describe(x) << ": got " << testing::Describe(actual);
        }
    }
}

}  // namespace
}  // namespace calc
