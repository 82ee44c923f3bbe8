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

Amount ParseAmount(std::string_view text, char separator);
Amount ParseAmount(std::string_view text);

std::string FormatAmount(Amount x, char separator);
std::string FormatAmount(Amount x);

char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Takes the separator from the user's numeric locale; "." where that is not one byte.
void ReadDecimalSeparator();

}  // namespace calc
