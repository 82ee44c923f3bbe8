// Fuzzing the amount conversions: any bytes go to ParseAmount with both
// separators. Nothing may crash or trip a sanitizer; the x87 control word
// must be the same after every call and ParseAmount must leave no exception
// flag standing; every amount it reads must write as a text that reads back
// and writes again as the same text, also after the allowance and rounding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "calc/FloatMode.h"
#include "fuzz/X87State.h"

namespace {

using calc::Amount;

using fuzz::ExceptionFlags;
using fuzz::RawControlWord;

[[noreturn]] void Fail(const char *what, std::string_view text, char separator) {
    std::fprintf(stderr, "amount fuzzer: %s (separator '%c', text '%.*s')\n", what, separator,
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

// The amount's text must read back and give the same text again.
void CheckWritesStably(Amount x, char separator, std::uint16_t mode) {
    const std::string text = calc::FormatAmount(x, separator);
    if (RawControlWord() != mode) {
        Fail("FormatAmount changed the control word", text, separator);
    }
    Amount again = 0;
    try {
        again = calc::ParseAmount(text, separator);
    } catch (const calc::ConversionError &) {
        Fail("FormatAmount wrote a text that ParseAmount rejects", text, separator);
    }
    if (calc::FormatAmount(again, separator) != text) {
        Fail("the text read back writes differently", text, separator);
    }
}

void CheckOneSeparator(std::string_view text, char separator, std::uint16_t mode) {
    Amount bill = 0;
    bool isAmount = true;
    try {
        bill = calc::ParseAmount(text, separator);
    } catch (const calc::ConversionError &) {
        isAmount = false;
    }
    if (RawControlWord() != mode) {
        Fail("ParseAmount changed the control word", text, separator);
    }
    if (ExceptionFlags() != 0) {
        Fail("ParseAmount left an exception flag raised", text, separator);
    }
    if (!isAmount) {
        return;
    }
    if (!(bill - bill == 0)) {  // infinite or not a number
        Fail("ParseAmount produced a value that is not finite", text, separator);
    }
    CheckWritesStably(bill, separator, mode);
    for (calc::CareLevel level : calc::kCareLevels) {
        try {
            CheckWritesStably(calc::RoundToCents(calc::ComputeAllowance(level, bill)), separator, mode);
        } catch (const calc::FloatError &) {
            // Allowances beyond the cents' range fail by design.
        }
        if (RawControlWord() != mode) {
            Fail("the allowance or its rounding changed the control word", text, separator);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const bool modeSet = (calc::SetFloatingPointMode(), true);
    (void)modeSet;
    const std::uint16_t mode = RawControlWord();
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckOneSeparator(text, ',', mode);
    CheckOneSeparator(text, '.', mode);
    return 0;
}
