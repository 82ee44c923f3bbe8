// Reading amount texts: the form, the value, the failures, the x87 mode.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <random>
#include <string>

#include "AmountAssertions.h"
#include "calc/AmountText.h"

namespace calc {
namespace {

using testing::Describe;
using testing::SameBits;

struct Accepted {
    const char *name;
    std::string text;
    Amount expected;
};

std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// With the comma as the separator.
const Accepted kAccepted[] = {
    {"InitialFieldText", "0,00", 0.0L},
    {"WholeNumber", "100", 100.0L},
    {"BlanksAround", " 12,5 ", 12.5L},
    {"ManyBlanksAround", "    12,5    ", 12.5L},
    {"SeparatorLast", "5,", 5.0L},
    {"SeparatorFirst", ",5", 0.5L},
    {"SeparatorAlone", ",", 0.0L},
    {"MinusSeparatorIsNegativeZero", "-,", -0.0L},
    {"MinusZeroIsNegativeZero", "-0", -0.0L},
    {"PlusSign", "+7", 7.0L},
    {"NoThousandsSeparator", "1,000", 1.0L},
    {"ExponentWithoutDigitsLower", "1e", 1.0L},
    {"ExponentWithoutDigitsPlus", "1E+", 1.0L},
    {"ExponentWithoutDigitsMinus", "1E-", 1.0L},
    {"FractionAndNegativeExponent", "2,5e-1", 0.25L},
    {"ExponentAfterLoneSeparator", ",E5", 0.0L},
    {"NegativeBill", "-9E16", -9e16L},
    {"Cents", "1234,56", 1234.56L},
    {"TwentyDigitsExactBelow2Pow64", "18446744073709551615", 18446744073709551615.0L},
    {"LeadingZerosBeyondNineteenDigits", "0000000000000000000000000012,5", 12.5L},
    // 10^20 × nearest(10^480), rounded: one rounding more than the nearest
    // number to 10^500 (derive_expected.py).
    {"ExponentLeadingZerosAndTwoScalingSteps", "1E0500", 0xF9B2FF649B8695D7p+1597L},
    {"NearTheTopOfTheRange", "1E4932", 0xD72CB2A95C7EF6CDp+16320L},
    // Digits beyond the 64-bit mantissa round at every step (derive_expected.py).
    {"ThirtyDigitsRoundedStepByStep", "123456789012345678901234567890", 0xC77487FB61B9F076p+33L},
    {"ThirtyDigitsWithFraction", "12345678901234567890,1234567890", 0xAB54A98CEB1F0AD1p+0L},
    {"UnderflowsToZero", "1E-4999", 0.0L},
    {"NegativeUnderflowIsNegativeZero", "-1E-4999", -0.0L},
    // A scale of -5120 or below is 0 by the cut-off, however long the text.
    {"FractionBeyondCutOff", "," + Repeat('0', 5200) + "1", 0.0L},
    // 10^300 is built digit by digit with rounding, then divided by 10^300 in
    // three steps: two units in the last place off 1 (derive_expected.py).
    {"LongFractionRoundsAtEveryStep", "1," + Repeat('0', 300), 0x8000000000000002p-63L},
};

// Tests and their CTest names show the case's name, not the bytes of the
// struct (which hold addresses and change from build to build).
void PrintTo(const Accepted &c, std::ostream *out) { *out << c.name; }

class ParseAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepted, GivesTheValue) {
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
    {"NonBreakingSpace", "\xC2\xA0" "5"},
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

void PrintTo(const Rejected &c, std::ostream *out) { *out << c.name; }

class ParseRejected : public ::testing::TestWithParam<Rejected> {};

TEST_P(ParseRejected, FailsWithTheText) {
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
TEST(ParseAmount, EmbeddedNulIsNotTheEnd) {
    EXPECT_THROW(ParseAmount(std::string("5\0", 2), ','), ConversionError);
    EXPECT_AMOUNT_IDENTICAL(5.0L, ParseAmount(std::string_view("5x", 1), ',')) << "read past the view";
}

TEST(ParseAmount, FullStopSeparatorSwapsWhatIsAccepted) {
    EXPECT_AMOUNT_IDENTICAL(12.5L, ParseAmount("12.5", '.'));
    EXPECT_AMOUNT_IDENTICAL(0.25L, ParseAmount("2.5e-1", '.'));
    EXPECT_THROW(ParseAmount("0,00", '.'), ConversionError);
}

TEST(ParseAmount, OneArgumentFormUsesTheSharedSeparator) {
    const char saved = DecimalSeparator();
    SetDecimalSeparator(',');
    EXPECT_AMOUNT_IDENTICAL(12.5L, ParseAmount("12,5"));
    EXPECT_THROW(ParseAmount("12.5"), ConversionError);
    SetDecimalSeparator('.');
    EXPECT_AMOUNT_IDENTICAL(12.5L, ParseAmount("12.5"));
    EXPECT_THROW(ParseAmount("12,5"), ConversionError);
    SetDecimalSeparator(saved);
}

// Oracle: up to 19 significant digits and a scale of at most 27, the rule's
// one rounded step gives the correctly rounded value, which glibc's strtold
// computes too. Texts of up to 19 digits take the reading's integer path;
// 17 digits and three zeros (20 digits, still exact: the odd part s × 5^3
// stays below 2^64) take the 80-bit path, so both must agree with strtold.
TEST(ParseAmount, AgreesWithStrtoldWithinNineteenDigitsAndScale27) {
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    ASSERT_NE(c, static_cast<locale_t>(nullptr));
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
        const Amount expected = strtold_l(cText.c_str(), nullptr, c);
        const Amount actual = ParseAmount(text, ',');
        if (!SameBits(expected, actual)) {
            freelocale(c);
            FAIL() << "'" << text << "': got " << Describe(actual) << ", strtold " << Describe(expected);
        }
    }
    freelocale(c);
}

// The caller's x87 mode comes back exactly, with no exception flag left, on
// success and on failure, whatever the caller's precision, rounding or masks.
TEST(ParseAmount, LeavesCallersControlWordAndClearsFlags) {
    using testing::ExceptionFlags;
    using testing::LoadRawControlWord;
    using testing::RawControlWord;
    const std::uint16_t saved = RawControlWord();
    const std::uint16_t callerModes[] = {
        0x037F,  // Linux's default: all masked, 64-bit, nearest
        0x133F,  // the program's mode
        0x027F,  // 53-bit mantissa
        0x0F7F,  // round toward zero
        0x0B7F,  // round upwards
        0x1332,  // invalid, zero-divide and overflow unmasked: would trap
    };
    const char *texts[] = {"1234,56", "-9E16", "1E4999", "1E-4999", "12.5", "0,1", "1E0500"};
    for (std::uint16_t mode : callerModes) {
        for (const char *text : texts) {
            Amount reference = 0;
            bool referenceOk = true;
            try {
                reference = ParseAmount(text, ',');
            } catch (const ConversionError &) {
                referenceOk = false;
            }
            testing::ClearFlags();
            LoadRawControlWord(mode);
            Amount value = 0;
            bool ok = true;
            try {
                value = ParseAmount(text, ',');
            } catch (const ConversionError &) {
                ok = false;
            }
            const std::uint16_t after = RawControlWord();
            const std::uint16_t flags = ExceptionFlags();
            LoadRawControlWord(saved);
            EXPECT_EQ(mode | 0x40, after) << text << " under " << std::hex << mode;
            EXPECT_EQ(0, flags) << text << " under " << std::hex << mode;
            EXPECT_EQ(referenceOk, ok) << text << " under " << std::hex << mode;
            EXPECT_AMOUNT_IDENTICAL(reference, value) << text << " under " << std::hex << mode;
        }
    }
}

}  // namespace
}  // namespace calc
