// Direct access to the x87 unit, for the few places where the rounding of an
// amount or the unit's mode must not be left to the compiler or the C library.
// Internal to calc/: not part of the library's interface.
#pragma once

#include <cstdint>

#include "Allowance.h"

namespace calc::detail {

// Control word fields (Intel SDM vol. 1, 8.1.5).
inline constexpr std::uint16_t kExceptionMasks = 0x003F;   // bits 0-5: IM DM ZM OM UM PM
inline constexpr std::uint16_t kPrecisionControl = 0x0300; // bits 8-9
inline constexpr std::uint16_t kPrecision64 = 0x0300;      // both bits set: 64-bit mantissa
inline constexpr std::uint16_t kRoundingControl = 0x0C00;  // bits 10-11; 00 is to nearest even

// Status word exception flags (SDM vol. 1, 8.1.3): the same six bits 0-5.
inline constexpr std::uint16_t kStatusExceptionFlags = 0x003F;

inline std::uint16_t LoadedControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// "memory" keeps the compiler from moving loads of amounts across the switch.
inline void LoadControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

inline std::uint16_t StatusWord() {
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=am"(word) : : "memory");
    return word;
}

// Clears the sticky exception flags. A flag left set would raise its
// exception at the next x87 instruction once someone unmasks it.
inline void ClearExceptionFlags() {
    asm volatile("fnclex" : : : "memory");
}

// Rounds to a whole number by the current rounding control (to nearest, ties
// to even, in the calculation's mode). FRNDINT is exact for every finite
// input, so this is the only rounding.
inline Amount RoundToWhole(Amount x) {
    asm("frndint" : "+t"(x));
    return x;
}

// Stores a whole-valued x (|x| < 2^63) as a 64-bit integer. FISTP uses the
// current rounding control; a C++ cast would truncate, which costs two loads
// of the control word around every conversion on x87.
inline std::int64_t WholeToInt64(Amount x) {
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

}  // namespace calc::detail
