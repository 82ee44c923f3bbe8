// Scaling by powers of ten, shared by the reading and the writing of amounts.
// Internal to calc/: not part of the library's interface.
#pragma once

#include <cassert>

#include "Allowance.h"

namespace calc::detail {

// The nearest 80-bit numbers to 10^k, written out by PowersOfTen.py.
extern const Amount kPowersOfTenOnes[32];        // 10^0 .. 10^31
extern const Amount kPowersOfTenThirtyTwos[16];  // 10^0, 10^32 .. 10^480
extern const Amount kPowersOfTenFiveTwelves[10]; // 10^0, 10^512 .. 10^4608

// 5120 = 10 × 512: the 512-step table ends at 10^(512 × 9), so a scale of
// 5120 or more has no third step to take. The rule for such a division is
// that the value is 0 (whatever v was: even the largest finite v, about
// 1.19e4932, is thereby cut to 0 rather than to about 1e-188).
inline constexpr int kScaleCutOff = 5120;

// v × 10^n for n > 0, v ÷ 10^-n for n < 0, in up to three rounded steps with
// m = |n|: by 10^(m mod 32), by 10^(32 ((m div 32) mod 16)), by 10^(512 (m div 512)).
// Steps whose power is 10^0 are skipped: multiplying or dividing by an exact
// 1 changes nothing. For n <= -5120 the result is 0.
//
// Callers keep n below 5120: amount texts reach at most 4999 (exponent below
// 500 before its last digit), FormatAmount at most 18 + 4932.
//
// Each step is a statement of its own so that every intermediate is rounded
// to the 64-bit mantissa before the next one; the x87 registers hold exactly
// the 80-bit format, so no extra rounding sneaks in between.
inline Amount ScaleByPowerOfTen(Amount v, int n) {
    const bool divide = n < 0;
    const unsigned m = divide ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    if (divide && m >= static_cast<unsigned>(kScaleCutOff)) {
        return 0.0L;
    }
    assert(m < static_cast<unsigned>(kScaleCutOff));
    const unsigned ones = m % 32u;
    const unsigned thirtyTwos = (m / 32u) % 16u;
    const unsigned fiveTwelves = m / 512u;
    if (ones != 0) {
        v = divide ? v / kPowersOfTenOnes[ones] : v * kPowersOfTenOnes[ones];
    }
    if (thirtyTwos != 0) {
        v = divide ? v / kPowersOfTenThirtyTwos[thirtyTwos] : v * kPowersOfTenThirtyTwos[thirtyTwos];
    }
    if (fiveTwelves != 0) {
        v = divide ? v / kPowersOfTenFiveTwelves[fiveTwelves] : v * kPowersOfTenFiveTwelves[fiveTwelves];
    }
    return v;
}

}  // namespace calc::detail
