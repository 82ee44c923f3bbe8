// Writing an amount's text: FormatAmount.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "AmountText.h"
#include "PowersOfTen.h"
#include "X87.h"

namespace calc {

namespace {

using detail::ScaleByPowerOfTen;

// E = floor(e2 × 19728 / 65536) + 1 estimates the decimal exponent from the
// binary one: 19728 / 65536 = 0.3010253..., log10(2) = 0.3010299... rounded
// down to 16 fraction bits.
constexpr int kLog10Of2Times65536 = 19728;

// 10^18 and 10^15 as 80-bit numbers and integers; 10^18 = 2^18 × 5^18 with
// 5^18 < 2^64, so it is exact.
constexpr Amount kEighteenDigitLimit = 1e18L;
constexpr std::uint64_t kFifteenDigitLimit = 1'000'000'000'000'000;

// "00" "01" ... "99".
constexpr auto kDigitPairsTable = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();
constexpr const char *kDigitPairs = kDigitPairsTable.data();

struct Decimal {
    char digits[32];  // d1 d2 ... dk, then slack for 16-byte copies from any digit
    int count;        // k, 1 to 15
    int exponent;     // E: |x| = 0.d1 d2 ... dk × 10^E
};

// A whole-valued x in [0, 2^64) as an unsigned integer. FISTP stores signed
// 64-bit integers only, so x is shifted down by 2^63 first; that subtraction
// is exact, its result being a whole number of magnitude below 2^63.
std::uint64_t WholeBelow2Pow64(Amount x) {
    constexpr Amount kTwoPow63 = 0x1p63L;
    const Amount shifted = x - kTwoPow63;
    return static_cast<std::uint64_t>(detail::WholeToInt64(shifted)) + (std::uint64_t{1} << 63);
}

// The number of trailing decimal zeros of a non-zero q below 10^15, at most
// 14: by halving steps of 8, 4, 2 and 1 digits instead of one digit a time.
int TrailingZeros(std::uint64_t q) {
    int zeros = 0;
    if (q % 100'000'000 == 0) {
        q /= 100'000'000;
        zeros += 8;
    }
    if (q % 10'000 == 0) {
        q /= 10'000;
        zeros += 4;
    }
    if (q % 100 == 0) {
        q /= 100;
        zeros += 2;
    }
    if (q % 10 == 0) {
        zeros += 1;
    }
    return zeros;
}

// The fifteen-digit decimal form of |x| for a normal x, whose biased
// exponent field the caller has already read. Out of line, which the
// FormatAmount benchmark measures as the faster choice.
[[gnu::noinline]] Decimal ToDecimal(const Amount &x, unsigned biasedExponent) {
    const Amount magnitude = std::fabs(x);
    const int binaryExponent = static_cast<int>(biasedExponent) - detail::kExponentBias;
    int exponent = ((binaryExponent * kLog10Of2Times65536) >> 16) + 1;  // floor
    const Amount scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
    const Amount whole = detail::RoundToWhole(scaled);
    std::uint64_t eighteen;
    if (whole >= kEighteenDigitLimit) {
        // The rule: N ÷ 10 rounded to 80 bits, then to a whole number, ties
        // to even. Done on the integer, with the same result: N ÷ 10 =
        // q + r/10 lies in [2^56, 2^60), where the 80-bit spacing is 1/16 or
        // finer, and no tenth r/10 other than 5/10 rounds onto 1/2 or 1 on
        // that grid (0.4 -> 0.375, 0.6 -> 0.625, 0.9 -> 0.875 at the coarsest).
        // So the whole number is q, or q + 1 when r > 5, or r = 5 and q odd.
        // This saves a division and a rounding on the x87 unit.
        const std::uint64_t n = WholeBelow2Pow64(whole);
        const std::uint64_t q = n / 10;
        const std::uint64_t r = n % 10;
        eighteen = (r > 5 || (r == 5 && (q & 1u) != 0)) ? q + 1 : q;
        ++exponent;
    } else {
        eighteen = static_cast<std::uint64_t>(detail::WholeToInt64(whole));
    }
    // Eighteen digits d1 .. d18; only d1 .. d16 matter. When the exponent
    // estimate comes out one too high (binary exponents from -681 down),
    // N is below 10^17 and d1 is a zero, which the rule keeps.
    std::uint64_t fifteen = eighteen / 1000;
    if (eighteen % 1000 >= 500) {  // the 16th digit is 5 or more
        ++fifteen;
    }
    Decimal decimal{};
    if (fifteen == kFifteenDigitLimit) {  // 999...9 carried out of d1
        decimal.digits[0] = '1';
        decimal.count = 1;
        decimal.exponent = exponent + 1;
        return decimal;
    }
    const std::uint64_t fifteenDigits = fifteen;
    // Digits 1-7 and 8-15 as two 32-bit numbers, two digits at a time.
    auto high = static_cast<std::uint32_t>(fifteen / 100'000'000);  // below 10^7
    auto low = static_cast<std::uint32_t>(fifteen % 100'000'000);
    for (int i = 13; i >= 7; i -= 2) {
        std::memcpy(decimal.digits + i, kDigitPairs + 2 * (low % 100), 2);
        low /= 100;
    }
    for (int i = 5; i >= 1; i -= 2) {
        std::memcpy(decimal.digits + i, kDigitPairs + 2 * (high % 100), 2);
        high /= 100;
    }
    decimal.digits[0] = static_cast<char>('0' + high);
    decimal.count = 15 - TrailingZeros(fifteenDigits);
    decimal.exponent = exponent;
    return decimal;
}

// The 80-bit encodings as the processor reads them (SDM vol. 1, 8.2.2), by
// the exponent field and the explicit integer bit. Encodings that no
// arithmetic produces are sorted in too: an unnormal (exponent field neither
// 0 nor all ones, integer bit clear), a pseudo-infinity or a pseudo-NaN
// (exponent all ones, integer bit clear) is an invalid operand to the
// processor and is written as not a number; a pseudo-denormal (exponent 0,
// integer bit set) has the value of the normal number with exponent field 1.
// Only the bits are read: no x87 instruction touches an invalid operand.
enum class Encoding { Zero, Normal, PseudoDenormal, Infinity, NotANumber };

Encoding Classify(unsigned biasedExponent, std::uint64_t mantissa) {
    const bool integerBit = (mantissa & detail::kIntegerBit) != 0;
    if (biasedExponent == detail::kExponentField) {
        // Only the integer bit set: infinity; anything below it: not a number.
        return mantissa == detail::kIntegerBit ? Encoding::Infinity : Encoding::NotANumber;
    }
    if (biasedExponent == 0) {
        // Zero of either sign, or a subnormal: below the smallest normal number.
        return integerBit ? Encoding::PseudoDenormal : Encoding::Zero;
    }
    return integerBit ? Encoding::Normal : Encoding::NotANumber;
}

// A pseudo-denormal's value as a normal number: the same sign and mantissa
// with the exponent field 1, which scales the mantissa by the same 2^-16445.
Amount NormalTwin(const Amount &pseudoDenormal) {
    const auto signAndExponent = static_cast<std::uint16_t>(detail::SignAndExponent(pseudoDenormal) | 1u);
    return detail::FromFields(signAndExponent, detail::Mantissa(pseudoDenormal));
}

// Fixed notation from 0.0001 (E = -3) up to 15 integer digits (E = 15).
constexpr int kFixedFrom = -3;
constexpr int kFixedTo = 15;

// Longest text: "-", 15 digits, the separator, "E-", four exponent digits
// (23 characters); digits and zeros are copied 16 bytes at a time, of which
// only `count` are kept, so the buffer has room for one copy past the end.
constexpr std::size_t kLongestText = 23;
constexpr std::size_t kCopyWidth = 16;

class TextBuilder {
public:
    void Put(char c) { text_[length_++] = c; }
    // count <= 15; copies kCopyWidth bytes and keeps count of them.
    void Put(const char *from, int count) {
        std::memcpy(text_ + length_, from, kCopyWidth);
        length_ += static_cast<std::size_t>(count);
    }
    void PutZeros(int count) {
        std::memset(text_ + length_, '0', kCopyWidth);
        length_ += static_cast<std::size_t>(count);
    }
    void PutUnsigned(unsigned value) {
        char reversed[10];
        int count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0) {
            Put(reversed[--count]);
        }
    }
    std::string Text() const { return std::string(text_, length_); }

private:
    char text_[kLongestText + kCopyWidth];
    std::size_t length_ = 0;
};

}  // namespace

std::string FormatAmount(Amount x, char separator) {
    const std::uint16_t signAndExponent = detail::SignAndExponent(x);
    const bool negative = (signAndExponent & detail::kSignBit) != 0;
    const unsigned biasedExponent = signAndExponent & detail::kExponentField;
    const Encoding encoding = Classify(biasedExponent, detail::Mantissa(x));
    if (encoding == Encoding::Zero) {
        return "0";
    }
    if (encoding == Encoding::Infinity) {
        return negative ? "-INF" : "INF";
    }
    if (encoding == Encoding::NotANumber) {
        return "NAN";
    }
    const Decimal decimal = encoding == Encoding::Normal ? ToDecimal(x, biasedExponent)
                                                         : ToDecimal(NormalTwin(x), 1);
    const int k = decimal.count;
    const int e = decimal.exponent;

    TextBuilder text;
    if (negative) {
        text.Put('-');
    }
    if (e >= kFixedFrom && e <= 0) {
        text.Put('0');
        text.Put(separator);
        text.PutZeros(-e);
        text.Put(decimal.digits, k);
    } else if (e > 0 && e <= kFixedTo) {
        if (k <= e) {
            text.Put(decimal.digits, k);
            text.PutZeros(e - k);
        } else {
            text.Put(decimal.digits, e);
            text.Put(separator);
            text.Put(decimal.digits + e, k - e);
        }
    } else {
        text.Put(decimal.digits[0]);
        if (k > 1) {
            text.Put(separator);
            text.Put(decimal.digits + 1, k - 1);
        }
        text.Put('E');
        const int power = e - 1;
        if (power < 0) {
            text.Put('-');
        }
        text.PutUnsigned(static_cast<unsigned>(power < 0 ? -power : power));
    }
    return text.Text();
}

std::string FormatAmount(Amount x) { return FormatAmount(x, DecimalSeparator()); }

}  // namespace calc
