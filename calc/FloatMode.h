// The x87 mode the calculation relies on.
#pragma once

namespace calc {

// Clears the x87 unit's state and loads the calculation's mode: 64-bit
// precision, round to nearest even, every exception masked.
void SetFloatingPointMode();

// The x87 control word that SetFloatingPointMode() loads.
unsigned short CalculationControlWord();

// The x87 control word now in force.
unsigned short CurrentControlWord();

}  // namespace calc
