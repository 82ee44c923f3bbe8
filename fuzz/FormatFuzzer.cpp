// Fuzzing FormatAmount on any 80-bit encoding: the first 10 bytes of the
// input (missing ones zero) are the mantissa, then the sign and exponent, in
// the order they stand in memory. With either separator the text must be
// printable ASCII without blanks, the call must raise no x87 flag but inexact
// and leave the control word alone, and a text that is a number must read
// back with ParseAmount to within the fifteen digits it shows, sign included.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/AmountText.h"
#include "calc/FloatMode.h"
#include "fuzz/X87State.h"

namespace {

using calc::Amount;

constexpr std::uint16_t kInexact = 0x20;

using fuzz::ClearFlags;
using fuzz::ExceptionFlags;
using fuzz::RawControlWord;

struct Encoding {
    std::uint64_t mantissa;
    std::uint16_t signAndExponent;
};

[[noreturn]] void Fail(const char *what, const Encoding &in, const std::string &text) {
    std::fprintf(stderr, "format fuzzer: %s (%04x:%016llx written as '%s')\n", what,
                 static_cast<unsigned>(in.signAndExponent), static_cast<unsigned long long>(in.mantissa),
                 text.c_str());
    std::abort();
}

// The value of a number's encoding, from its fields: an exponent field of 0
// scales like 1 (subnormals and pseudo-denormals alike).
Amount ValueOf(const Encoding &in) {
    const int biased = in.signAndExponent & 0x7FFF;
    const Amount magnitude = std::ldexp(static_cast<Amount>(in.mantissa), (biased == 0 ? 1 : biased) - 16383 - 63);
    return (in.signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

bool IsNumber(const std::string &text) { return text != "NAN" && text != "INF" && text != "-INF"; }

void CheckOneSeparator(const Amount &x, const Encoding &in, char separator, std::uint16_t mode) {
    ClearFlags();
    const std::string text = calc::FormatAmount(x, separator);
    const std::uint16_t flags = ExceptionFlags();
    if ((flags & ~kInexact) != 0) {
        Fail("FormatAmount raised an x87 flag other than inexact", in, text);
    }
    if (RawControlWord() != mode) {
        Fail("FormatAmount changed the control word", in, text);
    }
    if (text.empty()) {
        Fail("FormatAmount wrote nothing", in, text);
    }
    for (const char c : text) {
        if (c <= ' ' || c > '~') {
            Fail("FormatAmount wrote a byte that is not printable ASCII", in, text);
        }
    }
    if (!IsNumber(text)) {
        return;
    }
    Amount back = 0;
    try {
        back = calc::ParseAmount(text, separator);
    } catch (const calc::ConversionError &) {
        Fail("FormatAmount wrote a number that ParseAmount rejects", in, text);
    }
    const Amount value = ValueOf(in);
    if (text != "0" && (text[0] == '-') != std::signbit(value)) {
        Fail("the text's sign is not the amount's", in, text);
    }
    // Fifteen digits, of which the first may be a zero when the decimal
    // exponent estimate is one too high: within 5e-14 of the value, plus the
    // roundings of writing and reading. "0" stands for values below the
    // smallest normal number.
    const Amount smallestNormal = 0x1p-16382L;
    const bool close = text == "0" ? std::fabs(value) < smallestNormal
                                   : std::fabs(back - value) <= 6e-14L * std::fabs(value);
    if (!close) {
        Fail("the text read back is not the amount to fifteen digits", in, text);
    }
    ClearFlags();  // the checks' own arithmetic, on a pseudo-denormal say
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const bool modeSet = (calc::SetFloatingPointMode(), true);
    (void)modeSet;
    const std::uint16_t mode = RawControlWord();
    unsigned char bytes[sizeof(Amount)] = {};
    std::memcpy(bytes, data, size < 10 ? size : 10);
    Amount x;
    std::memcpy(&x, bytes, sizeof x);
    Encoding in{};
    std::memcpy(&in.mantissa, bytes, 8);
    std::memcpy(&in.signAndExponent, bytes + 8, 2);
    CheckOneSeparator(x, in, ',', mode);
    CheckOneSeparator(x, in, '.', mode);
    return 0;
}
