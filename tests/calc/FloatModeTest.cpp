// The x87 mode the program loads at start-up.
#include <gtest/gtest.h>

#include "AmountAssertions.h"
#include "calc/FloatMode.h"

namespace calc {
namespace {

TEST(FloatMode, LoadsTheCalculationModeAndClearsPendingFlags) {
    using testing::RawControlWord;
    testing::LoadRawControlWord(0x0C7F);  // 24-bit mantissa, round toward zero
    volatile Amount one = 1.0L;
    volatile Amount three = 3.0L;
    volatile Amount third = one / three;  // raises the precision flag
    (void)third;
    ASSERT_NE(0, testing::ExceptionFlags());
    SetFloatingPointMode();
    EXPECT_EQ(0, testing::ExceptionFlags());
    EXPECT_EQ(0x133F, CalculationControlWord());
    EXPECT_EQ(0x133F | 0x40, RawControlWord());  // bit 6 is reserved and reads as 1
    EXPECT_EQ(CalculationControlWord(), CurrentControlWord());
    // 64-bit mantissa, to nearest: 1/3 = 0.AAAA...(hex) rounds its last bit up.
    const Amount rounded = one / three;
    EXPECT_AMOUNT_IDENTICAL(0xAAAAAAAAAAAAAAABp-65L, rounded);
}

}  // namespace
}  // namespace calc
