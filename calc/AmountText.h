// Amounts as text: the bill the user types, the result the window shows.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "Allowance.h"

namespace calc {

// The text is not an amount; what() is "'<text>' ist kein gültiger Gleitkommawert".
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
};

// Reads an amount: blanks (spaces only), at most one sign, digits with at
// most one separator (at least one digit or the separator), an optional
// exponent ("E" or "e", a sign, digits taken while the exponent is below
// 500), blanks. All digits form one whole number, scaled by the exponent
// minus the number of fraction digits. Up to 19 digits and a scale of at
// most 27 in magnitude the result is the 80-bit number nearest the text.
// Throws ConversionError for any other text and for a value that overflows
// in any step; a value too small for the format becomes a subnormal or 0.
// (Nearest("...") in the examples: see Allowance.h.)
// e.g. ParseAmount("1234,56", ',') == Nearest("1234.56")
// e.g. ParseAmount(" 12,5 ", ',') == Nearest("12.5")
// e.g. ParseAmount(",5", ',') == Nearest("0.5")
// e.g. ParseAmount("2,5e-1", ',') == Nearest("0.25")
// e.g. ParseAmount("-9E16", ',') == Nearest("-9e16")
// e.g. ParseAmount("-,", ',').isNegative() == true
// e.g. ParseAmount("12.5", '.') == Nearest("12.5")
// e.g. ParseAmount("12.5", ',') -> ConversionError
// e.g. ParseAmount("5 €", ',') -> ConversionError
// e.g. ParseAmount("1E4999", ',') -> ConversionError
Amount ParseAmount(std::string_view text, char separator);
// The same, with DecimalSeparator().
Amount ParseAmount(std::string_view text);

// Writes an amount with 15 significant digits at most, trailing zeros
// dropped: fixed notation from 0.0001 to below 10^15, otherwise "<digits>E<n>".
// Zero of either sign and subnormal values are "0"; no blanks, no "+", no
// grouping. Infinities are "INF" and "-INF", a NaN is "NAN".
// e.g. FormatAmount(Nearest("327.5"), ',') == "327,5"
// e.g. FormatAmount(Nearest("-287.22"), ',') == "-287,22"
// e.g. FormatAmount(-Amount(0), ',') == "0"
// e.g. FormatAmount(Nearest("0.0001"), ',') == "0,0001"
// e.g. FormatAmount(Nearest("0.00001"), ',') == "1E-5"
// e.g. FormatAmount(Amount(1) / Amount(3), ',') == "0,333333333333333"
// e.g. FormatAmount(Nearest("1e15"), ',') == "1E15"
// e.g. FormatAmount(Nearest("4.7e16") + Amount(235), ',') == "4,70000000000002E16"
// e.g. FormatAmount(Nearest("182.78"), '.') == "182.78"
std::string FormatAmount(Amount x, char separator);
// The same, with DecimalSeparator().
std::string FormatAmount(Amount x);

// The separator both rules use; "." until it is read or set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Takes the separator from the radix character of the user's LC_NUMERIC
// locale (LC_ALL, LC_NUMERIC, LANG, as the C library resolves them) without
// touching the process's global locale; "." when that locale cannot be
// loaded or its radix character is not exactly one byte. So under
// LC_ALL=de_DE.UTF-8 the separator becomes ',', under LC_ALL=C '.'.
void ReadDecimalSeparator();

}  // namespace calc
