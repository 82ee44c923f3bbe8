#include "Chain.h"

#include <cstdio>
#include <stdexcept>

#include "calc/AmountText.h"

namespace calc::testing {

std::string ChainResult(std::string_view bill, CareLevel level)
{
    Amount value;
    try {
        value = ParseAmount(bill, ',');
    } catch (const ConversionError &) {
        return std::string(kConversionFailure);
    }
    try {
        return FormatAmount(RoundToCents(ComputeAllowance(level, value)), ',');
    } catch (const FloatOverflow &) {
        return std::string(kOverflowFailure);
    } catch (const FloatInvalidOperation &) {
        return std::string(kInvalidFailure);
    }
}

namespace {

// 0 <= result < n, from the raw 64 bits (the distributions of the standard
// library may differ between implementations).
unsigned Below(std::mt19937_64 &random, unsigned n)
{
    return static_cast<unsigned>(random() % n);
}

char Digit(std::mt19937_64 &random)
{
    return static_cast<char>('0' + Below(random, 10));
}

std::string Digits(std::mt19937_64 &random, unsigned count)
{
    std::string digits;
    for (unsigned i = 0; i < count; ++i) {
        digits += Digit(random);
    }
    return digits;
}

// Digits with at most one separator, at least one character.
std::string Number(std::mt19937_64 &random, unsigned integerDigits, unsigned fractionDigits, bool separator)
{
    std::string number = Digits(random, integerDigits);
    if (separator) {
        number += ',';
        number += Digits(random, fractionDigits);
    }
    return number.empty() ? "0" : number;
}

std::string Exponent(std::mt19937_64 &random, unsigned maxDigits)
{
    std::string exponent(1, Below(random, 2) ? 'E' : 'e');
    switch (Below(random, 3)) {
    case 0:
        exponent += '-';
        break;
    case 1:
        exponent += '+';
        break;
    default:
        break;
    }
    return exponent + Digits(random, Below(random, maxDigits + 1));
}

// What fits the bill field: up to 7 characters.
// Every draw from `random` is a statement of its own: the order in which a
// call's arguments are evaluated differs between compilers (g++ takes them
// right to left, clang++ left to right), and the sample must not.
std::string ShortBill(std::mt19937_64 &random)
{
    std::string text;
    const unsigned sign = Below(random, 8);
    if (sign == 0) {
        text += '-';
    } else if (sign == 1) {
        text += '+';
    }
    const unsigned form = Below(random, 6);
    if (form == 0) {  // euros and cents
        const unsigned fraction = Below(random, 3);
        text += Number(random, 1 + Below(random, 4), fraction, true);
    } else if (form == 1) {  // whole euros
        text += Number(random, 1 + Below(random, 6), 0, false);
    } else if (form == 2) {  // the separator first or alone
        text += Number(random, 0, Below(random, 4), true);
    } else if (form == 3) {  // with an exponent
        const bool separator = Below(random, 2) != 0;
        const unsigned fraction = Below(random, 2);
        text += Number(random, 1 + Below(random, 2), fraction, separator);
        text += Exponent(random, 4);
    } else {  // anything of the field's characters
        const char alphabet[] = "0123456789,,--++Ee  ";
        for (unsigned i = 1 + Below(random, 7); i > 0; --i) {
            text += alphabet[Below(random, sizeof alphabet - 1)];
        }
    }
    if (Below(random, 10) == 0) {
        // Not text.insert(0, " "): g++ 12 at -O3 warns of an overlapping
        // copy there (-Wrestrict) that cannot happen.
        text = ' ' + text;
    }
    if (Below(random, 10) == 0) {
        text += ' ';
    }
    return text.substr(0, 7);
}

// Beyond the field: long texts, the ends of the range, near misses.
std::string LongBill(std::mt19937_64 &random)
{
    std::string text = Below(random, 3) == 0 ? "-" : "";
    switch (Below(random, 6)) {
    case 0: {  // more digits than 64 bits hold
        const bool separator = Below(random, 2) != 0;
        const unsigned fraction = Below(random, 30);
        text += Number(random, 15 + Below(random, 30), fraction, separator);
        break;
    }
    case 1: {  // near the top of the range and past it
        const bool separator = Below(random, 2) != 0;
        const unsigned fraction = Below(random, 3);
        text += Number(random, 1 + Below(random, 3), fraction, separator);
        if (Below(random, 2) == 0) {  // where x × 100 overflows, or the text does
            text += "E493" + std::string(1, static_cast<char>('0' + Below(random, 3)));
        } else {
            const std::string digits = Digits(random, 2);
            text += (Below(random, 2) ? "E49" : "E48") + digits;
        }
        break;
    }
    case 2: {  // near the bottom, subnormals and below
        const bool separator = Below(random, 2) != 0;
        const unsigned fraction = Below(random, 3);
        text += Number(random, 1 + Below(random, 3), fraction, separator);
        text += "E-49" + Digits(random, 2);
        break;
    }
    case 3: {  // allowances near the end of the cents' range
        const unsigned fraction = 1 + Below(random, 5);
        text += Number(random, 1 + Below(random, 2), fraction, true);
        text += "E1" + std::string(1, static_cast<char>('5' + Below(random, 4)));
        break;
    }
    case 4: {  // any exponent the rule takes, and a digit left over
        const bool separator = Below(random, 2) != 0;
        const unsigned fraction = Below(random, 5);
        text += Number(random, 1 + Below(random, 5), fraction, separator);
        text += Exponent(random, 5);
        break;
    }
    default: {  // an amount with one character changed
        const unsigned fraction = Below(random, 3);
        text += Number(random, 1 + Below(random, 5), fraction, true);
        const char foreign[] = ".\t€xE,+- 5";
        text[Below(random, static_cast<unsigned>(text.size()))] = foreign[Below(random, sizeof foreign - 1)];
        break;
    }
    }
    return text;
}

}  // namespace

std::string RandomBill(std::mt19937_64 &random)
{
    return Below(random, 4) == 0 ? LongBill(random) : ShortBill(random);
}

std::string EscapeBill(std::string_view bill)
{
    std::string escaped;
    for (const char c : bill) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            escaped += hex;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string UnescapeBill(std::string_view escaped)
{
    std::string bill;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            bill += escaped[i];
        } else if (i + 1 < escaped.size() && escaped[i + 1] == '\\') {
            bill += '\\';
            i += 1;
        } else if (i + 1 < escaped.size() && escaped[i + 1] == 't') {
            bill += '\t';
            i += 1;
        } else if (i + 3 < escaped.size() && escaped[i + 1] == 'x') {
            bill += static_cast<char>(std::stoi(std::string(escaped.substr(i + 2, 2)), nullptr, 16));
            i += 3;
        } else {
            throw std::invalid_argument("bad escape in " + std::string(escaped));
        }
    }
    return bill;
}

}  // namespace calc::testing
