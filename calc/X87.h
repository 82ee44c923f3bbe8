// Direct access to the x87 unit, for the few places where the rounding of an
// amount or the unit's mode must not be left to the compiler or the C library.
// Internal to calc/: not part of the library's interface.
#pragma once

#include <cstdint>
#include <cstring>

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

// Stores a whole-valued x (|x| < 2^63) as a 64-bit integer. FISTP converts
// by the current rounding control, which leaves a whole value as it is; a
// C++ cast truncates, which on the x87 unit means switching the rounding
// control around the store.
inline std::int64_t WholeToInt64(Amount x) {
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

// ---- The fields of the 80-bit format (SDM vol. 1, 4.2.2 and 8.2.2): the
// 64-bit mantissa with its explicit integer bit in bytes 0-7, then the sign
// bit and the 15-bit biased exponent in bytes 8 and 9 (little-endian).

inline constexpr int kExponentBias = 16383;
inline constexpr std::uint16_t kSignBit = 0x8000;
inline constexpr std::uint16_t kExponentField = 0x7FFF;  // all ones: infinities and NaNs
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

inline std::uint16_t SignAndExponent(const Amount &x) {
    std::uint16_t bits;
    std::memcpy(&bits, reinterpret_cast<const unsigned char *>(&x) + 8, sizeof bits);
    return bits;
}

inline std::uint64_t Mantissa(const Amount &x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline Amount FromFields(std::uint16_t signAndExponent, std::uint64_t mantissa) {
    unsigned char bytes[sizeof(Amount)] = {};
    std::memcpy(bytes, &mantissa, sizeof mantissa);
    std::memcpy(bytes + 8, &signAndExponent, sizeof signAndExponent);
    Amount x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

}  // namespace calc::detail
