// The worked examples in the public headers' comments ("// e.g. ..."), each
// written here once more as code. The test reads the headers, so an example
// that is changed, added or removed there without being changed here fails.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "calc/FloatMode.h"

namespace calc {
namespace {

struct Example {
    std::string text;  // as the header writes it
    std::function<bool()> holds;
};

#define EXAMPLE(...) Example{#__VA_ARGS__, [] { return static_cast<bool>(__VA_ARGS__); }}
#define EXAMPLE_THROWS(call, Failure)                  \
    Example {                                          \
        #call " -> " #Failure, [] {                    \
            try {                                      \
                (void)(call);                          \
            } catch (const Failure &) {                \
                return true;                           \
            } catch (...) {                            \
            }                                          \
            return false;                              \
        }                                              \
    }

std::vector<Example> Examples() {
    return {
        EXAMPLE(TariffOf(CareLevel::Two).BenefitMaximum == 1100.0L),
        EXAMPLE(TariffOf(CareLevel::Three).AllowanceMaximum == 700.0L),
        EXAMPLE(ComputeAllowance(CareLevel::One, 0.0L) == 235.0L),
        EXAMPLE(ComputeAllowance(CareLevel::One, 281.25L) == 88.125L),
        EXAMPLE(ComputeAllowance(CareLevel::Two, 1100.0L) == 0.0L),
        EXAMPLE(ComputeAllowance(CareLevel::Three, 3100.0L) == -700.0L),
        EXAMPLE(RoundToCents(88.125L) == 88.12L),
        EXAMPLE(RoundToCents(29.375L) == 29.38L),
        EXAMPLE(RoundToCents(182.777777L) == 182.78L),
        EXAMPLE(std::signbit(RoundToCents(-0.0026L)) == false),
        EXAMPLE(RoundToCents(9e16L) == 9e16L),
        EXAMPLE_THROWS(RoundToCents(1e17L), FloatInvalidOperation),
        EXAMPLE_THROWS(RoundToCents(1e4931L), FloatOverflow),
        EXAMPLE(ParseAmount("1234,56", ',') == 1234.56L),
        EXAMPLE(ParseAmount(" 12,5 ", ',') == 12.5L),
        EXAMPLE(ParseAmount(",5", ',') == 0.5L),
        EXAMPLE(ParseAmount("2,5e-1", ',') == 0.25L),
        EXAMPLE(ParseAmount("-9E16", ',') == -9e16L),
        EXAMPLE(std::signbit(ParseAmount("-,", ',')) == true),
        EXAMPLE(ParseAmount("12.5", '.') == 12.5L),
        EXAMPLE_THROWS(ParseAmount("12.5", ','), ConversionError),
        EXAMPLE_THROWS(ParseAmount("5 €", ','), ConversionError),
        EXAMPLE_THROWS(ParseAmount("1E4999", ','), ConversionError),
        EXAMPLE(FormatAmount(327.5L, ',') == "327,5"),
        EXAMPLE(FormatAmount(-287.22L, ',') == "-287,22"),
        EXAMPLE(FormatAmount(-0.0L, ',') == "0"),
        EXAMPLE(FormatAmount(0.0001L, ',') == "0,0001"),
        EXAMPLE(FormatAmount(0.00001L, ',') == "1E-5"),
        EXAMPLE(FormatAmount(1.0L / 3.0L, ',') == "0,333333333333333"),
        EXAMPLE(FormatAmount(1e15L, ',') == "1E15"),
        EXAMPLE(FormatAmount(4.7e16L + 235.0L, ',') == "4,70000000000002E16"),
        EXAMPLE(FormatAmount(182.78L, '.') == "182.78"),
        EXAMPLE((SetFloatingPointMode(), CurrentControlWord()) == CalculationControlWord()),
        EXAMPLE(CalculationControlWord() == 0x133F),
    };
}

std::set<std::string> ExamplesInHeaders() {
    const std::string marker = "// e.g. ";
    std::set<std::string> found;
    for (const char *header : {"Allowance.h", "AmountText.h", "FloatMode.h"}) {
        std::ifstream in(std::string(RECHNER_CALC_DIR) + "/" + header);
        EXPECT_TRUE(in.good()) << header;
        for (std::string line; std::getline(in, line);) {
            if (line.compare(0, marker.size(), marker) == 0) {
                found.insert(line.substr(marker.size()));
            }
        }
    }
    return found;
}

TEST(HeaderExamples, TheHeadersShowExactlyTheseExamples) {
    std::set<std::string> here;
    for (const Example &example : Examples()) {
        here.insert(example.text);
    }
    const std::set<std::string> inHeaders = ExamplesInHeaders();
    for (const std::string &text : inHeaders) {
        EXPECT_TRUE(here.count(text)) << "header example not checked here: " << text;
    }
    for (const std::string &text : here) {
        EXPECT_TRUE(inHeaders.count(text)) << "checked here but not in a header: " << text;
    }
}

TEST(HeaderExamples, EveryExampleHolds) {
    for (const Example &example : Examples()) {
        EXPECT_TRUE(example.holds()) << example.text;
    }
}

}  // namespace
}  // namespace calc
