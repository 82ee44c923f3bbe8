// Reading an amount text: ParseAmount and its conversion failure.
#include <cstdint>
#include <string>

#include "AmountText.h"

namespace calc {

namespace {

// ---------------------------------------------------------------- the text

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

unsigned DigitValue(char c)
{
    return static_cast<unsigned>(c - '0');
}

// What is left of the text, read left to right.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : p_(text.data()),
          end_(text.data() + text.size())
    {
    }

    bool AtEnd() const { return p_ == end_; }
    bool At(char c) const { return p_ != end_ && *p_ == c; }
    bool AtDigit() const { return p_ != end_ && IsDigit(*p_); }
    char Take() { return *p_++; }

private:
    const char *p_;
    const char *end_;
};

// v <- v × 10, then v <- v + digit, each step rounded. Exact up to 19
// digits; an overflow makes v infinite, and it stays so.
class DigitAccumulator {
public:
    void add(unsigned digit)
    {
        const Amount shifted = value_ * kTen;
        value_ = shifted + Amount(digit);
    }
    Amount value() const { return value_; }

private:
    static constexpr Amount kTen = Amount(10);
    Amount value_;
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
void SkipBlanks(Cursor &in)
{
    while (in.At(' ')) {
        in.Take();
    }
}

// At most one sign; true for "-".
bool ReadSign(Cursor &in)
{
    if (in.At('+') || in.At('-')) {
        return in.Take() == '-';
    }
    return false;
}

// Integer digits, then the separator and fraction digits; `present` when
// at least one digit or the separator was there.
Mantissa ReadMantissa(Cursor &in, char separator)
{
    Mantissa mantissa;
    while (in.AtDigit()) {
        mantissa.digits.add(DigitValue(in.Take()));
        mantissa.present = true;
    }
    if (in.At(separator)) {
        in.Take();
        mantissa.present = true;
        while (in.AtDigit()) {
            mantissa.digits.add(DigitValue(in.Take()));
            ++mantissa.fractionDigits;
        }
    }
    return mantissa;
}

// "E" or "e", at most one sign, digits while the value is below 500;
// 0 without an exponent or without digits.
int ReadExponent(Cursor &in)
{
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

struct Reading {
    bool isAmount;
    Amount value;
};

constexpr Reading kNotAnAmount{false, Amount()};

// The scale below which the value is 0 whatever the digits (see
// scaleByPowerOfTen).
constexpr std::int64_t kScaleCutOff = -5120;

// The value: the digits scaled by the exponent minus the number of fraction
// digits, the sign applied last. An overflow in any step leaves an infinity
// behind (an infinity stays infinite through every later step but the
// cut-off to 0), so the digits and the scaled value are tested.
Reading Scale(const Mantissa &mantissa, int exponent, bool negative)
{
    Amount value = mantissa.digits.value();
    if (value.isInfinite()) {
        return kNotAnAmount;
    }
    // The exponent is below 5000 in magnitude; the fraction may be as long
    // as the text, so the scale is clamped where the cut-off makes it 0 anyway.
    std::int64_t scale = exponent - mantissa.fractionDigits;
    if (scale < kScaleCutOff) {
        scale = kScaleCutOff;
    }
    value = scaleByPowerOfTen(value, static_cast<int>(scale));
    if (value.isInfinite()) {
        return kNotAnAmount;
    }
    return {true, negative ? -value : value};
}

// The form and the value of an amount text, in the rule's steps.
Reading Read(std::string_view text, char separator)
{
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

std::string ConversionMessage(std::string_view text)
{
    constexpr std::string_view kBefore = "'";
    constexpr std::string_view kAfter = "' ist kein gültiger Gleitkommawert";
    std::string message;
    message.reserve(kBefore.size() + text.size() + kAfter.size());
    message.append(kBefore).append(text).append(kAfter);
    return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text)
    : std::runtime_error(ConversionMessage(text))
{
}

Amount ParseAmount(std::string_view text, char separator)
{
    const Reading reading = Read(text, separator);
    if (!reading.isAmount) {
        throw ConversionError(text);
    }
    return reading.value;
}

Amount ParseAmount(std::string_view text)
{
    return ParseAmount(text, DecimalSeparator());
}

}  // namespace calc
