// Reading amount texts: the form, the value, the failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "AmountAssertions.h"
#include "calc/AmountText.h"

namespace calc {
namespace {

using testing::Describe;
using testing::Nearest;

struct Accepted {
    const char *name;
    std::string text;
    Amount expected;
};

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

// With the comma as the separator.
const Accepted kAccepted[] = {
    {"InitialFieldText", "0,00", Amount(0)},
    {"WholeNumber", "100", Amount(100)},
    {"BlanksAround", " 12,5 ", Nearest("12.5")},
    {"ManyBlanksAround", "    12,5    ", Nearest("12.5")},
    {"SeparatorLast", "5,", Amount(5)},
    {"SeparatorFirst", ",5", Nearest("0.5")},
    {"SeparatorAlone", ",", Amount(0)},
    {"MinusSeparatorIsNegativeZero", "-,", -Amount(0)},
    {"MinusZeroIsNegativeZero", "-0", -Amount(0)},
    {"PlusSign", "+7", Amount(7)},
    {"NoThousandsSeparator", "1,000", Amount(1)},
    {"ExponentWithoutDigitsLower", "1e", Amount(1)},
    {"ExponentWithoutDigitsPlus", "1E+", Amount(1)},
    {"ExponentWithoutDigitsMinus", "1E-", Amount(1)},
    {"FractionAndNegativeExponent", "2,5e-1", Nearest("0.25")},
    {"ExponentAfterLoneSeparator", ",E5", Amount(0)},
    {"NegativeBill", "-9E16", Nearest("-9e16")},
    {"Cents", "1234,56", Nearest("1234.56")},
    {"TwentyDigitsExactBelow2Pow64", "18446744073709551615", Nearest("18446744073709551615.0")},
    {"LeadingZerosBeyondNineteenDigits", "0000000000000000000000000012,5", Nearest("12.5")},
    // 10^20 × nearest(10^480), rounded: one rounding more than the nearest
    // number to 10^500 (derive_expected.py).
    {"ExponentLeadingZerosAndTwoScalingSteps", "1E0500", Amount::fromBinary(0xF9B2FF649B8695D7, 1597)},
    {"NearTheTopOfTheRange", "1E4932", Amount::fromBinary(0xD72CB2A95C7EF6CD, 16320)},
    // Digits beyond the 64-bit mantissa round at every step (derive_expected.py).
    {"ThirtyDigitsRoundedStepByStep", "123456789012345678901234567890", Amount::fromBinary(0xC77487FB61B9F076, 33)},
    {"ThirtyDigitsWithFraction", "12345678901234567890,1234567890", Amount::fromBinary(0xAB54A98CEB1F0AD1, 0)},
    {"UnderflowsToZero", "1E-4999", Amount(0)},
    {"NegativeUnderflowIsNegativeZero", "-1E-4999", -Amount(0)},
    // A scale of -5120 or below is 0 by the cut-off, however long the text.
    {"FractionBeyondCutOff", "," + Repeat('0', 5200) + "1", Amount(0)},
    // 10^300 is built digit by digit with rounding, then divided by 10^300 in
    // three steps: two units in the last place off 1 (derive_expected.py).
    {"LongFractionRoundsAtEveryStep", "1," + Repeat('0', 300), Amount::fromBinary(0x8000000000000002, -63)},
};

// Tests and their CTest names show the case's name, not the bytes of the
// struct (which hold addresses and change from build to build).
void PrintTo(const Accepted &c, std::ostream *out)
{
    *out << c.name;
}

class ParseAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepted, GivesTheValue)
{
    const Accepted &c = GetParam();
    EXPECT_AMOUNT_IDENTICAL(c.expected, ParseAmount(c.text, ','));
}

INSTANTIATE_TEST_SUITE_P(CommaSeparator, ParseAccepted, ::testing::ValuesIn(kAccepted),
                         [](const auto &info) { return std::string(info.param.name); });

struct Rejected {
    const char *name;
    std::string text;
};

const Rejected kRejected[] = {
    {"Empty", ""},
    {"OnlyBlanks", "   "},
    {"LonePlus", "+"},
    {"LoneMinus", "-"},
    {"BlankAfterSign", "- 5"},
    {"TwoSigns", "+-5"},
    {"ExponentWithoutNumber", "E5"},
    {"FullStopIsNotTheSeparator", "12.5"},
    {"FullStopAsThousandsSeparator", "1.000"},
    {"SecondSeparator", "1,2,3"},
    {"EuroSignAfter", "5 €"},
    {"EuroSignBefore", "€5"},
    {"LeadingTab", "\t5"},
    {"TrailingLineBreak", "5\n"},
    {"NonBreakingSpace", "\xC2\xA0"
                         "5"},
    {"FullWidthDigit", "\xEF\xBC\x95"},
    {"BlankInsideDigits", "1 000"},
    {"SecondExponent", "1E5E5"},
    {"ExponentSignTwice", "1E--5"},
    {"ExponentFraction", "1E5,5"},
    {"ExponentOverflows", "1E4999"},
    {"JustAboveTheRange", "2E4932"},
    {"ExponentDigitLeftOver", "1E5000"},
    {"ExponentDigitLeftOverAfterLeadingZeros", "1E00050000"},
    {"DigitsOverflow", "1" + Repeat('0', 4933)},
    // The digits overflow before the cut-off turns the scale into 0: the
    // overflow still counts.
    {"DigitsOverflowBeforeCutOff", "," + Repeat('9', 5200)},
};

void PrintTo(const Rejected &c, std::ostream *out)
{
    *out << c.name;
}

class ParseRejected : public ::testing::TestWithParam<Rejected> {};

TEST_P(ParseRejected, FailsWithTheText)
{
    const Rejected &c = GetParam();
    try {
        const Amount value = ParseAmount(c.text, ',');
        ADD_FAILURE() << "accepted as " << Describe(value);
    } catch (const ConversionError &e) {
        EXPECT_EQ("'" + c.text + "' ist kein gültiger Gleitkommawert", e.what());
    }
}

INSTANTIATE_TEST_SUITE_P(CommaSeparator, ParseRejected, ::testing::ValuesIn(kRejected),
                         [](const auto &info) { return std::string(info.param.name); });

// The text is a string_view, not a C string: a NUL is one more character.
TEST(ParseAmount, EmbeddedNulIsNotTheEnd)
{
    EXPECT_THROW(ParseAmount(std::string("5\0", 2), ','), ConversionError);
    EXPECT_AMOUNT_IDENTICAL(Amount(5), ParseAmount(std::string_view("5x", 1), ',')) << "read past the view";
}

TEST(ParseAmount, FullStopSeparatorSwapsWhatIsAccepted)
{
    EXPECT_AMOUNT_IDENTICAL(Nearest("12.5"), ParseAmount("12.5", '.'));
    EXPECT_AMOUNT_IDENTICAL(Nearest("0.25"), ParseAmount("2.5e-1", '.'));
    EXPECT_THROW(ParseAmount("0,00", '.'), ConversionError);
}

TEST(ParseAmount, OneArgumentFormUsesTheSharedSeparator)
{
    const char saved = DecimalSeparator();
    SetDecimalSeparator(',');
    EXPECT_AMOUNT_IDENTICAL(Nearest("12.5"), ParseAmount("12,5"));
    EXPECT_THROW(ParseAmount("12.5"), ConversionError);
    SetDecimalSeparator('.');
    EXPECT_AMOUNT_IDENTICAL(Nearest("12.5"), ParseAmount("12.5"));
    EXPECT_THROW(ParseAmount("12,5"), ConversionError);
    SetDecimalSeparator(saved);
}

// Oracle: up to 19 significant digits and a scale of at most 27, the rule's
// one rounded step gives the correctly rounded value, which MPFR's reader
// computes too. 17 digits and three zeros make 20 digits, still exact (the
// odd part s × 5^3 stays below 2^64), so they must agree as well.
TEST(ParseAmount, AgreesWithCorrectRoundingWithinNineteenDigitsAndScale27)
{
    std::mt19937_64 random(19);
    for (int i = 0; i < 300000; ++i) {
        std::string digits;
        if (i % 3 == 0) {
            digits += static_cast<char>('1' + random() % 9);
            for (int d = 1; d < 17; ++d) {
                digits += static_cast<char>('0' + random() % 10);
            }
            digits += "000";
        } else {
            for (int d = 1 + static_cast<int>(random() % 19); d > 0; --d) {
                digits += static_cast<char>('0' + random() % 10);
            }
        }
        const auto count = static_cast<int>(digits.size());
        const int fraction = static_cast<int>(random() % static_cast<unsigned>(count + 1));
        std::string text;
        if (random() % 3 == 0) {
            text += random() % 2 ? '-' : '+';
        }
        text += digits.substr(0, static_cast<std::size_t>(count - fraction));
        text += ',';
        text += digits.substr(static_cast<std::size_t>(count - fraction));
        // Exponent keeps |exponent - fraction| <= 27.
        const int exponent = static_cast<int>(random() % 55) - 27 + fraction;
        if (exponent != 0 || random() % 2) {
            text += 'E';
            text += std::to_string(exponent);
        }
        std::string cText = text;
        for (char &ch : cText) {
            if (ch == ',') {
                ch = '.';
            }
        }
        const Amount expected = Nearest(cText);
        const Amount actual = ParseAmount(text, ',');
        if (!identical(expected, actual)) {
            FAIL() << "'" << text << "': got " << Describe(actual) << ", nearest " << Describe(expected);
        }
    }
}

}  // namespace
}  // namespace calc
