// The whole calculation as the calculator window runs it, bill text to
// result text or failure, and random bill texts for it: shared by the x87
// oracle test, the sample generator and the sample test.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "calc/Allowance.h"

namespace calc::testing {

// The result text at the level, with the comma as the separator, or the
// failure: kConversionFailure, kOverflowFailure or kInvalidFailure.
std::string ChainResult(std::string_view bill, CareLevel level);

inline constexpr std::string_view kConversionFailure = "!conversion";
inline constexpr std::string_view kOverflowFailure = "!overflow";
inline constexpr std::string_view kInvalidFailure = "!invalid";

// A bill text with the comma as the separator: mostly what the bill field
// admits (up to 7 characters: cents, signs, blanks, exponents, the lone
// separator), and beyond it long digit strings, huge and tiny exponents,
// texts one character off an amount. Only from the generator's raw output,
// so the same seed gives the same texts everywhere.
std::string RandomBill(std::mt19937_64 &random);

// One line of the sample file: the bill with backslash escapes for the
// backslash, the tab and bytes outside printable ASCII (\\, \t, \xHH).
std::string EscapeBill(std::string_view bill);
std::string UnescapeBill(std::string_view escaped);

}  // namespace calc::testing
