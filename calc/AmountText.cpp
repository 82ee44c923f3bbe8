#include "AmountText.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "PowersOfTen.h"
#include "X87.h"

namespace calc {

namespace {

using detail::ScaleByPowerOfTen;

// ---------------------------------------------------------------- reading

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

unsigned DigitValue(char c) { return static_cast<unsigned>(c - '0'); }

// v <- v × 10 + digit, rounded after each step. While v is below 10^18 the
// steps run on an integer: v × 10 + 9 then stays below 10^19 < 2^64, every
// whole number below 2^64 is an exact 80-bit number, so the rounded steps
// would give the same values. That covers the first 18 digits after any
// leading zeros; the rest run in 80-bit arithmetic as the rule writes them.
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

private:
    static constexpr std::uint64_t kExactBelow = 1'000'000'000'000'000'000u;  // 10^18
    std::uint64_t exact_ = 0;
    Amount extended_ = 0.0L;
    bool inExtended_ = false;
};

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

    // An infinity stays infinite through every later step except the cut-off
    // to 0, so testing here and after the scaling catches an overflow in any
    // step.
    Amount value = digits.Value();
    if (std::isinf(value)) {
        return kNotAnAmount;
    }
    // The exponent is below 5000 in magnitude; the fraction may be as long
    // as the text, so the scale is clamped where the cut-off makes it 0 anyway.
    std::int64_t scale = exponent - fractionDigits;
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

constexpr int kExtendedExponentBias = 16383;

int BinaryExponent(Amount magnitude) {
    // The 80-bit format in memory: 64-bit mantissa, then sign and 15-bit
    // biased exponent (little-endian, bytes 8 and 9).
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&magnitude) + 8,
                sizeof signAndExponent);
    return (signAndExponent & 0x7FFF) - kExtendedExponentBias;
}

// 10^18 and 10^15 as 80-bit numbers and integers; 10^18 = 2^18 × 5^18 with
// 5^18 < 2^64, so it is exact.
constexpr Amount kEighteenDigitLimit = 1e18L;
constexpr std::int64_t kFifteenDigitLimit = 1'000'000'000'000'000;

struct Decimal {
    char digits[15];  // d1 d2 ... dk
    int count;        // k, 1 to 15
    int exponent;     // E: |x| = 0.d1 d2 ... dk × 10^E
};

// The fifteen-digit decimal form of a normal, positive magnitude.
Decimal ToDecimal(Amount magnitude) {
    int exponent = ((BinaryExponent(magnitude) * kLog10Of2Times65536) >> 16) + 1;  // floor
    const Amount scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
    Amount whole = detail::RoundToWhole(scaled);
    if (whole >= kEighteenDigitLimit) {
        const Amount tenth = whole / 10.0L;
        whole = detail::RoundToWhole(tenth);
        ++exponent;
    }
    // Eighteen digits d1 .. d18; only d1 .. d16 matter. When the exponent
    // estimate comes out one too high (binary exponents from -681 down),
    // N is below 10^17 and d1 is a zero, which the rule keeps.
    const std::int64_t eighteen = detail::WholeToInt64(whole);
    std::int64_t fifteen = eighteen / 1000;
    if ((eighteen / 100) % 10 >= 5) {
        ++fifteen;
    }
    Decimal decimal{};
    if (fifteen == kFifteenDigitLimit) {  // 999...9 carried out of d1
        decimal.digits[0] = '1';
        decimal.count = 1;
        decimal.exponent = exponent + 1;
        return decimal;
    }
    for (int i = 14; i >= 0; --i) {
        decimal.digits[i] = static_cast<char>('0' + fifteen % 10);
        fifteen /= 10;
    }
    int count = 15;
    while (count > 1 && decimal.digits[count - 1] == '0') {
        --count;
    }
    decimal.count = count;
    decimal.exponent = exponent;
    return decimal;
}

// Fixed notation from 0.0001 (E = -3) up to 15 integer digits (E = 15).
constexpr int kFixedFrom = -3;
constexpr int kFixedTo = 15;

// Longest text: "-", 15 digits, the separator, "E-", four exponent digits.
constexpr std::size_t kLongestText = 32;

class TextBuilder {
public:
    void Put(char c) { text_[length_++] = c; }
    void Put(const char *from, int count) {
        std::memcpy(text_ + length_, from, static_cast<std::size_t>(count));
        length_ += static_cast<std::size_t>(count);
    }
    void PutZeros(int count) {
        std::memset(text_ + length_, '0', static_cast<std::size_t>(count));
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
    char text_[kLongestText];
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
    if (std::isnan(x)) {
        return "NAN";
    }
    const bool negative = std::signbit(x);
    if (std::isinf(x)) {
        return negative ? "-INF" : "INF";
    }
    const Amount magnitude = std::fabs(x);
    if (!(magnitude >= LDBL_MIN)) {  // zero of either sign, or subnormal
        return "0";
    }
    const Decimal decimal = ToDecimal(magnitude);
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
