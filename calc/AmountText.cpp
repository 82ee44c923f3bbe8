#include "AmountText.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "PowersOfTen.h"
#include "X87.h"

namespace calc {

namespace {

using detail::ScaleByPowerOfTen;

constexpr int kExtendedExponentBias = 16383;

// ---------------------------------------------------------------- reading

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

unsigned DigitValue(char c) { return static_cast<unsigned>(c - '0'); }

// v <- v × 10 + digit, rounded after each step. While v is below 10^18 the
// next step runs on an integer: v × 10 + 9 then stays below 10^19 < 2^64, and
// every whole number below 2^64 is an exact 80-bit number, so the rounded
// steps would give the same values. That covers the first 19 digits after
// any leading zeros; the rest run in 80-bit arithmetic as the rule writes them.
class DigitAccumulator {
public:
    void Add(unsigned digit) {
        if (!inExtended_) {
            if (exact_ < kExactBelow) {
                exact_ = exact_ * 10u + digit;
                return;
            }
            extended_ = static_cast<Amount>(exact_);
            inExtended_ = true;
        }
        const Amount shifted = extended_ * 10.0L;
        extended_ = shifted + static_cast<Amount>(digit);
    }

    Amount Value() const { return inExtended_ ? extended_ : static_cast<Amount>(exact_); }
    bool IsExact() const { return !inExtended_; }
    std::uint64_t Exact() const { return exact_; }

private:
    static constexpr std::uint64_t kExactBelow = 1'000'000'000'000'000'000u;  // 10^18
    std::uint64_t exact_ = 0;
    Amount extended_ = 0.0L;
    bool inExtended_ = false;
};

// ---- One exact scaling step in integer arithmetic
//
// For at most 19 digits and a scale of at most 27 the rule's value is one
// rounded x87 operation on exact operands: v × 10^m or v ÷ 10^m, v < 2^64,
// 10^m exact. Correct rounding of one operation has a single answer, so it
// can be computed with integers instead. That keeps the x87 precision flag
// clear for the usual bills, and clearing a raised x87 flag (FNCLEX after an
// inexact division) costs more than the whole reading does.

constexpr int kExactScaleLimit = 27;  // 10^27 is the last power of ten exact in 80 bits

// 5^m for m <= 27; 5^27 ~ 7.45e18 < 2^63, so every entry and every divisor
// below fits a 64-bit integer.
constexpr auto kPowersOfFive = [] {
    std::array<std::uint64_t, kExactScaleLimit + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 5u;
    }
    return powers;
}();

using Wide = unsigned __int128;

int BitLength(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    const auto low = static_cast<std::uint64_t>(x);
    return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(low);
}

// mantissa × 2^exponent as an 80-bit number; mantissa has its top bit set.
// The results here lie between 1e-27 and 1e46, far from subnormals and
// overflow.
Amount FromParts(std::uint64_t mantissa, int exponent) {
    const auto signAndExponent = static_cast<std::uint16_t>(exponent + 63 + kExtendedExponentBias);
    unsigned char bytes[sizeof(Amount)] = {};
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    Amount x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

// q × 2^exponent rounded to a 64-bit mantissa, to nearest, ties to even;
// `sticky` says that something non-zero lies below q's last bit.
Amount RoundWide(Wide q, int exponent, bool sticky) {
    const int shift = BitLength(q) - 64;
    if (shift <= 0) {  // exact
        return FromParts(static_cast<std::uint64_t>(q << -shift), exponent + shift);
    }
    auto mantissa = static_cast<std::uint64_t>(q >> shift);
    const Wide rest = q & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (sticky || (mantissa & 1u) != 0))) {
        if (++mantissa == 0) {  // carried into a 65th bit
            return FromParts(std::uint64_t{1} << 63, exponent + shift + 1);
        }
    }
    return FromParts(mantissa, exponent + shift);
}

// v × 10^n, rounded once, for v < 2^64 and |n| <= 27.
Amount ExactScale(std::uint64_t v, int n) {
    if (v == 0) {
        return 0.0L;
    }
    if (n >= 0) {
        // v × 5^n × 2^n; the product of two 64-bit numbers fits 128 bits.
        return RoundWide(Wide{v} * kPowersOfFive[static_cast<std::size_t>(n)], n, false);
    }
    // v ÷ (5^m × 2^m): shift v to the top of 128 bits first, so that the
    // quotient keeps at least 65 bits and the remainder decides the rest.
    const auto m = static_cast<std::size_t>(-n);
    const int leadingZeros = std::countl_zero(v);
    const Wide numerator = Wide{v << leadingZeros} << 64;
    const Wide quotient = numerator / kPowersOfFive[m];
    const bool remainder = numerator % kPowersOfFive[m] != 0;
    return RoundWide(quotient, -64 - leadingZeros + n, remainder);
}

// The exponent takes digits while its value so far is below 500.
constexpr int kExponentDigitsWhileBelow = 500;

struct Reading {
    bool isAmount;
    Amount value;
};

constexpr Reading kNotAnAmount{false, 0.0L};

// The form and the value of an amount text, left to right. Runs with every
// x87 exception masked, so an overflow shows as an infinity.
Reading Read(std::string_view text, char separator) {
    const char *p = text.data();
    const char *const end = p + text.size();

    while (p != end && *p == ' ') {
        ++p;
    }
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    DigitAccumulator digits;
    bool hasMantissa = false;  // a digit or the separator
    while (p != end && IsDigit(*p)) {
        digits.Add(DigitValue(*p));
        hasMantissa = true;
        ++p;
    }
    std::int64_t fractionDigits = 0;
    if (p != end && *p == separator) {
        hasMantissa = true;
        ++p;
        while (p != end && IsDigit(*p)) {
            digits.Add(DigitValue(*p));
            ++fractionDigits;
            ++p;
        }
    }
    if (!hasMantissa) {
        return kNotAnAmount;
    }

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == '+' || *p == '-')) {
            exponentNegative = *p == '-';
            ++p;
        }
        while (p != end && IsDigit(*p) && exponent < kExponentDigitsWhileBelow) {
            exponent = exponent * 10 + static_cast<int>(DigitValue(*p));
            ++p;
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }

    while (p != end && *p == ' ') {
        ++p;
    }
    if (p != end) {
        return kNotAnAmount;
    }

    std::int64_t scale = exponent - fractionDigits;
    if (digits.IsExact() && scale >= -kExactScaleLimit && scale <= kExactScaleLimit) {
        const Amount value = ExactScale(digits.Exact(), static_cast<int>(scale));
        return {true, negative ? -value : value};
    }

    // An infinity stays infinite through every later step except the cut-off
    // to 0, so testing here and after the scaling catches an overflow in any
    // step.
    Amount value = digits.Value();
    if (std::isinf(value)) {
        return kNotAnAmount;
    }
    // The exponent is below 5000 in magnitude; the fraction may be as long
    // as the text, so the scale is clamped where the cut-off makes it 0 anyway.
    if (scale < -detail::kScaleCutOff) {
        scale = -detail::kScaleCutOff;
    }
    value = ScaleByPowerOfTen(value, static_cast<int>(scale));
    if (std::isinf(value)) {
        return kNotAnAmount;
    }
    if (negative) {
        value = -value;
    }
    return {true, value};
}

// What ParseAmount needs of the control word: every exception masked, 64-bit
// mantissa, round to nearest even. The other bits are the caller's.
constexpr std::uint16_t kParseFields =
    detail::kExceptionMasks | detail::kPrecisionControl | detail::kRoundingControl;
constexpr std::uint16_t kParseMode = detail::kExceptionMasks | detail::kPrecision64;

// Pins x to this point of the instruction stream: the compiler must have
// computed it before, and cannot move its computation past a later asm.
inline void Materialize(Amount &x) { asm volatile("" : "+t"(x)); }

// ---------------------------------------------------------------- writing

// E = floor(e2 × 19728 / 65536) + 1 estimates the decimal exponent from the
// binary one: 19728 / 65536 = 0.3010253..., log10(2) = 0.3010299... rounded
// down to 16 fraction bits.
constexpr int kLog10Of2Times65536 = 19728;

// The sign bit and 15-bit biased exponent, bytes 8 and 9 of the 80-bit
// format (little-endian, after the 64-bit mantissa). Read as two bytes: a
// wider load across the 10 bytes the caller stored would miss store
// forwarding. Classifying by these bits also avoids FXAM's status-word read.
std::uint16_t SignAndExponent(const Amount &x) {
    std::uint16_t bits;
    std::memcpy(&bits, reinterpret_cast<const unsigned char *>(&x) + 8, sizeof bits);
    return bits;
}

std::uint64_t Mantissa(const Amount &x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentField = 0x7FFF;  // all ones: infinity or NaN; zero: zero or subnormal
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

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
// exponent field the caller has already read. Kept out of line: inlined into
// FormatAmount, whose argument has its address taken, GCC keeps the scaled
// value in memory and stores and reloads it around every step. x comes by
// reference to the caller's argument: a freshly negated copy passed by value
// would be stored as 10 bytes and reloaded as 8 + 2, which misses store
// forwarding.
[[gnu::noinline]] Decimal ToDecimal(const Amount &x, unsigned biasedExponent) {
    const Amount magnitude = std::fabs(x);
    const int binaryExponent = static_cast<int>(biasedExponent) - kExtendedExponentBias;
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
    // Digits 1-7 and 8-15 as two independent 32-bit numbers, two digits per
    // division: shorter dependency chains than fifteen divisions by 10.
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
    // count <= 15; a fixed-size copy compiles to two moves, not a call.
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

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error("'" + std::string(text) + "' ist kein gültiger Gleitkommawert") {}

Amount ParseAmount(std::string_view text, char separator) {
    // Only the x87 control and status words: saving the whole environment
    // (fnstenv/fldenv) costs several times what the reading itself takes.
    const std::uint16_t callerMode = detail::LoadedControlWord();
    const bool switchMode = (callerMode & kParseFields) != kParseMode;
    if (switchMode) {
        detail::LoadControlWord(static_cast<std::uint16_t>((callerMode & ~kParseFields) | kParseMode));
    }
    Reading reading = Read(text, separator);
    Materialize(reading.value);
    // Inexact is set by nearly every fraction; a flag left standing would
    // fire at the caller's next x87 instruction once it is unmasked there.
    if ((detail::StatusWord() & detail::kStatusExceptionFlags) != 0) {
        detail::ClearExceptionFlags();
    }
    if (switchMode) {
        detail::LoadControlWord(callerMode);
    }
    if (!reading.isAmount) {
        throw ConversionError(text);
    }
    return reading.value;
}

Amount ParseAmount(std::string_view text) { return ParseAmount(text, DecimalSeparator()); }

std::string FormatAmount(Amount x, char separator) {
    const std::uint16_t signAndExponent = SignAndExponent(x);
    const bool negative = (signAndExponent & kSignBit) != 0;
    const unsigned biasedExponent = signAndExponent & kExponentField;
    if (biasedExponent == kExponentField) {
        // Only the integer bit set: infinity; anything below it: not a number.
        if ((Mantissa(x) & ~kIntegerBit) != 0) {
            return "NAN";
        }
        return negative ? "-INF" : "INF";
    }
    if (biasedExponent == 0) {  // zero of either sign, or subnormal
        return "0";
    }
    const Decimal decimal = ToDecimal(x, biasedExponent);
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
