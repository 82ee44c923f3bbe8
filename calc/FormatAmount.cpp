// Writing an amount's text: FormatAmount.
#include <cstdint>
#include <string>

#include "AmountText.h"

namespace calc {

namespace {

// E = floor(e2 × 19728 / 65536) + 1 estimates the decimal exponent from the
// binary one: 19728 / 65536 = 0.3010253..., log10(2) = 0.3010299... rounded
// down to 16 fraction bits.
constexpr int kLog10Of2Times65536 = 19728;

// 10^18 = 2^18 × 5^18 with 5^18 < 2^64, so it is exact.
constexpr Amount kEighteenDigitLimit = Amount(1'000'000'000'000'000'000);
constexpr Amount kTen = Amount(10);
constexpr std::uint64_t kFifteenDigitLimit = 1'000'000'000'000'000;

// Fixed notation from 0.0001 (E = -3) up to 15 integer digits (E = 15).
constexpr int kFixedFrom = -3;
constexpr int kFixedTo = 15;

// |x| = 0.d1 d2 ... dk × 10^exponent, no trailing zero among the digits.
struct Decimal {
    std::string digits;  // d1 ... dk, 1 <= k <= 15
    int exponent;
};

int floorDiv65536(int value)
{
    // Division rounds toward zero; the estimate wants the floor.
    const int quotient = value / 65536;
    return (value % 65536 < 0) ? quotient - 1 : quotient;
}

// Steps 2 to 4 of the rule, for a normal x.
Decimal toDecimal(const Amount &x)
{
    // Eighteen digits: N = |x| × 10^(18 - E), rounded to a whole number.
    int exponent = floorDiv65536(x.binaryExponent() * kLog10Of2Times65536) + 1;
    Amount whole = scaleByPowerOfTen(x.magnitude(), 18 - exponent).roundedToWhole();
    if (whole >= kEighteenDigitLimit) {
        whole = (whole / kTen).roundedToWhole();
        ++exponent;
    }
    // N < 10^18 but in the one case that N ÷ 10 rounds up to 10^18, which
    // the fifteen digits below carry out of d1 just as well. When the estimate
    // comes out one too high (binary exponents from -681 down), N is below
    // 10^17 and d1 is a zero, which the rule keeps.
    const auto eighteen = static_cast<std::uint64_t>(whole.toInt64());

    // Fifteen digits: d1 ... d15, plus 1 when d16 is 5 or more.
    std::uint64_t fifteen = eighteen / 1000;
    if (eighteen % 1000 >= 500) {
        ++fifteen;
    }
    if (fifteen == kFifteenDigitLimit) {  // 999...9 carried out of d1
        return {"1", exponent + 1};
    }
    std::string digits(15, '0');
    for (auto position = digits.rbegin(); position != digits.rend(); ++position) {
        *position = static_cast<char>('0' + fifteen % 10);
        fifteen /= 10;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

}  // namespace

std::string FormatAmount(Amount x, char separator)
{
    if (x.isNaN()) {
        return "NAN";
    }
    const std::string sign = x.isNegative() ? "-" : "";
    if (x.isInfinite()) {
        return sign + "INF";
    }
    if (x.isBelowSmallestNormal()) {
        return "0";
    }
    const Decimal decimal = toDecimal(x);
    const std::string &digits = decimal.digits;
    const int k = static_cast<int>(digits.size());
    const int e = decimal.exponent;

    std::string text = sign;
    if (e >= kFixedFrom && e <= 0) {
        text += '0';
        text += separator;
        text.append(static_cast<std::size_t>(-e), '0');
        text += digits;
    } else if (e > 0 && e <= kFixedTo) {
        if (k <= e) {
            text += digits;
            text.append(static_cast<std::size_t>(e - k), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(e));
            text += separator;
            text.append(digits, static_cast<std::size_t>(e));
        }
    } else {
        text += digits[0];
        if (k > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}

std::string FormatAmount(Amount x)
{
    return FormatAmount(x, DecimalSeparator());
}

}  // namespace calc
