// The x87 mode the calculation relies on.
#pragma once

namespace calc {

// Clears the x87 unit's state and loads the calculation's mode: 64-bit
// precision, round to nearest even, every exception masked. The shell calls
// it once at start-up and again after a failure of the arithmetic.
// e.g. (SetFloatingPointMode(), CurrentControlWord()) == CalculationControlWord()
void SetFloatingPointMode();

// The x87 control word that SetFloatingPointMode() loads: 0x133F, that is
// 64-bit mantissa, round to nearest even, all six exceptions masked.
// e.g. CalculationControlWord() == 0x133F
unsigned short CalculationControlWord();

// The x87 control word now in force, its reserved bits (6, 7, 13-15) cleared.
unsigned short CurrentControlWord();

}  // namespace calc
