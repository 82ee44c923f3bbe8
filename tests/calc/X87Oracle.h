// The x87 unit as the oracle of the amount arithmetic, on x86 machines only:
// the same operations and the same rules, written plainly in long double,
// which there is the 80-bit extended format and which the unit computes in
// its default Linux mode (64-bit precision, to nearest, every exception
// masked).
#pragma once

#if !(defined(__x86_64__) || defined(__i386__))
#error "the x87 oracle needs an x86 processor"
#endif

#include <string>
#include <string_view>

#include "calc/Allowance.h"

namespace calc::oracle {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "long double is the x87 format");

// Whether the unit runs in the mode the oracle needs.
bool InDefaultMode();

// Exact conversions between the two representations of the format.
long double ToHardware(const Amount &x);
Amount FromHardware(long double x);

// The nearest 80-bit number to 10^k, from glibc's correctly rounded strtold.
long double PowerOfTen(int k);

// The scaling of the amount text's rule, in long double.
long double ScaleByPowerOfTen(long double v, int n);

// ParseAmount, ComputeAllowance, RoundToCents and FormatAmount in long
// double, with the comma as the separator: the result text or one of the
// failure marks of Chain.h.
std::string ChainResult(std::string_view bill, CareLevel level);

}  // namespace calc::oracle
