// Fuzzing the amount conversions: any bytes go to ParseAmount with both
// separators. Nothing may crash or trip a sanitizer; every amount it reads
// must be finite and write as a text that reads back and writes again as the
// same text, also after the allowance and rounding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/Allowance.h"
#include "calc/AmountText.h"

namespace {

using calc::Amount;

[[noreturn]] void Fail(const char *what, std::string_view text, char separator)
{
    std::fprintf(stderr, "amount fuzzer: %s (separator '%c', text '%.*s')\n", what, separator,
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

// The amount's text must read back and give the same text again.
void CheckWritesStably(Amount x, char separator)
{
    const std::string text = calc::FormatAmount(x, separator);
    Amount again;
    try {
        again = calc::ParseAmount(text, separator);
    } catch (const calc::ConversionError &) {
        Fail("FormatAmount wrote a text that ParseAmount rejects", text, separator);
    }
    if (calc::FormatAmount(again, separator) != text) {
        Fail("the text read back writes differently", text, separator);
    }
}

void CheckOneSeparator(std::string_view text, char separator)
{
    Amount bill;
    bool isAmount = true;
    try {
        bill = calc::ParseAmount(text, separator);
    } catch (const calc::ConversionError &) {
        isAmount = false;
    }
    if (!isAmount) {
        return;
    }
    if (!bill.isFinite()) {
        Fail("ParseAmount produced a value that is not finite", text, separator);
    }
    CheckWritesStably(bill, separator);
    for (calc::CareLevel level : calc::kCareLevels) {
        try {
            CheckWritesStably(calc::RoundToCents(calc::ComputeAllowance(level, bill)), separator);
        } catch (const calc::FloatError &) {
            // Allowances beyond the cents' range fail by design.
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckOneSeparator(text, ',');
    CheckOneSeparator(text, '.');
    return 0;
}
