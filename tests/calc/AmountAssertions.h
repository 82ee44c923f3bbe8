// Bit-exact comparison of amounts, and direct reads of the x87 state, for the
// calc tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "calc/Allowance.h"

namespace calc::testing {

// The 80 bits that make up the value; the six padding bytes of the 16-byte
// long double carry nothing.
inline bool SameBits(Amount a, Amount b) { return std::memcmp(&a, &b, 10) == 0; }

inline std::string Describe(Amount x) {
    char text[96];
    std::snprintf(text, sizeof text, "%La (%.21Lg)", x, x);
    return text;
}

inline ::testing::AssertionResult AmountsIdentical(const char *expectedExpr, const char *actualExpr,
                                                   Amount expected, Amount actual) {
    if (SameBits(expected, actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actualExpr << " is " << Describe(actual) << "\n"
                                         << "expected " << expectedExpr << " = " << Describe(expected);
}

// Same value bit for bit, the sign of zero included.
#define EXPECT_AMOUNT_IDENTICAL(expected, actual) \
    EXPECT_PRED_FORMAT2(::calc::testing::AmountsIdentical, expected, actual)

// The raw control word and status flags, read without going through the
// library under test.
inline std::uint16_t RawControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline void LoadRawControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word) : "memory"); }

inline std::uint16_t ExceptionFlags() {
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=am"(word) : : "memory");
    return word & 0x3F;
}

inline void ClearFlags() { asm volatile("fnclex" : : : "memory"); }

}  // namespace calc::testing
