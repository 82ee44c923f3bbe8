// The worked examples in the public headers' comments ("// e.g. ..."), each
// written here once more as code. The test reads the headers, so an example
// that is changed, added or removed there without being changed here fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "calc/Extended.h"
#include "AmountAssertions.h"

namespace calc {
namespace {

using testing::Nearest;

// One example in two forms from the same tokens: the text to compare with the headers and a
// callable that checks it. Nothing is computed until holds is called.
struct Example {
    std::string text;  // as the header writes it
    std::function<bool()> holds;
};

// The preprocessor turns the argument into text before expanding macros in it, so INT64_MIN stays
// a name in the text while the lambda uses its value. Line breaks and runs of blanks between
// tokens become one blank, so a long example may wrap here. An exception is not caught in the
// lambda: it leaves holds() and ends the test at that example.
#define EXAMPLE(...)                                                                                                   \
    Example                                                                                                            \
    {                                                                                                                  \
#__VA_ARGS__, [] { return static_cast<bool>(__VA_ARGS__); }                                                    \
    }
// The text joins both arguments with an arrow, e.g. RoundToCents(Nearest("1e17")) ->
// FloatInvalidOperation. The example holds only if the call throws Failure or a type derived from
// it; a normal return or any other exception gives false. The call's commas must stay inside its
// parentheses, or the macro sees too many arguments.
#define EXAMPLE_THROWS(call, Failure)                                                                                  \
    Example                                                                                                            \
    {                                                                                                                  \
#call " -> " #Failure, [] {                    \
            try {                                      \
                (void)(call);                          \
            } catch (const Failure &) {                \
                return true;                           \
            } catch (...) {                            \
            }                                          \
            return false;                              \
        }                                                                       \
    }

// Builds a fresh list on every call, so both tests work on the same entries without sharing state.
std::vector<Example> Examples()
{
    // Spelling counts, not just meaning: Amount(1100) and Amount( 1100 ) are different texts to
    // the comparison. The rounding examples show ties going to the even cent: 88.125 is 8812.5
    // cents and becomes 8812, 29.375 is 2937.5 cents and becomes 2938.
    return {
        EXAMPLE(TariffOf(CareLevel::Two).BenefitMaximum == Amount(1100)),
        EXAMPLE(TariffOf(CareLevel::Three).AllowanceMaximum == Amount(700)),
        EXAMPLE(ComputeAllowance(CareLevel::One, Amount(0)) == Amount(235)),
        EXAMPLE(ComputeAllowance(CareLevel::One, Nearest("281.25")) == Nearest("88.125")),
        EXAMPLE(ComputeAllowance(CareLevel::Two, Amount(1100)) == Amount(0)),
        EXAMPLE(ComputeAllowance(CareLevel::Three, Amount(3100)) == Amount(-700)),
        EXAMPLE(RoundToCents(Nearest("88.125")) == Nearest("88.12")),
        EXAMPLE(RoundToCents(Nearest("29.375")) == Nearest("29.38")),
        EXAMPLE(RoundToCents(Nearest("182.777777")) == Nearest("182.78")),
        EXAMPLE(RoundToCents(-Nearest("0.0026")).isNegative() == false),
        EXAMPLE(RoundToCents(Nearest("9e16")) == Nearest("9e16")),
        EXAMPLE_THROWS(RoundToCents(Nearest("1e17")), FloatInvalidOperation),
        EXAMPLE_THROWS(RoundToCents(Nearest("1e4931")), FloatOverflow),
        EXAMPLE(ParseAmount("1234,56", ',') == Nearest("1234.56")),
        EXAMPLE(ParseAmount(" 12,5 ", ',') == Nearest("12.5")),
        EXAMPLE(ParseAmount(",5", ',') == Nearest("0.5")),
        EXAMPLE(ParseAmount("2,5e-1", ',') == Nearest("0.25")),
        EXAMPLE(ParseAmount("-9E16", ',') == Nearest("-9e16")),
        EXAMPLE(ParseAmount("-,", ',').isNegative() == true),
        EXAMPLE(ParseAmount("12.5", '.') == Nearest("12.5")),
        EXAMPLE_THROWS(ParseAmount("12.5", ','), ConversionError),
        EXAMPLE_THROWS(ParseAmount("5 €", ','), ConversionError),
        EXAMPLE_THROWS(ParseAmount("1E4999", ','), ConversionError),
        EXAMPLE(FormatAmount(Nearest("327.5"), ',') == "327,5"),
        EXAMPLE(FormatAmount(Nearest("-287.22"), ',') == "-287,22"),
        EXAMPLE(FormatAmount(-Amount(0), ',') == "0"),
        EXAMPLE(FormatAmount(Nearest("0.0001"), ',') == "0,0001"),
        EXAMPLE(FormatAmount(Nearest("0.00001"), ',') == "1E-5"),
        EXAMPLE(FormatAmount(Amount(1) / Amount(3), ',') == "0,333333333333333"),
        EXAMPLE(FormatAmount(Nearest("1e15"), ',') == "1E15"),
        EXAMPLE(FormatAmount(Nearest("4.7e16") + Amount(235), ',') == "4,70000000000002E16"),
        EXAMPLE(FormatAmount(Nearest("182.78"), '.') == "182.78"),
        EXAMPLE(Amount::fromBinary(3, -1) == Amount(3) / Amount(2)),
        EXAMPLE(Amount(1) / Amount(3) == Amount::fromBinary(0xAAAAAAAAAAAAAAAB, -65)),
        EXAMPLE(Amount(1) - Amount::fromBinary(3, -66) == Amount::fromBinary(0xFFFFFFFFFFFFFFFF, -64)),
        EXAMPLE(Amount(1) - Amount::fromBinary(1, -65) == Amount(1)),
        EXAMPLE((Amount::largest() * Amount(2)).isInfinite() == true),
        EXAMPLE(Amount::smallestNormal() / Amount(3) == Amount::fromBinary(0x2AAAAAAAAAAAAAAB, -16445)),
        EXAMPLE(Amount::fromBinary(5, -1).roundedToWhole() == Amount(2)),
        EXAMPLE(Amount::fromBinary(7, -1).roundedToWhole() == Amount(4)),
        EXAMPLE(Amount(-9223372036854775807 - 1).toInt64() == INT64_MIN),
        EXAMPLE(powerOfTen(27) == Amount::fromBinary(0xCECB8F27F4200F3A, 26)),
        EXAMPLE(powerOfTen(28) == Amount::fromBinary(0x813F3978F8940984, 30)),
        EXAMPLE(scaleByPowerOfTen(Amount(25), -1) == Amount::fromBinary(5, -1)),
        EXAMPLE(scaleByPowerOfTen(Amount(1), 500) == powerOfTen(20) * powerOfTen(480)),
        EXAMPLE(scaleByPowerOfTen(Amount::largest(), -5120) == Amount(0)),
    };
}

// Collects what follows the marker, up to the end of the line, from the three headers. The set
// drops repeats and does not keep which header an example came from. A further header with
// examples has to be added to the list in the loop.
std::set<std::string> ExamplesInHeaders()
{
    // The blank at the end belongs to the marker, so the stored text starts at the example's first
    // character.
    const std::string marker = "// e.g. ";
    std::set<std::string> found;
    for (const char *header : {"Allowance.h", "AmountText.h", "Extended.h"}) {
        std::ifstream in(std::string(RECHNER_CALC_DIR) + "/" + header);
        // A header that can't be opened is reported here, and the loop goes on. Its examples then
        // also show up as missing, unless another header has them too.
        EXPECT_TRUE(in.good()) << header;
        for (std::string line; std::getline(in, line);) {
            // Comments inside a class are indented.
            const std::size_t start = line.find_first_not_of(' ');
            // The npos test must come first, because compare throws for a start past the end of
            // the line, as on an empty one. The marker has to be the first thing after the blanks:
            // an example behind code or a tab is not found. An example must also fit on one line,
            // since each line is judged alone.
            if (start != std::string::npos && line.compare(start, marker.size(), marker) == 0) {
                found.insert(line.substr(start + marker.size()));
            }
        }
    }
    return found;
}

// Compares the two sets in both directions. An example edited on one side only is reported twice,
// as its old text and as its new one.
TEST(HeaderExamples, TheHeadersShowExactlyTheseExamples)
{
    std::set<std::string> here;
    for (const Example &example : Examples()) {
        here.insert(example.text);
    }
    const std::set<std::string> inHeaders = ExamplesInHeaders();
    // EXPECT rather than ASSERT, so one run lists every difference.
    for (const std::string &text : inHeaders) {
        EXPECT_TRUE(here.count(text)) << "header example not checked here: " << text;
    }
    for (const std::string &text : here) {
        EXPECT_TRUE(inHeaders.count(text)) << "checked here but not in a header: " << text;
    }
}

// Checks the values only; that the texts are those of the headers is the other test's work.
TEST(HeaderExamples, EveryExampleHolds)
{
    for (const Example &example : Examples()) {
        // The message is the example's own text, which is enough to find it in the header.
        EXPECT_TRUE(example.holds()) << example.text;
    }
}

}  // namespace
}  // namespace calc
