// Reading an amount text: ParseAmount and its conversion failure.
#include <array>
#include <bit>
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

// ---------------------------------------------------------------- the text

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

unsigned DigitValue(char c) { return static_cast<unsigned>(c - '0'); }

// What is left of the text, read left to right.
class Cursor {
public:
    explicit Cursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool AtEnd() const { return p_ == end_; }
    bool At(char c) const { return p_ != end_ && *p_ == c; }
    bool AtDigit() const { return p_ != end_ && IsDigit(*p_); }
    char Take() { return *p_++; }

private:
    const char *p_;
    const char *end_;
};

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

// The digits before and after the separator.
struct Mantissa {
    bool present = false;  // a digit or the separator
    DigitAccumulator digits;
    std::int64_t fractionDigits = 0;
};

// The exponent takes digits while its value so far is below 500.
constexpr int kExponentDigitsWhileBelow = 500;

// Blanks before and after the amount: spaces only.
void SkipBlanks(Cursor &in) {
    while (in.At(' ')) {
        in.Take();
    }
}

// At most one sign; true for "-".
bool ReadSign(Cursor &in) {
    if (in.At('+') || in.At('-')) {
        return in.Take() == '-';
    }
    return false;
}

// Integer digits, then the separator and fraction digits; `present` when
// at least one digit or the separator was there.
Mantissa ReadMantissa(Cursor &in, char separator) {
    Mantissa mantissa;
    while (in.AtDigit()) {
        mantissa.digits.Add(DigitValue(in.Take()));
        mantissa.present = true;
    }
    if (in.At(separator)) {
        in.Take();
        mantissa.present = true;
        while (in.AtDigit()) {
            mantissa.digits.Add(DigitValue(in.Take()));
            ++mantissa.fractionDigits;
        }
    }
    return mantissa;
}

// "E" or "e", at most one sign, digits while the value is below 500;
// 0 without an exponent or without digits.
int ReadExponent(Cursor &in) {
    if (!in.At('E') && !in.At('e')) {
        return 0;
    }
    in.Take();
    const bool negative = ReadSign(in);
    int exponent = 0;
    while (in.AtDigit() && exponent < kExponentDigitsWhileBelow) {
        exponent = exponent * 10 + static_cast<int>(DigitValue(in.Take()));
    }
    return negative ? -exponent : exponent;
}

// ---------------------------------------------------------------- the value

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
    const auto signAndExponent = static_cast<std::uint16_t>(exponent + 63 + detail::kExponentBias);
    return detail::FromFields(signAndExponent, mantissa);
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

struct Reading {
    bool isAmount;
    Amount value;
};

constexpr Reading kNotAnAmount{false, 0.0L};

// The value: the digits scaled by the exponent minus the number of fraction
// digits, the sign applied last. Runs with every x87 exception masked, so an
// overflow shows as an infinity.
Reading Scale(const Mantissa &mantissa, int exponent, bool negative) {
    std::int64_t scale = exponent - mantissa.fractionDigits;
    if (mantissa.digits.IsExact() && scale >= -kExactScaleLimit && scale <= kExactScaleLimit) {
        const Amount value = ExactScale(mantissa.digits.Exact(), static_cast<int>(scale));
        return {true, negative ? -value : value};
    }

    // An infinity stays infinite through every later step except the cut-off
    // to 0, so testing here and after the scaling catches an overflow in any
    // step.
    Amount value = mantissa.digits.Value();
    if (std::isinf(value)) {
        return kNotAnAmount;
    }
    // The exponent is below 5000 in magnitude; the fraction may be as long
    // as the text, so the scale is clamped where the cut-off makes it 0 anyway.
    if (scale < -detail::kScaleCutOff) {
        scale = -detail::kScaleCutOff;
    }
    value = detail::ScaleByPowerOfTen(value, static_cast<int>(scale));
    if (std::isinf(value)) {
        return kNotAnAmount;
    }
    if (negative) {
        value = -value;
    }
    return {true, value};
}

// The form and the value of an amount text, in the rule's steps.
Reading Read(std::string_view text, char separator) {
    Cursor in(text);
    SkipBlanks(in);
    const bool negative = ReadSign(in);
    const Mantissa mantissa = ReadMantissa(in, separator);
    if (!mantissa.present) {
        return kNotAnAmount;
    }
    const int exponent = ReadExponent(in);
    SkipBlanks(in);
    if (!in.AtEnd()) {
        return kNotAnAmount;
    }
    return Scale(mantissa, exponent, negative);
}

// What ParseAmount needs of the control word: every exception masked, 64-bit
// mantissa, round to nearest even. The other bits are the caller's.
constexpr std::uint16_t kParseFields =
    detail::kExceptionMasks | detail::kPrecisionControl | detail::kRoundingControl;
constexpr std::uint16_t kParseMode = detail::kExceptionMasks | detail::kPrecision64;

// Makes x's computation complete here, before the status word is read, and
// before the caller's control word is loaded again.
inline void Materialize(Amount &x) { asm volatile("" : "+t"(x)); }

std::string ConversionMessage(std::string_view text) {
    constexpr std::string_view kBefore = "'";
    constexpr std::string_view kAfter = "' ist kein gültiger Gleitkommawert";
    std::string message;
    message.reserve(kBefore.size() + text.size() + kAfter.size());
    message.append(kBefore).append(text).append(kAfter);
    return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text) : std::runtime_error(ConversionMessage(text)) {}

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

}  // namespace calc
