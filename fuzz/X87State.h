// The x87 control word and exception flags as the fuzzers read them: directly,
// not through the library under test.
#pragma once

#include <cstdint>

namespace fuzz {

inline std::uint16_t RawControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

inline std::uint16_t ExceptionFlags() {
    std::uint16_t word;
    asm volatile("fnstsw %0" : "=am"(word) : : "memory");
    return word & 0x3F;
}

inline void ClearFlags() { asm volatile("fnclex" : : : "memory"); }

}  // namespace fuzz
