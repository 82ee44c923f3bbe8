// Writing amounts, and the whole chain from bill text to result text.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

#define MPFR_USE_INTMAX_T
#include <mpfr.h>

#include "AmountAssertions.h"
#include "calc/AmountText.h"

namespace calc {
namespace {

using testing::Nearest;

struct Formatted {
    const char *name;
    Amount amount;
    const char *expected;  // with the comma as the separator
};

const Formatted kFormatted[] = {
    {"Zero", Amount(0), "0"},
    {"NegativeZero", -Amount(0), "0"},
    {"WholeEuros", Amount(235), "235"},
    {"Cents", Nearest("182.78"), "182,78"},
    {"FractionZeroDropped", Nearest("327.5"), "327,5"},
    {"NegativeCents", Nearest("-287.22"), "-287,22"},
    {"LeadingFractionZero", Nearest("0.05"), "0,05"},
    {"SmallestFixed", Nearest("0.0001"), "0,0001"},
    {"LargestScientificBelowOne", Nearest("0.00001"), "1E-5"},
    {"FifteenDigitsOfAThird", Amount(1) / Amount(3), "0,333333333333333"},
    {"FifteenDigitWholeNumber", Nearest("123456789012345.0"), "123456789012345"},
    {"SixteenthDigitRoundsUpAndCarries", Nearest("999999999999999.5"), "1E15"},
    {"SixteenthDigitBelowFiveIsDropped", Nearest("999999999999999.4"), "999999999999999"},
    // From 10^19 the decimal estimate is one low, N has 19 digits and is
    // divided by ten: 1234567890123454995 / 10 is a tie that goes to the even
    // ...500, which then rounds the fifteen digits up.
    {"TieOfTheTenthStepGoesToEven", Nearest("12345678901234549950.0"), "1,23456789012346E19"},
    {"CarryIntoFixedNotation", Nearest("0.00099999999999999995"), "0,001"},
    {"SmallestScientificAbove", Nearest("1e15"), "1E15"},
    {"TwoCentsOfBigAllowance", Nearest("4.7e16") + Amount(235), "4,70000000000002E16"},
    {"NegativeScientific", Nearest("-5.2222222222222e16"), "-5,2222222222222E16"},
    {"LargestFinite", Amount::largest(), "1,18973149535723E4932"},
    {"SmallestNormal", Amount::smallestNormal(), "3,36210314311209E-4932"},
    {"SubnormalIsZero", Amount::smallestSubnormal(), "0"},
    {"NegativeSubnormalIsZero", -Amount::smallestNormal() / Amount(2), "0"},
    {"LargestSubnormalIsZero", Amount::fromBinary(0x7FFFFFFFFFFFFFFF, -16445), "0"},
    // From binary exponent -681 down the decimal estimate E can be one too
    // high; the 18 digits then start with a zero and the rule keeps it.
    {"ExponentEstimateOneHighKeepsLeadingZero", Amount::fromBinary(0x1, -681), "0,99671949510976E-205"},
    {"Infinity", Amount::infinity(), "INF"},
    {"NegativeInfinity", -Amount::infinity(), "-INF"},
    {"NotANumber", Amount::notANumber(), "NAN"},
};

// Tests and their CTest names show the case's name, not the bytes of the
// struct (which hold addresses and change from build to build).
void PrintTo(const Formatted &c, std::ostream *out)
{
    *out << c.name;
}

class FormatTable : public ::testing::TestWithParam<Formatted> {};

TEST_P(FormatTable, GivesTheText)
{
    const Formatted &c = GetParam();
    EXPECT_EQ(c.expected, FormatAmount(c.amount, ',')) << testing::Describe(c.amount);
}

INSTANTIATE_TEST_SUITE_P(CommaSeparator, FormatTable, ::testing::ValuesIn(kFormatted),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FormatAmount, UsesTheSeparatorItIsGiven)
{
    EXPECT_EQ("182.78", FormatAmount(Nearest("182.78"), '.'));
    EXPECT_EQ("4.70000000000002E16", FormatAmount(Nearest("4.7e16") + Amount(235), '.'));
    const char saved = DecimalSeparator();
    SetDecimalSeparator(',');
    EXPECT_EQ("327,5", FormatAmount(Nearest("327.5")));
    SetDecimalSeparator(saved);
}

// The exact decimal of k cents with trailing fraction zeros dropped.
std::string CentsText(std::int64_t k)
{
    std::string text = k < 0 ? "-" : "";
    const std::uint64_t magnitude = k < 0 ? 0u - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    text += std::to_string(magnitude / 100);
    const unsigned cents = static_cast<unsigned>(magnitude % 100);
    if (cents != 0) {
        text += ',';
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0) {
            text += static_cast<char>('0' + cents % 10);
        }
    }
    return k == 0 ? "0" : text;
}

// Integer oracle: for every k of up to 15 digits, the rounded amount of k
// cents is written as exactly k cents.
TEST(FormatAmount, WritesRoundedCentsExactlyUpToFifteenDigits)
{
    std::mt19937_64 random(1550);
    std::uniform_int_distribution<int> digitCount(1, 15);
    for (int i = 0; i < 200000; ++i) {
        std::int64_t k = 0;
        for (int d = digitCount(random); d > 0; --d) {
            k = k * 10 + static_cast<std::int64_t>(random() % 10);
        }
        if (random() & 1) {
            k = -k;
        }
        const Amount amount = RoundToCents(Amount(k) / Amount(100));
        const std::string text = FormatAmount(amount, ',');
        if (text != CentsText(k)) {
            FAIL() << k << " cents written as " << text;
        }
    }
}

struct ChainCase {
    const char *bill;
    const char *level1;
    const char *level2;
    const char *level3;
};

// With the comma; the full-stop run swaps every comma for a full stop.
const ChainCase kChain[] = {
    {"0", "235", "440", "700"},
    {"100", "182,78", "400", "654,84"},
    {"450", "0", "260", "496,77"},
    {"1000", "-287,22", "40", "248,39"},
    {"281,25", "88,12", "327,5", "572,98"},
    {"-9E16", "4,70000000000002E16", "3,60000000000004E16", "4,06451612903233E16"},
};

std::string WithSeparator(std::string text, char separator)
{
    for (char &c : text) {
        if (c == ',') {
            c = separator;
        }
    }
    return text;
}

class WholeChain : public ::testing::TestWithParam<char> {};

TEST_P(WholeChain, BillTextToResultText)
{
    const char separator = GetParam();
    for (const ChainCase &c : kChain) {
        const Amount bill = ParseAmount(WithSeparator(c.bill, separator), separator);
        const char *expected[] = {c.level1, c.level2, c.level3};
        static_assert(std::size(expected) == std::size(kCareLevels), "a column for every care level");
        for (std::size_t i = 0; i < std::size(kCareLevels); ++i) {
            const Amount allowance = ComputeAllowance(kCareLevels[i], bill);
            EXPECT_EQ(WithSeparator(expected[i], separator), FormatAmount(RoundToCents(allowance), separator))
                << "bill " << c.bill << ", level " << static_cast<int>(kCareLevels[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, WholeChain, ::testing::Values(',', '.'),
                         [](const auto &info) { return info.param == ',' ? "Comma" : "FullStop"; });

// "-," is negative zero, which counts as zero: the whole allowance.
TEST(WholeChainEdge, NegativeZeroBillGivesWholeAllowance)
{
    EXPECT_EQ("235", FormatAmount(RoundToCents(ComputeAllowance(CareLevel::One, ParseAmount("-,", ','))), ','));
}

// What FormatAmount writes, ParseAmount reads back, and writing that again
// gives the same text (random normal amounts over the whole exponent range).
TEST(FormatAmount, TextReadsBackToTheSameText)
{
    std::mt19937_64 random(4932);
    std::uniform_int_distribution<int> binaryExponent(Amount::kNormalExponent, Amount::kTopExponent);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        const Amount magnitude = Amount::fromBinary(significand, binaryExponent(random) - 63);
        const Amount x = random() & 1 ? -magnitude : magnitude;
        const std::string text = FormatAmount(x, ',');
        const std::string again = FormatAmount(ParseAmount(text, ','), ',');
        if (again != text) {
            FAIL() << testing::Describe(x) << " written as " << text << ", read back and written as " << again;
        }
    }
}

// |text - x| <= 0.5008 × 10^(floor(log10 x) - 14), worked out by MPFR at
// 256 bits, where every step but the logarithm's floor is exact or far finer
// than the slack.
bool WithinFifteenDigits(const Amount &x, const std::string &text)
{
    mpfr_t value, back, unit, bound;
    mpfr_inits2(256, value, back, unit, bound, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_uj_2exp(value, x.significand(), x.binaryExponent() - 63, MPFR_RNDN);
    mpfr_strtofr(back, text.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_sub(back, back, value, MPFR_RNDN);
    mpfr_abs(back, back, MPFR_RNDN);
    mpfr_log10(unit, value, MPFR_RNDN);
    mpfr_floor(unit, unit);
    mpfr_sub_ui(unit, unit, 14, MPFR_RNDN);
    mpfr_ui_pow(unit, 10, unit, MPFR_RNDN);
    mpfr_set_str(bound, "0.5008", 10, MPFR_RNDN);
    mpfr_mul(bound, bound, unit, MPFR_RNDN);
    const bool within = mpfr_lessequal_p(back, bound) != 0;
    mpfr_clears(value, back, unit, bound, static_cast<mpfr_ptr>(nullptr));
    return within;
}

// Oracle for the digits: the text, read back exactly, must lie within half a
// unit of the fifteenth significant digit of x, plus what the earlier
// roundings may add: half a unit of the 19th digit and of the 18th when N is
// divided by ten (0.00055 units of the 15th), and the scaling's three
// rounded steps, about 2^-63 relative (0.0002 units). Kept above 1e-200,
// where the decimal exponent estimate is never too high.
TEST(FormatAmount, DigitsAreWithinHalfAUnitOfTheFifteenthDigit)
{
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> binaryExponent(-660, 16000);
    for (int i = 0; i < 100000; ++i) {
        const Amount x = Amount::fromBinary(random() | (std::uint64_t{1} << 63), binaryExponent(random) - 63);
        const std::string text = FormatAmount(x, '.');
        if (!WithinFifteenDigits(x, text)) {
            FAIL() << testing::Describe(x) << " written as " << text;
        }
    }
}

}  // namespace
}  // namespace calc
