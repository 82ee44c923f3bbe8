// Fuzzing FormatAmount on any value of the format: the first 10 bytes of the
// input (missing ones zero) give a significand (bytes 0-7, least significant
// first) and the sign and 15-bit exponent field (bytes 8-9, likewise), as the
// 80-bit format lays them out. An exponent field of 0 is a subnormal or zero,
// all ones an infinity (significand 0 after its top bit) or NaN; otherwise
// the significand's top bit is the format's integer bit and is taken as set.
// With either separator the text must be printable ASCII without blanks, and
// a text that is a number must read back with ParseAmount to within the
// fifteen digits it shows, sign included.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/AmountText.h"

namespace {

using calc::Amount;

struct Fields {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

[[noreturn]] void Fail(const char *what, const Fields &in, const std::string &text)
{
    std::fprintf(stderr, "format fuzzer: %s (%04x:%016llx written as '%s')\n", what,
                 static_cast<unsigned>(in.signAndExponent), static_cast<unsigned long long>(in.significand),
                 text.c_str());
    std::abort();
}

Amount ValueOf(const Fields &in)
{
    constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    const bool negative = (in.signAndExponent & 0x8000) != 0;
    const int field = in.signAndExponent & 0x7FFF;
    Amount magnitude;
    if (field == 0x7FFF) {
        magnitude = (in.significand & ~kTopBit) == 0 ? Amount::infinity() : Amount::notANumber();
    } else if (field == 0) {
        magnitude = Amount::fromBinary(in.significand & ~kTopBit, Amount::kSubnormalExponent);
    } else {
        magnitude = Amount::fromBinary(in.significand | kTopBit, field - 16383 - 63);
    }
    return negative ? -magnitude : magnitude;
}

bool IsNumber(const std::string &text)
{
    return text != "NAN" && text != "INF" && text != "-INF";
}

void CheckOneSeparator(const Amount &x, const Fields &in, char separator)
{
    const std::string text = calc::FormatAmount(x, separator);
    if (text.empty()) {
        Fail("FormatAmount wrote nothing", in, text);
    }
    for (const char c : text) {
        if (c <= ' ' || c > '~') {
            Fail("FormatAmount wrote a byte that is not printable ASCII", in, text);
        }
    }
    if (x.isNaN() != (text == "NAN") || x.isInfinite() != (text == "INF" || text == "-INF")) {
        Fail("FormatAmount wrote a special value's text for another", in, text);
    }
    if (!IsNumber(text)) {
        return;
    }
    Amount back;
    try {
        back = calc::ParseAmount(text, separator);
    } catch (const calc::ConversionError &) {
        Fail("FormatAmount wrote a number that ParseAmount rejects", in, text);
    }
    if (text != "0" && (text[0] == '-') != x.isNegative()) {
        Fail("the text's sign is not the amount's", in, text);
    }
    // Fifteen digits, of which the first may be a zero when the decimal
    // exponent estimate is one too high: within 5e-14 of the value, plus the
    // roundings of writing and reading. "0" stands for values below the
    // smallest normal number.
    static const Amount kTolerance = calc::scaleByPowerOfTen(Amount(6), -14);
    const bool close = text == "0" ? x.isBelowSmallestNormal() : (back - x).magnitude() <= kTolerance * x.magnitude();
    if (!close) {
        Fail("the text read back is not the amount to fifteen digits", in, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::uint8_t bytes[10] = {};
    for (std::size_t i = 0; i < size && i < sizeof bytes; ++i) {
        bytes[i] = data[i];
    }
    Fields in{};
    for (int i = 7; i >= 0; --i) {
        in.significand = (in.significand << 8) | bytes[i];
    }
    in.signAndExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    const Amount x = ValueOf(in);
    CheckOneSeparator(x, in, ',');
    CheckOneSeparator(x, in, '.');
    return 0;
}
