#include "FloatMode.h"

#include "X87.h"

namespace calc {

namespace {

// 0x1332 is the mode the allowance rules are written for: denormal (bit 1),
// underflow (bit 4) and precision (bit 5) masked, 64-bit mantissa (bits 8-9
// both set), round to nearest even (bits 10-11 clear), infinity control
// (bit 12, ignored since the 387). Here invalid operation (bit 0), zero divide
// (bit 2) and overflow (bit 3) are masked as well: 0x1332 | 0x000D = 0x133F.
// The rounding detects its two failures by explicit checks instead, and an
// unmasked x87 exception would raise SIGFPE inside Qt or the C library, which
// rely on the masked default.
constexpr unsigned short kCalculationControlWord = 0x133F;

}  // namespace

void SetFloatingPointMode() {
    // FNINIT empties the register stack and clears every flag, so that no
    // pending exception or stale register survives into the new mode.
    asm volatile("fninit" : : : "memory");
    detail::LoadControlWord(kCalculationControlWord);
}

unsigned short CalculationControlWord() { return kCalculationControlWord; }

unsigned short CurrentControlWord() {
    // Bit 6 is reserved and reads back as 1 on every x87 since the 387 (the
    // power-on word 0x037F shows it), bits 7 and 13-15 are reserved too; only
    // the mask, precision, rounding and infinity fields are reported, so that
    // after SetFloatingPointMode() this equals CalculationControlWord().
    constexpr unsigned short kDefinedFields = 0x1F3F;
    return static_cast<unsigned short>(detail::LoadedControlWord() & kDefinedFields);
}

}  // namespace calc
