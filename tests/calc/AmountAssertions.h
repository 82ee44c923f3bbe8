// Exact amounts for the calc tests: the format's number nearest to a decimal,
// made by MPFR's correctly rounded reader (not by ParseAmount), and bit-exact
// comparison that shows both numbers in hex and decimal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/Extended.h"

namespace calc::testing {

// The number of the 80-bit format nearest to a decimal in C notation
// ("182.78", "-9e16", "1e4931"), subnormals included; an infinity beyond the
// largest finite number.
Amount Nearest(std::string_view decimal);

// "0x<significand>p<exponent> (<21 significant digits>)", or the special value.
std::string Describe(const Amount &x);

inline ::testing::AssertionResult AmountsIdentical(const char *expectedExpr, const char *actualExpr,
                                                   const Amount &expected, const Amount &actual)
{
    if (identical(expected, actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actualExpr << " is " << Describe(actual) << "\n"
                                         << "expected " << expectedExpr << " = " << Describe(expected);
}

// Same value bit for bit, the sign of zero included.
#define EXPECT_AMOUNT_IDENTICAL(expected, actual)                                                                      \
    EXPECT_PRED_FORMAT2(::calc::testing::AmountsIdentical, expected, actual)

}  // namespace calc::testing

namespace calc {
// gtest prints amounts by Describe().
inline void PrintTo(const Amount &x, std::ostream *out)
{
    *out << testing::Describe(x);
}
}  // namespace calc
