// Writing amounts, and the whole chain from bill text to result text.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <locale.h>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "AmountAssertions.h"
#include "calc/AmountText.h"
#include "calc/X87.h"

namespace calc {
namespace {

struct Formatted {
    const char *name;
    Amount amount;
    const char *expected;  // with the comma as the separator
};

const Formatted kFormatted[] = {
    {"Zero", 0.0L, "0"},
    {"NegativeZero", -0.0L, "0"},
    {"WholeEuros", 235.0L, "235"},
    {"Cents", 182.78L, "182,78"},
    {"FractionZeroDropped", 327.5L, "327,5"},
    {"NegativeCents", -287.22L, "-287,22"},
    {"LeadingFractionZero", 0.05L, "0,05"},
    {"SmallestFixed", 0.0001L, "0,0001"},
    {"LargestScientificBelowOne", 0.00001L, "1E-5"},
    {"FifteenDigitsOfAThird", 1.0L / 3.0L, "0,333333333333333"},
    {"FifteenDigitWholeNumber", 123456789012345.0L, "123456789012345"},
    {"SixteenthDigitRoundsUpAndCarries", 999999999999999.5L, "1E15"},
    {"SixteenthDigitBelowFiveIsDropped", 999999999999999.4L, "999999999999999"},
    // From 10^19 the decimal estimate is one low, N has 19 digits and is
    // divided by ten: 1234567890123454995 / 10 is a tie that goes to the even
    // ...500, which then rounds the fifteen digits up.
    {"TieOfTheTenthStepGoesToEven", 12345678901234549950.0L, "1,23456789012346E19"},
    {"CarryIntoFixedNotation", 0.00099999999999999995L, "0,001"},
    {"SmallestScientificAbove", 1e15L, "1E15"},
    {"TwoCentsOfBigAllowance", 4.7e16L + 235.0L, "4,70000000000002E16"},
    {"NegativeScientific", -5.2222222222222e16L, "-5,2222222222222E16"},
    {"LargestFinite", std::numeric_limits<Amount>::max(), "1,18973149535723E4932"},
    {"SmallestNormal", std::numeric_limits<Amount>::min(), "3,36210314311209E-4932"},
    {"SubnormalIsZero", std::numeric_limits<Amount>::denorm_min(), "0"},
    {"NegativeSubnormalIsZero", -std::numeric_limits<Amount>::min() / 2.0L, "0"},
    // From binary exponent -681 down the decimal estimate E can be one too
    // high; the 18 digits then start with a zero and the rule keeps it.
    {"ExponentEstimateOneHighKeepsLeadingZero", 0x1p-681L, "0,99671949510976E-205"},
    {"Infinity", std::numeric_limits<Amount>::infinity(), "INF"},
    {"NegativeInfinity", -std::numeric_limits<Amount>::infinity(), "-INF"},
    {"NotANumber", std::numeric_limits<Amount>::quiet_NaN(), "NAN"},
};

// Tests and their CTest names show the case's name, not the bytes of the
// struct (which hold addresses and change from build to build).
void PrintTo(const Formatted &c, std::ostream *out) { *out << c.name; }

class FormatTable : public ::testing::TestWithParam<Formatted> {};

TEST_P(FormatTable, GivesTheText) {
    const Formatted &c = GetParam();
    EXPECT_EQ(c.expected, FormatAmount(c.amount, ',')) << testing::Describe(c.amount);
}

INSTANTIATE_TEST_SUITE_P(CommaSeparator, FormatTable, ::testing::ValuesIn(kFormatted),
                         [](const auto &info) { return std::string(info.param.name); });

// The 80-bit encodings by their fields, including those that no arithmetic
// produces. The processor refuses unnormals, pseudo-infinities and
// pseudo-NaNs as invalid operands, so they are not a number; a
// pseudo-denormal has the value of the normal number with exponent field 1.
struct Encoded {
    const char *name;
    std::uint16_t signAndExponent;
    std::uint64_t mantissa;
    const char *expected;
};

void PrintTo(const Encoded &c, std::ostream *out) { *out << c.name; }

const Encoded kEncoded[] = {
    {"UnnormalOne", 0x3FFF, 0x0000000000000000, "NAN"},
    {"UnnormalWithFraction", 0x3FFF, 0x4000000000000000, "NAN"},
    {"NegativeUnnormal", 0xBFFF, 0x7FFFFFFFFFFFFFFF, "NAN"},
    {"UnnormalAtSmallestExponent", 0x0001, 0x0000000000000001, "NAN"},
    {"UnnormalAtLargestExponent", 0x7FFE, 0x7FFFFFFFFFFFFFFF, "NAN"},
    {"PseudoInfinity", 0x7FFF, 0x0000000000000000, "NAN"},
    {"NegativePseudoInfinity", 0xFFFF, 0x0000000000000000, "NAN"},
    {"PseudoNaN", 0x7FFF, 0x4000000000000000, "NAN"},
    {"SignallingNaN", 0x7FFF, 0x8000000000000001, "NAN"},
    {"QuietNaN", 0xFFFF, 0xC000000000000000, "NAN"},
    {"Infinity", 0x7FFF, 0x8000000000000000, "INF"},
    {"NegativeInfinity", 0xFFFF, 0x8000000000000000, "-INF"},
    // The smallest normal number, 2^-16382, and the same value encoded as a
    // pseudo-denormal.
    {"SmallestNormal", 0x0001, 0x8000000000000000, "3,36210314311209E-4932"},
    {"SmallestPseudoDenormal", 0x0000, 0x8000000000000000, "3,36210314311209E-4932"},
    {"PseudoDenormal", 0x0000, 0xC000000000000000, "5,04315471466814E-4932"},
    {"LargestNegativePseudoDenormal", 0x8000, 0xFFFFFFFFFFFFFFFF, "-6,72420628622419E-4932"},
    {"LargestSubnormal", 0x0000, 0x7FFFFFFFFFFFFFFF, "0"},
    {"SmallestNegativeSubnormal", 0x8000, 0x0000000000000001, "0"},
    {"NegativeZero", 0x8000, 0x0000000000000000, "0"},
    {"One", 0x3FFF, 0x8000000000000000, "1"},
};

class FormatEncoding : public ::testing::TestWithParam<Encoded> {};

// Only the bits are read for the special encodings, so no flag but inexact
// is raised, and with invalid operation unmasked (0x1332, the control word
// the rules are written for) nothing traps.
TEST_P(FormatEncoding, ClassifiesAsTheProcessorDoesAndRaisesNoFlagButInexact) {
    const Encoded &c = GetParam();
    const Amount x = detail::FromFields(c.signAndExponent, c.mantissa);
    constexpr std::uint16_t kInexact = 0x20;
    testing::ClearFlags();
    EXPECT_EQ(c.expected, FormatAmount(x, ','));
    EXPECT_EQ(0, testing::ExceptionFlags() & ~kInexact);

    const std::uint16_t saved = testing::RawControlWord();
    testing::LoadRawControlWord(0x1332);
    const std::string trapping = FormatAmount(x, ',');
    testing::ClearFlags();
    testing::LoadRawControlWord(saved);
    EXPECT_EQ(c.expected, trapping);
}

INSTANTIATE_TEST_SUITE_P(Fields, FormatEncoding, ::testing::ValuesIn(kEncoded),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FormatAmount, UsesTheSeparatorItIsGiven) {
    EXPECT_EQ("182.78", FormatAmount(182.78L, '.'));
    EXPECT_EQ("4.70000000000002E16", FormatAmount(4.7e16L + 235.0L, '.'));
    const char saved = DecimalSeparator();
    SetDecimalSeparator(',');
    EXPECT_EQ("327,5", FormatAmount(327.5L));
    SetDecimalSeparator(saved);
}

// The exact decimal of k cents with trailing fraction zeros dropped.
std::string CentsText(std::int64_t k) {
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
TEST(FormatAmount, WritesRoundedCentsExactlyUpToFifteenDigits) {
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
        const Amount amount = RoundToCents(static_cast<Amount>(k) / 100.0L);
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

std::string WithSeparator(std::string text, char separator) {
    for (char &c : text) {
        if (c == ',') {
            c = separator;
        }
    }
    return text;
}

class WholeChain : public ::testing::TestWithParam<char> {};

TEST_P(WholeChain, BillTextToResultText) {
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
TEST(WholeChainEdge, NegativeZeroBillGivesWholeAllowance) {
    EXPECT_EQ("235", FormatAmount(RoundToCents(ComputeAllowance(CareLevel::One, ParseAmount("-,", ','))), ','));
}

// What FormatAmount writes, ParseAmount reads back, and writing that again
// gives the same text (random amounts over the whole exponent range).
TEST(FormatAmount, TextReadsBackToTheSameText) {
    std::mt19937_64 random(4932);
    for (int i = 0; i < 100000; ++i) {
        Amount x;
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const std::uint16_t signAndExponent = static_cast<std::uint16_t>(random() % 0xFFFF);
        if ((signAndExponent & 0x7FFF) == 0x7FFF || (signAndExponent & 0x7FFF) == 0) {
            continue;  // infinities, NaNs and (pseudo-)subnormals
        }
        unsigned char bytes[16] = {};
        std::memcpy(bytes, &mantissa, 8);
        std::memcpy(bytes + 8, &signAndExponent, 2);
        std::memcpy(&x, bytes, sizeof x);
        const std::string text = FormatAmount(x, ',');
        const std::string again = FormatAmount(ParseAmount(text, ','), ',');
        if (again != text) {
            FAIL() << testing::Describe(x) << " written as " << text << ", read back and written as " << again;
        }
    }
}

// Oracle for the digits: glibc's strtold reads the text back, and the value
// must lie within half a unit of the fifteenth significant digit of x, plus
// what the earlier roundings may add: half a unit of the 19th digit and of
// the 18th when N is divided by ten (0.00055 units of the 15th), and the
// scaling's three rounded steps, about 2^-63 relative (0.0002 units).
// Kept above 1e-200, where the decimal exponent estimate is never too high.
TEST(FormatAmount, DigitsAreWithinHalfAUnitOfTheFifteenthDigit) {
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(c, static_cast<locale_t>(nullptr));
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> binaryExponent(-660, 16000);
    for (int i = 0; i < 100000; ++i) {
        const Amount mantissa = static_cast<Amount>(random() | (std::uint64_t{1} << 63)) * 0x1p-63L;
        const Amount x = std::ldexp(mantissa, binaryExponent(random));
        const std::string text = FormatAmount(x, '.');
        const Amount y = strtold_l(text.c_str(), nullptr, c);
        const Amount unit = std::pow(10.0L, std::floor(std::log10(x)) - 14);
        if (!(std::fabs(y - x) <= 0.5008L * unit)) {
            freelocale(c);
            FAIL() << testing::Describe(x) << " written as " << text;
        }
    }
    freelocale(c);
}

}  // namespace
}  // namespace calc
